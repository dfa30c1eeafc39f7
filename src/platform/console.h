#pragma once
// What the program needs from the machine it runs on: a keyboard that yields PC key
// codes, a place to show the text screen, a speaker and a way to start another program.
// The terminal backend implements all of them; tests use scripted stand-ins.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

// Thrown by a key source when no key will ever come again (the terminal closed, the
// script ran out). The shell ends the program cleanly when it sees it.
class InputClosed : public std::runtime_error {
 public:
  InputClosed() : std::runtime_error("input closed") {}
};

// Scan codes that follow a 0 for the extended keys.
namespace scan {
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kF8 = 66;
inline constexpr std::uint8_t kF9 = 67;
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
}  // namespace scan

// Plain key codes the screens act on.
namespace key {
inline constexpr std::uint8_t kExtended = 0;
inline constexpr std::uint8_t kCtrlC = 3;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEscape = 27;
}  // namespace key

class KeySource {
 public:
  virtual ~KeySource() = default;
  // One byte per call, waiting for a key: a CP437 code, or 0 followed by a scan code on
  // the next call. Throws InputClosed when input has ended.
  virtual std::uint8_t ReadKeyCode() = 0;
};

class Display {
 public:
  virtual ~Display() = default;
  // Brings the terminal up to date with the screen. Called before waiting for a key and
  // when a long operation has put up its please-wait notice.
  virtual void Present() = 0;
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Tone(int frequency) = 0;
  virtual void Delay(int milliseconds) = 0;
  virtual void Off() = 0;
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Runs the program file with one argument and waits for its end, never through a
  // shell. Failures are not reported: the caller redraws its screen in any case.
  virtual void Run(const std::string& program, const std::string& argument) = 0;
};

// Everything a screen needs from the machine, in one place.
class Console : public KeySource, public Display, public Speaker, public Launcher {
 public:
  // 0 monochrome, 1 colour.
  virtual int DisplayKind() const = 0;
};

}  // namespace platform
