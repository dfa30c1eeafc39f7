#include "screen/map_function_key.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "support/scripted_console.h"

namespace {

struct Mapping {
  std::uint8_t scanCode;
  char expected;
};

constexpr Mapping kMappings[] = {
    {59, '1'}, {60, '2'}, {61, '3'}, {62, '4'}, {63, '5'}, {64, '6'}, {65, '7'}, {66, '8'}, {67, '9'}, {68, '0'},
    {platform::scan::kRight, 'M'},        {platform::scan::kPageUp, 'I'},
    {platform::scan::kHome, 'G'},         {platform::scan::kF11, static_cast<char>(133)},
    {platform::scan::kDelete, 'S'},       {58, ':'},
    {69, 'E'},
};

TEST(MapFunctionKeyTest, ExtendedKeysBecomeDigitsOrTheCharacterOfTheirScanCode) {
  for (const Mapping& mapping : kMappings) {
    testing_support::ScriptedConsole console;
    screen::Ui ui(console);
    console.Key(mapping.scanCode);
    EXPECT_EQ(screen::MapFunctionKey(ui, 0), mapping.expected) << "scan code " << int{mapping.scanCode};
    EXPECT_TRUE(console.ScriptDone());
  }
}

TEST(MapFunctionKeyTest, PlainKeysStayAndReadNothing) {
  for (char key : {'4', 'A', ' ', '\x1B', '\x94'}) {
    testing_support::ScriptedConsole console;
    screen::Ui ui(console);
    console.Key(62);
    EXPECT_EQ(screen::MapFunctionKey(ui, key), key);
    EXPECT_EQ(console.KeysLeft(), 1u);
  }
}

}  // namespace
