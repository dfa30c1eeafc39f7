#include "shell/pinout_command.h"

#include <gtest/gtest.h>

#include <vector>

#include "program_run.h"
#include "screen/text.h"
#include "support/scripted_console.h"

namespace {

using shell::PinoutDrawing;
using shell_testing::ShowsText;

struct PackageCase {
  const char* package;
  std::vector<PinoutDrawing> drawings;
};

const PackageCase kPackages[] = {
    {"TO-99", {PinoutDrawing::MetalCan}},
    {"TO-100", {PinoutDrawing::MetalCan}},
    {"TO-101", {PinoutDrawing::MetalCan}},
    {"TO-99A", {PinoutDrawing::MetalCan}},
    {"TO-9", {PinoutDrawing::Transistor}},
    {"TO-10", {PinoutDrawing::Transistor}},
    {"TO-220", {PinoutDrawing::Transistor}},
    {"TO-92", {PinoutDrawing::Transistor}},
    {"SOT-23", {PinoutDrawing::Transistor}},
    {"DIP", {PinoutDrawing::DualInLine}},
    {"QIP", {PinoutDrawing::DualInLine}},
    {"DIL", {PinoutDrawing::DualInLine}},
    {"DIL-16", {PinoutDrawing::DualInLine}},
    {"MQIP", {PinoutDrawing::DualInLine}},
    {"MDIP", {PinoutDrawing::DualInLine}},
    {"SDIP", {PinoutDrawing::DualInLine}},
    {"SQIP", {PinoutDrawing::DualInLine}},
    {"SIP", {PinoutDrawing::SingleInLine}},
    {"SQP", {PinoutDrawing::SingleInLine}},
    {"SQL", {PinoutDrawing::SingleInLine}},
    {"PIN", {PinoutDrawing::SingleInLine}},
    {"SIL", {PinoutDrawing::SingleInLine}},
    {"MSIP", {PinoutDrawing::SingleInLine}},
    {"SILP", {PinoutDrawing::SingleInLine}},
    {"QILP", {PinoutDrawing::SingleInLine}},
    {"?", {}},
    {"", {}},
    {"dil", {}},
    {"TO", {}},
    {"MSI", {}},
    {"QI", {}},
};

TEST(ChoosePinoutDrawingsTest, LeadingCharactersOfThePackageChooseTheDrawing) {
  for (const PackageCase& c : kPackages) {
    const shell::PinoutDrawings chosen = shell::ChoosePinoutDrawings(c.package);
    EXPECT_EQ(std::vector<PinoutDrawing>(chosen.begin(), chosen.end()), c.drawings) << c.package;
  }
}

TEST(ShowPinoutCommandTest, WithoutAComponentShowsError3) {
  testing_support::ScriptedConsole console;
  screen::Ui ui(console);
  store::Session session;
  store::ResetAtStart(session);
  session.GermanText = true;  // in German error 3 cannot pass for error 4
  bool boxShown = false;
  console.onRead = [&] { boxShown = ShowsText(ui.screen, "Bitte erst ein Bauteil wählen !"_cp); };
  console.Type("x");
  shell::ShowPinoutCommand(ui, session);
  EXPECT_TRUE(console.ScriptDone()) << "the error box waited for its key";
  EXPECT_TRUE(boxShown);
}

TEST(ShowPinoutCommandTest, APackageOfNoGroupShowsNothing) {
  testing_support::ScriptedConsole console;
  screen::Ui ui(console);
  store::Session session;
  store::ResetAtStart(session);
  session.Found = true;
  session.Record.Package = "?";
  console.Type("x");
  const screen::Screen before = ui.screen;
  shell::ShowPinoutCommand(ui, session);
  EXPECT_EQ(console.KeysLeft(), 1u);
  EXPECT_EQ(ui.screen.Image().cells, before.Image().cells);
}

TEST(ShowPinoutCommandTest, ADualInLinePackageShowsItsPinoutUntilAKey) {
  for (bool german : {false, true}) {
    testing_support::ScriptedConsole console;
    screen::Ui ui(console);
    store::Session session;
    store::ResetAtStart(session);
    session.Found = true;
    session.GermanText = german;
    session.Record.Package = "DIP";
    session.Record.PinCount = 14;
    session.Record.PinLabels[1] = "INPUT 'A1'";
    session.Record.PinLabels[14] = "POWER 'Vcc'";
    session.MatchedLine = "'7400'";
    std::string caption, firstPins;
    console.onRead = [&] {
      caption = ui.screen.RowText(2);
      firstPins = ui.screen.RowText(8);
    };
    console.Type("x");
    const screen::Screen before = ui.screen;
    shell::ShowPinoutCommand(ui, session);
    EXPECT_TRUE(console.ScriptDone());
    EXPECT_NE(caption.find(german ? "Pinbelegung : 7400       (von oben)"
                                  : "Pinout      : 7400       (Top view)"),
              std::string::npos)
        << caption;
    EXPECT_NE(firstPins.find("INPUT 'A1'   ═╣ 1         14╠═ POWER 'Vcc'"), std::string::npos)
        << firstPins;
    EXPECT_TRUE(shell_testing::SameCells(ui.screen, before)) << "the pinout closes its window";
    EXPECT_EQ(ui.screen.StrayWrites(), 0);
  }
}

}  // namespace
