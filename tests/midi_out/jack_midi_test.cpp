// RtMidi and the built-in synth tested for real through a private JACK server
// on its dummy driver. Skipped, with the reason, where jackd cannot run.
#ifdef FRETWISE_HAVE_DEVICES

#include <gtest/gtest.h>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>
#include <sys/syscall.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>

#include "core/context.h"
#include "core/midi/play_notes.h"
#include "core/settings/private_profile.h"
#include "midi_out/device_probe.h"
#include "midi_out/midi_output_factory.h"
#include "midi_out/midi_output_shutdown.h"
#include "midi_out/rtmidi_output.h"
#include "midi_out_test_support.h"

// posix_spawnp takes the environment as an argument; handing over environ passes the server name
// set in Start on to jackd.
extern char** environ;

namespace fretwise {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<unsigned char>;

// jackd on the dummy driver under a server name of its own, so tests never
// meet another server; every wait is bounded.
class JackServer {
 public:
  ~JackServer() { Stop(); }

  // Empty when the server runs, else why it does not.
  std::string Start() {
    // The process id and a random number keep test runs at the same time apart. The name goes into
    // the environment before the spawn, because both jackd and the JACK clients of this process
    // take their server from it.
    name_ = "fretwise-test-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}());
    ::setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"jackd", "--no-realtime", "-d", "dummy", "-r", "48000", "-p", "256", nullptr};
    const int spawned = posix_spawnp(&pid_, "jackd", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself instead of setting errno. Clearing pid_ keeps
    // Stop from signalling a process that was never started.
    if (spawned != 0) {
      pid_ = 0;
      return std::string("jackd cannot be started: ") + std::strerror(spawned);
    }
    // A server that is starting has nothing a client can wait on: it is
    // asked for until it answers or has exited.
    const auto deadline = Clock::now() + 5s;
    while (Clock::now() < deadline) {
      int status = 0;
      // With WNOHANG the call gives 0 while jackd runs and its pid once it has ended. That also
      // reaps it, so pid_ must be forgotten: the system may give the number to another process.
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return "jackd exited at start (status " + std::to_string(status) + ")";
      }
      if (JackServerRunning()) return {};
      std::this_thread::sleep_for(50ms);
    }
    Stop();
    return "jackd did not come up within 5 s";
  }

  void Stop() {
    if (pid_ != 0) {
      // The server's exit is waited on through a process descriptor, so the
      // wait ends the moment it exits.
      const int exited = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
      ::kill(pid_, SIGTERM);
      pollfd event{exited, POLLIN, 0};
      if (exited < 0 || ::poll(&event, 1, 3000) != 1) ::kill(pid_, SIGKILL);
      if (exited >= 0) ::close(exited);
      ::waitpid(pid_, nullptr, 0);
      pid_ = 0;
    }
    ::unsetenv("JACK_DEFAULT_SERVER");
  }

 private:
  std::string name_;
  // 0 means there is no child. Stop must test for it, since kill with pid 0 would signal the whole
  // process group of the test.
  pid_t pid_ = 0;
};

// A JACK client with a MIDI input port that keeps every event it receives and
// an audio input port that keeps the loudest sample.
class JackSink {
 public:
  ~JackSink() { Close(); }

  bool Open() {
    // JackNoStartServer makes the open fail when the private server is missing, instead of
    // starting another one.
    client_ = jack_client_open("fretwise-sink", JackNoStartServer, nullptr);
    if (client_ == nullptr) return false;
    midiIn_ = jack_port_register(client_, "midi_in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    audioIn_ = jack_port_register(client_, "audio_in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    // The ports and the callback must be in place before jack_activate, because from then on JACK
    // calls Process, which uses both ports.
    return midiIn_ != nullptr && audioIn_ != nullptr && jack_set_process_callback(client_, Process, this) == 0 &&
           jack_activate(client_) == 0;
  }

  // Deactivating first ends the calls of Process before the client goes away. Clearing client_
  // makes a second Close harmless, as when the destructor follows TearDown.
  void Close() {
    if (client_ == nullptr) return;
    jack_deactivate(client_);
    jack_client_close(client_);
    client_ = nullptr;
  }

  std::string MidiPortName() const { return jack_port_name(midiIn_); }

  // Feeds every other client's audio output into the audio input.
  void ListenToAllAudio() {
    // Gives a null-terminated array, or null when no port matches, which the loop allows for. The
    // sink registers inputs only, so it cannot be connected to itself. Ports that appear later are
    // not connected.
    const char** ports = jack_get_ports(client_, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput);
    for (const char** port = ports; port != nullptr && *port != nullptr; ++port)
      jack_connect(client_, *port, jack_port_name(audioIn_));
    jack_free(ports);
  }

  // The events received once count have come or 3 s have passed; once they
  // have come, a few more process cycles go by, so that surplus events show.
  std::vector<Bytes> WaitForEvents(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, 3s, [&] { return events_.size() >= count; });
    const std::uint64_t until = cycles_ + kSettleCycles;
    changed_.wait_for(lock, 3s, [&] { return cycles_ >= until; });
    return events_;
  }

