#include "shell/pinout_command.h"

#include <algorithm>

#include "pinout/dip_pinout.h"
#include "shell/found_component.h"

namespace shell {
namespace {

using namespace std::string_view_literals;

constexpr std::array kMetalCanPrefixes = {"TO-99"sv, "TO-100"sv, "TO-101"sv};
constexpr std::array kTransistorPrefixes = {"TO-"sv, "SOT"sv};
constexpr std::array kDualInLinePrefixes = {"DIP"sv,  "QIP"sv,  "DIL"sv,  "MQIP"sv,
                                            "MDIP"sv, "SDIP"sv, "SQIP"sv};
constexpr std::array kSingleInLinePrefixes = {"SIP"sv, "SQP"sv,  "SQL"sv,  "PIN"sv,
                                              "SIL"sv, "MSIP"sv, "SILP"sv, "QILP"sv};

template <std::size_t N>
bool BeginsWithAny(std::string_view package, const std::array<std::string_view, N>& prefixes) {
  return std::ranges::any_of(prefixes, [package](std::string_view prefix) { return package.starts_with(prefix); });
}

void ShowPinoutDrawing(screen::Ui& ui, store::Session& session, PinoutDrawing drawing) {
  switch (drawing) {
    case PinoutDrawing::DualInLine:
      pinout::ShowDipPinout(ui, session.Record, session.MatchedLine.view(), false, session.GermanText);
      break;
    case PinoutDrawing::MetalCan:      // ShowMetalCanPinout with the record and MatchedLine
    case PinoutDrawing::Transistor:    // ShowTransistorPinout, up to two windows
    case PinoutDrawing::SingleInLine:  // ShowSilPinout with the record and MatchedLine
      break;
  }
}

}  // namespace

PinoutDrawings ChoosePinoutDrawings(std::string_view package) {
  PinoutDrawings drawings;
  auto add = [&drawings](PinoutDrawing drawing) { drawings.items[drawings.count++] = drawing; };
  if (BeginsWithAny(package, kMetalCanPrefixes)) {
    add(PinoutDrawing::MetalCan);
  } else if (BeginsWithAny(package, kTransistorPrefixes)) {
    add(PinoutDrawing::Transistor);
  }
  if (BeginsWithAny(package, kDualInLinePrefixes)) add(PinoutDrawing::DualInLine);
  if (BeginsWithAny(package, kSingleInLinePrefixes)) add(PinoutDrawing::SingleInLine);
  return drawings;
}

void ShowPinoutCommand(screen::Ui& ui, store::Session& session) {
  if (!RequireFoundComponent(ui, session)) return;
  for (PinoutDrawing drawing : ChoosePinoutDrawings(session.Record.Package)) {
    ShowPinoutDrawing(ui, session, drawing);
  }
}

}  // namespace shell
