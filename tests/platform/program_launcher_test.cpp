#include "platform/program_launcher.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace platform {
namespace {

using testing_support::TempDir;

// A program that writes its argument count and arguments, one a line, into the file args.
constexpr const char* kRecorder = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > args\n";

void WriteProgram(const TempDir& dir, const std::string& name, const std::string& script) {
  dir.Write(name, script);
  std::filesystem::permissions(dir.path() / name, std::filesystem::perms::owner_all);
}

TEST(ProgramLauncherTest, PassesExactlyOneArgumentUntouched) {
  TempDir dir;
  WriteProgram(dir, "Manual.com", kRecorder);
  RunProgramAndWait("./Manual.com", "manual.eng");
  EXPECT_EQ(dir.Read("args"), "1\nmanual.eng\n");
}

TEST(ProgramLauncherTest, NeverRunsTheArgumentThroughAShell) {
  TempDir dir;
  WriteProgram(dir, "Manual.com", kRecorder);
  RunProgramAndWait("./Manual.com", "a; touch x $(touch y) `touch z`");
  EXPECT_EQ(dir.Read("args"), "1\na; touch x $(touch y) `touch z`\n");
  EXPECT_FALSE(dir.Exists("x"));
  EXPECT_FALSE(dir.Exists("y"));
  EXPECT_FALSE(dir.Exists("z"));
}

TEST(ProgramLauncherTest, WaitsForTheProgramToEnd) {
  TempDir dir;
  WriteProgram(dir, "slow", "#!/bin/sh\nsleep 0.3\necho done > finished\n");
  RunProgramAndWait("./slow", "x");
  EXPECT_EQ(dir.Read("finished"), "done\n");
}

// A bare name is a file in the current directory, never a program found along PATH.
TEST(ProgramLauncherTest, DoesNotSearchThePath) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "bin");
  WriteProgram(dir, "bin/Manual.com", "#!/bin/sh\necho ran > \"$1\"\n");
  const char* previousPath = std::getenv("PATH");
  const std::string savedPath = previousPath ? previousPath : "";
  setenv("PATH", (dir.path() / "bin").c_str(), 1);
  RunProgramAndWait("Manual.com", (dir.path() / "marker").string());
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_FALSE(dir.Exists("marker"));
}

// A file without a #! line is no program; execvp and system() would hand it to sh.
TEST(ProgramLauncherTest, DoesNotFallBackToAShellForAFileThatIsNoProgram) {
  TempDir dir;
  WriteProgram(dir, "Manual.com", "touch ran\n");
  RunProgramAndWait("./Manual.com", "manual.eng");
  EXPECT_FALSE(dir.Exists("ran"));
}

TEST(ProgramLauncherTest, MissingOrFailingProgramIsNotReported) {
  TempDir dir;
  EXPECT_NO_THROW(RunProgramAndWait("./Manual.com", "manual.deu"));
  WriteProgram(dir, "failing", "#!/bin/sh\nexit 3\n");
  EXPECT_NO_THROW(RunProgramAndWait("./failing", "manual.deu"));
  dir.Write("not-executable", "#!/bin/sh\n");
  EXPECT_NO_THROW(RunProgramAndWait("./not-executable", "manual.deu"));
}

// While the child runs we ignore Ctrl+C and Ctrl+\ like system() does; the child must
// get them with their usual action, and we must get ours back afterwards.
TEST(ProgramLauncherTest, KeyboardSignalsBelongToTheChildWhileItRuns) {
  TempDir dir;
  WriteProgram(dir, "signals",
               "#!/bin/sh\nsed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status > ignored\n");
  struct sigaction before {};
  sigaction(SIGINT, nullptr, &before);
  RunProgramAndWait("./signals", "x");
  const unsigned long ignored = std::stoul(dir.Read("ignored"), nullptr, 16);
  EXPECT_EQ(ignored & (1ul << (SIGINT - 1)), 0u);
  EXPECT_EQ(ignored & (1ul << (SIGQUIT - 1)), 0u);
  struct sigaction after {};
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace platform