  float WaitForSound(float loudEnough) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, 3s, [&] { return peak_ >= loudEnough; });
    return peak_;
  }

  // Returns once the server has run this client's process callback a few
  // more times: whatever a connection made before carries has arrived.
  void WaitForCycles() {
    std::unique_lock lock(mutex_);
    const std::uint64_t until = cycles_ + kSettleCycles;
    changed_.wait_for(lock, 3s, [&] { return cycles_ >= until; });
  }

  std::vector<Bytes> Events() {
    std::lock_guard lock(mutex_);
    return events_;
  }
  float Peak() {
    std::lock_guard lock(mutex_);
    return peak_;
  }

 private:
  static int Process(jack_nframes_t frames, void* self) {
    auto* sink = static_cast<JackSink*>(self);
    void* midi = jack_port_get_buffer(sink->midiIn_, frames);
    const auto* audio = static_cast<const float*>(jack_port_get_buffer(sink->audioIn_, frames));
    std::lock_guard lock(sink->mutex_);
    const jack_nframes_t count = jack_midi_get_event_count(midi);
    for (jack_nframes_t i = 0; i < count; ++i) {
      jack_midi_event_t event;
      if (jack_midi_event_get(&event, midi, i) == 0) sink->events_.emplace_back(event.buffer, event.buffer + event.size);
    }
    for (jack_nframes_t i = 0; i < frames; ++i) sink->peak_ = std::max(sink->peak_, std::abs(audio[i]));
    ++sink->cycles_;
    sink->changed_.notify_all();
    return 0;
  }

  jack_client_t* client_ = nullptr;
  jack_port_t* midiIn_ = nullptr;
  jack_port_t* audioIn_ = nullptr;
  // Eight periods of 256 frames: some 40 ms of the dummy driver's time.
  static constexpr std::uint64_t kSettleCycles = 8;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Bytes> events_;
  float peak_ = 0;
  std::uint64_t cycles_ = 0;
};

// Defaults, play list C4 E4 G4: 000001C1 007F3C91 007F4091 007F4391, then the
// silencing 00003C91 00004091 00004391.
const std::vector<std::uint32_t> kExample = {0x000001C1, 0x007F3C91, 0x007F4091, 0x007F4391,
                                             0x00003C91, 0x00004091, 0x00004391};
// kExample as it arrives on the wire, low byte first: 007F3C91 becomes 91 3C 7F. The program
// change C1 has a single data byte, so its event is two bytes long.
const std::vector<Bytes> kExampleBytes = {{0xC1, 0x01},       {0x91, 0x3C, 0x7F}, {0x91, 0x40, 0x7F},
                                          {0x91, 0x43, 0x7F}, {0x91, 0x3C, 0x00}, {0x91, 0x40, 0x00},
                                          {0x91, 0x43, 0x00}};

// Gives each test its own server, sink and settings folder. A jackd that does not start skips the
// test, but a sink that cannot open on a running server fails it. The log variable is cleared on
// both sides so that a value from outside or from another test cannot add a log.
class JackMidi : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("FRETWISE_MIDI_LOG");
    if (const std::string why = server_.Start(); !why.empty()) GTEST_SKIP() << why;
    ASSERT_TRUE(sink_.Open());
  }
  void TearDown() override {
    ::unsetenv("FRETWISE_MIDI_LOG");
    // The client leaves before its server is stopped.
    sink_.Close();
    server_.Stop();
  }

  OpenedMidiOutput Open(const std::string& midiDevice) {
    testing::WriteText(dir_ / "FRETWISE.INI", "[Parameter]\nMidiDevice=" + midiDevice + "\n");
    return OpenMidiOutput(PrivateProfile(dir_ / "FRETWISE.INI"));
  }

  // Declared before sink_ and therefore destroyed after it, which keeps the same order as
  // TearDown.
  JackServer server_;
  JackSink sink_;
  testing::ScratchDir dir_;
};

