#include "screen/kit.h"

#include <gtest/gtest.h>

#include "support/scripted_console.h"

namespace {

class KitTest : public ::testing::Test {
 protected:
  testing_support::ScriptedConsole console;
  screen::Ui ui{console};
};

TEST_F(KitTest, CursorShapes) {
  screen::CursorOff(ui);
  EXPECT_EQ(ui.screen.GetCursorShape(), platform::CursorShape::Off);
  screen::CursorEdit(ui);
  EXPECT_EQ(ui.screen.GetCursorShape(), platform::CursorShape::Edit);
  screen::CursorNormal(ui);
  EXPECT_EQ(ui.screen.GetCursorShape(), platform::CursorShape::Normal);
}

TEST_F(KitTest, TheThreeColourPairs) {
  struct Pair {
    void (*set)(screen::Ui&);
    int foreground, background;
  };
  for (const Pair& pair : {Pair{screen::ColoursInverse, 0, 7}, Pair{screen::ColoursNormal, 7, 0},
                           Pair{screen::ColoursBright, 15, 0}}) {
    ui.screen.SetColours(14, 1);
    pair.set(ui);
    EXPECT_EQ(ui.screen.Foreground(), pair.foreground);
    EXPECT_EQ(ui.screen.Background(), pair.background);
  }
}

TEST_F(KitTest, ColourWordGivesBackgroundTimes16PlusForegroundModulo256) {
  EXPECT_EQ(screen::AttributeOf(screen::MakeColour(15, 10)), 175);
  EXPECT_EQ(screen::AttributeOf(screen::MakeColour(0, 15)), 240);
  EXPECT_EQ(screen::AttributeOf(screen::MakeColour(14, 1)), 0x1E);
}

TEST_F(KitTest, ReadKeyCodeShowsTheScreenBeforeEachRead) {
  console.Extended(platform::scan::kF1);
  EXPECT_EQ(screen::ReadKeyCode(ui), 0);
  EXPECT_EQ(console.presents, 1);
  EXPECT_EQ(screen::ReadKeyCode(ui), platform::scan::kF1);
  EXPECT_EQ(console.presents, 2);
}

TEST_F(KitTest, WaitForAnyKeyReadsAnExtendedKeyWhole) {
  console.Extended(platform::scan::kF1);
  console.Type("ab");
  EXPECT_EQ(screen::WaitForAnyKey(ui), 0);
  EXPECT_EQ(screen::WaitForAnyKey(ui), 'a');
  EXPECT_EQ(console.KeysLeft(), 1u);
}

}  // namespace
