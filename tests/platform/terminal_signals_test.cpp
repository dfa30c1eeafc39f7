#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace platform {
namespace {

// Each case runs in a child process, since it changes signal handlers for good.

TEST(TerminalSignalsDeathTest, StopSignalsOnlyRaiseTheStopFlag) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    EXPECT_EXIT(
        {
          InstallStopHandlers();
          const bool before = StopRequested();
          std::raise(signal);
          std::exit(!before && StopRequested() ? 7 : 1);
        },
        testing::ExitedWithCode(7), "")
        << "signal " << signal;
  }
}

// The blocked read of a key must come back when a stop is asked for.
TEST(TerminalSignalsDeathTest, StopSignalInterruptsABlockedRead) {
  EXPECT_EXIT(
      {
        InstallStopHandlers();
        int ends[2];
        if (pipe(ends) != 0) std::exit(2);
        const pid_t reader = getpid();
        if (fork() == 0) {
          usleep(200 * 1000);
          kill(reader, SIGTERM);
          _exit(0);
        }
        char byte = 0;
        const ssize_t result = read(ends[0], &byte, 1);
        std::exit(result == -1 && errno == EINTR && StopRequested() ? 7 : 1);
      },
      testing::ExitedWithCode(7), "");
}

TEST(TerminalSignalsDeathTest, FatalSignalWritesTheResetSequenceAndTakesItsDefaultAction) {
  for (int signal :
       {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ}) {
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "terminal").string();
    EXPECT_EXIT(
        {
          const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
          InstallFatalSignalHandlers(fd, termios{}, "\x1b[0m\x1b[?25h");
          std::raise(signal);
          std::exit(0);
        },
        testing::KilledBySignal(signal), "")
        << "signal " << signal;
    std::ifstream file(path, std::ios::binary);
    std::stringstream written;
    written << file.rdbuf();
    EXPECT_EQ(written.str(), "\x1b[0m\x1b[?25h") << "signal " << signal;
  }
}

// The terminal is restored by whoever comes first, the destructor or a fatal signal.
TEST(TerminalSignalsDeathTest, FatalSignalLeavesARestoredTerminalAlone) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "terminal").string();
  EXPECT_EXIT(
      {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        InstallFatalSignalHandlers(fd, termios{}, "reset");
        if (!ClaimTerminalRestore()) std::exit(1);
        std::raise(SIGABRT);
        std::exit(0);
      },
      testing::KilledBySignal(SIGABRT), "");
  std::ifstream file(path, std::ios::binary);
  std::stringstream written;
  written << file.rdbuf();
  EXPECT_EQ(written.str(), "");
}

TEST(TerminalSignalsTest, OnlyTheFirstClaimRestoresTheTerminal) {
  EXPECT_EXIT(
      {
        const bool first = ClaimTerminalRestore();
        const bool second = ClaimTerminalRestore();
        std::exit(first && !second ? 7 : 1);
      },
      testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace platform
