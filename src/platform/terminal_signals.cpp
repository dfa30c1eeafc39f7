#include "platform/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace platform {
namespace {

constexpr std::array<int, 3> kStopSignals{SIGTERM, SIGHUP, SIGINT};
// Every signal whose default action dumps core: a fault of ours, abort, or a kill -QUIT.
constexpr std::array<int, 10> kFatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE,  SIGILL,
                                            SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ};

std::atomic<bool> stopRequested{false};
std::atomic<bool> terminalRestoreClaimed{false};

// What the fatal-signal handler needs, filled in before it is installed.
int restoreFd = -1;
termios originalSettings{};
std::array<char, 256> resetBytes{};
std::size_t resetLength = 0;

static_assert(std::atomic<bool>::is_always_lock_free);

void OnStopSignal(int) {
  stopRequested.store(true);
}

void OnFatalSignal(int signal) {
  if (ClaimTerminalRestore()) {
    // write and tcsetattr are async-signal-safe; endwin is not.
    [[maybe_unused]] const ssize_t written = write(restoreFd, resetBytes.data(), resetLength);
    tcsetattr(restoreFd, TCSANOW, &originalSettings);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void Install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallStopHandlers() {
  for (int signal : kStopSignals) Install(signal, OnStopSignal);
}

bool StopRequested() {
  return stopRequested.load();
}

void InstallFatalSignalHandlers(int fd, const termios& original, std::string_view resetSequence) {
  restoreFd = fd;
  originalSettings = original;
  resetLength = std::min(resetSequence.size(), resetBytes.size());
  std::memcpy(resetBytes.data(), resetSequence.data(), resetLength);
  for (int signal : kFatalSignals) Install(signal, OnFatalSignal);
}

bool ClaimTerminalRestore() {
  return !terminalRestoreClaimed.exchange(true);
}

}  // namespace platform
