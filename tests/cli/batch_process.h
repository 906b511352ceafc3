#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fretwise::testing {

// `fretwise-cli --ini INI batch` as a child process that is spoken to one line
// at a time: Ask writes a line to its standard input and reads its answer.
class BatchProcess {
 public:
  BatchProcess(const std::string& cli, const std::filesystem::path& ini) {
    // A child that dies early must fail the test, not kill it.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    std::vector<std::string> arguments{cli, "--ini", ini.string(), "batch"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
  }
  ~BatchProcess() {
    CloseInput();
    if (fromChild_ >= 0) ::close(fromChild_);
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  BatchProcess(const BatchProcess&) = delete;
  BatchProcess& operator=(const BatchProcess&) = delete;

  // The answer line without its line end; empty when the child gave none.
  std::string Ask(std::string_view line) {
    std::string text(line);
    text += '\n';
    Send(text);
    return ReadLine();
  }

  // Writes text as it is, a line end or not.
  void Send(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
      const ssize_t put = ::write(toChild_, rest.data(), rest.size());
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return;
      rest.remove_prefix(static_cast<std::size_t>(put));
    }
  }

  // The next line of the child's output without its end.
  std::string ReadLine() {
    std::string answer;
    char c = 0;
    for (;;) {
      const ssize_t got = ::read(fromChild_, &c, 1);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0 || c == '\n') return answer;
      answer += c;
    }
  }

  // Writes every line at once, ends the input and reads every answer; input
  // must fit the pipe (64 KiB), as nothing is read until it is written.
  std::string AskAll(std::string_view input) {
    for (std::string_view rest = input; !rest.empty();) {
      const ssize_t put = ::write(toChild_, rest.data(), rest.size());
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(put));
    }
    CloseInput();
    std::string answers;
    char buffer[4096];
    for (;;) {
      const ssize_t got = ::read(fromChild_, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return answers;
      answers.append(buffer, static_cast<std::size_t>(got));
    }
  }

  // Ends the input and waits: the exit status, -1 when killed.
  int Finish() {
    CloseInput();
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) return -1;
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  void CloseInput() {
    if (toChild_ >= 0) ::close(toChild_);
    toChild_ = -1;
  }

  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  bool reaped_ = false;
};

}  // namespace fretwise::testing
