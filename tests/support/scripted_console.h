#pragma once
// A console for tests: keys come from a script, tones and program runs are recorded.
// When the script runs out, ReadKeyCode throws InputClosed, which ends a run cleanly.
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"

namespace testing_support {

class ScriptedConsole : public platform::Console {
 public:
  // Plain keys, each character one key code (CP437 bytes).
  void Type(std::string_view keys);
  // One key code.
  void Key(std::uint8_t code);
  // An extended key: 0 then its scan code.
  void Extended(std::uint8_t scanCode);
  bool ScriptDone() const { return keys_.empty(); }
  std::size_t KeysLeft() const { return keys_.size(); }

  std::uint8_t ReadKeyCode() override;
  void Present() override { ++presents; }
  void Tone(int frequency) override { tones.push_back(frequency); }
  void Delay(int milliseconds) override { delays.push_back(milliseconds); }
  void Off() override { tones.push_back(0); }
  void Run(const std::string& program, const std::string& argument) override {
    runs.emplace_back(program, argument);
  }
  int DisplayKind() const override { return displayKind; }

  int displayKind = 1;
  int presents = 0;
  std::vector<int> tones;  // 0 stands for the speaker switched off
  std::vector<int> delays;
  std::vector<std::pair<std::string, std::string>> runs;
  // Called at every key read before the key is taken, also when the script has run out,
  // so a test can look at the screen while the program waits for that key.
  std::function<void()> onRead;

 private:
  std::deque<std::uint8_t> keys_;
};

}  // namespace testing_support
