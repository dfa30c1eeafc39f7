#include "support/scripted_console.h"

namespace testing_support {

void ScriptedConsole::Type(std::string_view keys) {
  for (char c : keys) keys_.push_back(static_cast<std::uint8_t>(c));
}

void ScriptedConsole::Key(std::uint8_t code) { keys_.push_back(code); }

void ScriptedConsole::Extended(std::uint8_t scanCode) {
  keys_.push_back(0);
  keys_.push_back(scanCode);
}

std::uint8_t ScriptedConsole::ReadKeyCode() {
  if (onRead) onRead();
  if (keys_.empty()) throw platform::InputClosed();
  const std::uint8_t code = keys_.front();
  keys_.pop_front();
  return code;
}

}  // namespace testing_support
