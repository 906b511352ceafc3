#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace fretwise::testing {

struct ProgramRun {
  int exitCode = -1;  // -1: killed by a signal or out of time
  std::string out;
  std::string err;
};

// Runs argv[0] (searched on PATH when it holds no slash) with the rest as its
// arguments and waits for it, collecting both output streams whole. env adds
// to this process's environment, replacing a variable of the same name;
// workingDir empty means this process's. Standard input is /dev/null. A
// program that cannot be started exits 127, as under a shell; one still
// running after timeout is killed.
inline ProgramRun RunProgram(const std::vector<std::string>& argv,
                             const std::map<std::string, std::string>& env = {},
                             const std::filesystem::path& workingDir = {},
                             std::chrono::milliseconds timeout = std::chrono::seconds(120)) {
  ProgramRun run;
  if (argv.empty()) return run;

  // Everything the child needs is built before the fork: after it, only
  // async-signal-safe calls.
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view setting(*entry);
    if (!env.contains(std::string(setting.substr(0, setting.find('='))))) environment.emplace_back(setting);
  }
  for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& setting : environment) envp.push_back(setting.data());
  envp.push_back(nullptr);
  std::vector<std::string> arguments = argv;
  std::vector<char*> args;
  for (std::string& argument : arguments) args.push_back(argument.data());
  args.push_back(nullptr);
  const std::string dir = workingDir.string();

  int outPipe[2], errPipe[2];
  if (::pipe2(outPipe, O_CLOEXEC) != 0) return run;
  if (::pipe2(errPipe, O_CLOEXEC) != 0) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return run;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (nothing < 0 || ::dup2(nothing, STDIN_FILENO) < 0 || ::dup2(outPipe[1], STDOUT_FILENO) < 0 ||
        ::dup2(errPipe[1], STDERR_FILENO) < 0 || (!dir.empty() && ::chdir(dir.c_str()) != 0))
      ::_exit(127);
    ::execvpe(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  if (pid < 0) {
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    return run;
  }

  const auto deadline = std::chrono::steady_clock::now() + timeout;
  pollfd streams[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* into[2] = {&run.out, &run.err};
  int open = 2;
  bool abandoned = false;
  while (open > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const int ready = left.count() > 0 ? ::poll(streams, 2, static_cast<int>(left.count())) : 0;
    if (ready == 0 || (ready < 0 && errno != EINTR)) {
      abandoned = true;
      break;
    }
    for (int i = 0; i < 2 && ready > 0; ++i) {
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(streams[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(streams[i].fd);
        streams[i].fd = -1;  // poll skips it from now on
        --open;
      }
    }
  }
  for (const pollfd& stream : streams)
    if (stream.fd >= 0) ::close(stream.fd);
  if (abandoned) ::kill(pid, SIGKILL);

  int status = 0;
  pid_t waited;
  while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  run.exitCode = !abandoned && waited == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The words of a command line written with single spaces and no quoting.
inline std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace fretwise::testing
