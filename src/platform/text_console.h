#pragma once
// A console without a terminal: every key comes from a function the caller gives, the
// speaker is silent and no program is ever started. The look-up from the command line
// runs the program's own screens on it and reads the cell screen afterwards.
#include <functional>
#include <utility>

#include "platform/console.h"

namespace platform {

class TextConsole : public Console {
 public:
  explicit TextConsole(std::function<std::uint8_t()> nextKey) : nextKey_(std::move(nextKey)) {}

  std::uint8_t ReadKeyCode() override { return nextKey_(); }
  void Present() override {}
  void Tone(int) override {}
  void Delay(int) override {}
  void Off() override {}
  void Run(const std::string&, const std::string&) override {}
  int DisplayKind() const override { return 1; }

 private:
  std::function<std::uint8_t()> nextKey_;
};

}  // namespace platform
