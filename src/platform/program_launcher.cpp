#include "platform/program_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <csignal>

extern char** environ;

namespace platform {
namespace {

constexpr std::array<int, 2> kKeyboardSignals{SIGINT, SIGQUIT};

// Like system(): the waiting parent ignores the keyboard signals, the child gets them
// with their default action.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (std::size_t i = 0; i < kKeyboardSignals.size(); ++i) {
      sigaction(kKeyboardSignals[i], &ignore, &previous_[i]);
    }
  }
  ~KeyboardSignalsIgnored() {
    for (std::size_t i = 0; i < kKeyboardSignals.size(); ++i) {
      sigaction(kKeyboardSignals[i], &previous_[i], nullptr);
    }
  }
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

 private:
  std::array<struct sigaction, kKeyboardSignals.size()> previous_{};
};

class SpawnAttributes {
 public:
  SpawnAttributes() {
    posix_spawnattr_init(&attributes_);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : kKeyboardSignals) sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

void WaitForEnd(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
  }
}

}  // namespace

void RunProgramAndWait(const std::string& program, const std::string& argument) {
  KeyboardSignalsIgnored keyboardSignalsIgnored;
  SpawnAttributes attributes;
  // The argument vector as execv wants it: the program's own name, the one argument.
  std::string name = program;
  std::string onlyArgument = argument;
  std::array<char*, 3> arguments{name.data(), onlyArgument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, attributes.get(), arguments.data(), environ) !=
      0) {
    return;
  }
  WaitForEnd(child);
}

}  // namespace platform
