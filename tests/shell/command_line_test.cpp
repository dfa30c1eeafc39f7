#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = shell::CommandLine::Action;

shell::CommandLine Parse(std::vector<std::string_view> arguments) { return shell::ParseCommandLine(arguments); }

struct ParseCase {
  std::vector<std::string_view> arguments;
  Action action;
  std::vector<std::string> types;
  std::string directory;
  bool german;
};

TEST(CommandLineTest, OptionsGiveTheirActionTypesAndDirectory) {
  const ParseCase cases[] = {
      {{}, Action::FullScreen, {}, "", false},
      {{"-C", "data"}, Action::FullScreen, {}, "data", false},
      {{"--print", "7400"}, Action::Print, {"7400"}, "", false},
      {{"-p", "7400"}, Action::Print, {"7400"}, "", false},
      {{"-p", "7400", "BC547", "-p", "LM741"}, Action::Print, {"7400", "BC547", "LM741"}, "", false},
      {{"-C", "lib", "--german", "--print", "74?0"}, Action::Print, {"74?0"}, "lib", true},
      {{"--print", "-5V"}, Action::Print, {"-5V"}, "", false},
      {{"--print", "7400", "--", "-X"}, Action::Print, {"7400", "-X"}, "", false},
      {{"--print", "7400", "--help"}, Action::Help, {"7400"}, "", false},
      {{"--version"}, Action::Version, {}, "", false},
      {{"-h"}, Action::Help, {}, "", false},
  };
  for (const ParseCase& c : cases) {
    const shell::CommandLine line = Parse(c.arguments);
    const std::string shown = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.types, c.types) << shown;
    EXPECT_EQ(line.directory, c.directory) << shown;
    EXPECT_EQ(line.german, c.german) << shown;
  }
}

TEST(CommandLineTest, AnythingElseIsAUsageErrorThatSaysWhatIsWrong) {
  const std::pair<std::vector<std::string_view>, std::string> cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x", "--print", "7400"}, "unknown option '-x'"},
      {{"7400"}, "a type to look up goes with --print"},
      {{"--german"}, "--german goes with --print"},
      {{"--print"}, "--print needs a type"},
      {{"-C"}, "-C needs a directory"},
      {{"-p", ""}, "not a type to look up: ''"},
      {{"-p", "  "}, "not a type to look up: '  '"},
      {{"-p", "74\x1b" "00"}, "not a type to look up: '74\x1b" "00'"},
  };
  for (const auto& [arguments, error] : cases) {
    const shell::CommandLine line = Parse(arguments);
    EXPECT_EQ(line.action, Action::Usage) << error;
    EXPECT_EQ(line.error, error);
  }
}

}  // namespace
