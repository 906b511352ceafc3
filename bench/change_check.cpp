// What one "has the settings file changed?" check costs, by way of asking:
// a stat() of the file against the cheap non-blocking questions an inotify
// descriptor (or a set of descriptors) answers when nothing is queued.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class WatchedFile {
 public:
  WatchedFile() {
    dir_ = fs::temp_directory_path() / ("fretwise-bench-change-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::ofstream(File()) << "[P]\nA=1\n";
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ::inotify_add_watch(fd_, File().c_str(), IN_MODIFY | IN_ATTRIB);
    ::inotify_add_watch(fd_, dir_.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO);
  }
  ~WatchedFile() {
    ::close(fd_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path File() const { return dir_ / "FRETWISE.INI"; }
  int Fd() const { return fd_; }

 private:
  fs::path dir_;
  int fd_ = -1;
};

WatchedFile& Watched() {
  static WatchedFile watched;
  return watched;
}

void BM_Stat(benchmark::State& state) {
  const std::string path = Watched().File().string();
  struct stat st {};
  for (auto _ : state) benchmark::DoNotOptimize(::stat(path.c_str(), &st));
}
BENCHMARK(BM_Stat);

void BM_InotifyQueuedBytes(benchmark::State& state) {
  int queued = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(::ioctl(Watched().Fd(), FIONREAD, &queued));
    benchmark::DoNotOptimize(queued);
  }
}
BENCHMARK(BM_InotifyQueuedBytes);

void BM_InotifyReadNothing(benchmark::State& state) {
  char buffer[4096];
  for (auto _ : state) benchmark::DoNotOptimize(::read(Watched().Fd(), buffer, sizeof buffer));
}
BENCHMARK(BM_InotifyReadNothing);

void BM_PollOne(benchmark::State& state) {
  pollfd one{Watched().Fd(), POLLIN, 0};
  for (auto _ : state) benchmark::DoNotOptimize(::poll(&one, 1, 0));
}
BENCHMARK(BM_PollOne);

void BM_EpollWaitNothing(benchmark::State& state) {
  const int ep = ::epoll_create1(EPOLL_CLOEXEC);
  epoll_event interest{};
  interest.events = EPOLLIN;
  ::epoll_ctl(ep, EPOLL_CTL_ADD, Watched().Fd(), &interest);
  epoll_event ready{};
  for (auto _ : state) benchmark::DoNotOptimize(::epoll_wait(ep, &ready, 1, 0));
  ::close(ep);
}
BENCHMARK(BM_EpollWaitNothing);

// Setting a watch up and closing it again: what a short-lived process that
// armed one would pay once.
void BM_InotifyOpenWatchClose(benchmark::State& state) {
  const std::string path = Watched().File().string();
  for (auto _ : state) {
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ::inotify_add_watch(fd, path.c_str(), IN_MODIFY | IN_ATTRIB);
    ::close(fd);
  }
}
BENCHMARK(BM_InotifyOpenWatchClose)->Unit(benchmark::kMicrosecond);

}  // namespace
