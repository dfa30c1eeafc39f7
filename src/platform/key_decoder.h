#pragma once
// Turns what the terminal library reports for one key press into PC key codes: the
// CP437 byte of an ordinary key, or 0 and the scan code of an extended key.
#include <array>
#include <cstdint>
#include <optional>

namespace platform {

// One key press: a character (put together from its UTF-8 bytes), or a function-key
// code of ncurses (KEY_*).
struct TerminalKey {
  bool isFunctionKey = false;
  std::uint32_t value = 0;
};

// Up to two PC key codes; none for keys the PC keyboard cannot give.
struct PcKeyCodes {
  std::array<std::uint8_t, 2> codes{};
  int count = 0;
};

PcKeyCodes DecodeKey(TerminalKey key);

// Puts UTF-8 key input together one byte at a time. A byte that neither starts nor
// continues a character is dropped on its own, and a broken sequence is dropped at the
// byte that breaks it, so a stray byte never holds up the keys typed after it.
class Utf8Input {
 public:
  // The character this byte completes, if any.
  std::optional<char32_t> Add(std::uint8_t byte);
  // Drops a sequence left unfinished, as when a function key comes in between.
  void Reset() { missing_ = 0; }

 private:
  std::optional<char32_t> Start(std::uint8_t byte);

  char32_t partial_ = 0;
  char32_t smallest_ = 0;  // below this the sequence was too long for its character
  int missing_ = 0;        // continuation bytes still to come
};

}  // namespace platform
