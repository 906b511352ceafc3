#pragma once
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fretwise::testing {

// The id of a process that has run and ended: none runs under it until the
// system hands the id out again, long after a test is over.
inline pid_t EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

}  // namespace fretwise::testing