TEST_F(JackMidi, PortDeliversExactlyTheMessagesSentEvenWhenClosedRightAfter) {
  const std::vector<MidiPort> ports = ListMidiPorts();
  const auto port = std::find_if(ports.begin(), ports.end(),
                                 [&](const MidiPort& p) { return p.name == sink_.MidiPortName(); });
  ASSERT_NE(port, ports.end()) << "the sink's port is not listed";
  EXPECT_EQ(port->api, MidiApi::Jack);

  auto output = RtMidiOutput::Open(*port);
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(output->Name(), "port " + sink_.MidiPortName());
  for (std::uint32_t message : kExample) output->Send(message);
  // Destroyed right after the last Send: messages still on their way must reach the sink all the
  // same.
  output.reset();

  EXPECT_EQ(sink_.WaitForEvents(kExampleBytes.size()), kExampleBytes);
}

TEST_F(JackMidi, FactoryFollowsTheMidiDeviceSetting) {
  struct Case {
    std::string midiDevice;
    std::string status;
  };
  const std::string port = "MIDI: port " + sink_.MidiPortName();
  std::vector<Case> cases = {{"SINK:midi", port},
                             {"none", "MIDI: no output (MidiDevice is none)"},
                             {"Roland", "MIDI: no output (no ALSA or JACK port matches \"Roland\")"}};
  // With an ALSA sequencer its ports come first.
  if (!AlsaSequencerAvailable()) cases.push_back({"", port});
  for (const Case& c : cases) {
    const OpenedMidiOutput opened = Open(c.midiDevice);
    EXPECT_EQ(opened.status, c.status) << "MidiDevice=" << c.midiDevice;
    EXPECT_EQ(opened.output != nullptr, !c.status.starts_with("MIDI: no output")) << "MidiDevice=" << c.midiDevice;
  }
}

// An external synth holds a note until it hears its note off.
TEST_F(JackMidi, ClosingAtShutdownSilencesTheSoundingChordFirst) {
  Context ctx(dir_ / "FRETWISE.INI");
  std::unique_ptr<MidiOutput> output = Open("fretwise-sink").output;
  ASSERT_NE(output, nullptr);
  ctx.Run.MidiOut = output.get();
  ctx.Run.PlayList = EmptyList();
  ctx.Run.PlayList[0] = 64;  // C4 E4 G4
  ctx.Run.PlayList[1] = 68;
  ctx.Run.PlayList[2] = 71;
  PlayNotes(ctx.Player(), PacingOf(ctx.Run));

  CloseMidiOutput(ctx, output);

  EXPECT_EQ(sink_.WaitForEvents(kExampleBytes.size()), kExampleBytes);
}

TEST_F(JackMidi, LogBesideAPortGetsTheSameMessages) {
  ::setenv("FRETWISE_MIDI_LOG", (dir_ / "midi.log").c_str(), 1);
  OpenedMidiOutput opened = Open("fretwise-sink");
  EXPECT_EQ(opened.status, "MIDI: port " + sink_.MidiPortName());
  ASSERT_NE(opened.output, nullptr);
  for (std::uint32_t message : kExample) opened.output->Send(message);
  opened.output.reset();

  EXPECT_EQ(sink_.WaitForEvents(kExampleBytes.size()), kExampleBytes);
  EXPECT_EQ(testing::ReadText(dir_ / "midi.log"),
            "000001C1\n007F3C91\n007F4091\n007F4391\n00003C91\n00004091\n00004391\n");
}

TEST_F(JackMidi, BuiltInSynthSoundsThroughTheServer) {
  OpenedMidiOutput opened = Open("synth");
  ASSERT_EQ(opened.status, "MIDI: built-in synth");
  sink_.ListenToAllAudio();
  sink_.WaitForCycles();
  EXPECT_LT(sink_.Peak(), 1e-4f) << "sound before any note";

  for (std::uint32_t message : {0x000001C1u, 0x007F3C91u}) opened.output->Send(message);

  EXPECT_GT(sink_.WaitForSound(0.01f), 0.01f);
  EXPECT_TRUE(sink_.Events().empty()) << "the synth is no MIDI port";
}

}  // namespace
}  // namespace fretwise

#endif
