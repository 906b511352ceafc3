# Runs one fuzz target for RUNS inputs from seed 1, on a fresh working corpus
# (new inputs go there, never into the seed folders).
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS} ${CORPUS}-findings)
execute_process(
  COMMAND ${TARGET} -runs=${RUNS} -seed=1 -max_len=8192 -print_final_stats=1 -artifact_prefix=${CORPUS}-findings/ ${CORPUS} ${SEEDS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TARGET} found a fault (status ${status}); the input is in ${CORPUS}-findings")
endif()
