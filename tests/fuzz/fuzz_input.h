#pragma once
// Splitting one fuzz input into the pieces a target needs, and a private directory in
// memory for the library files a target writes.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

// Takes bytes off the front of the input.
class InputSplitter {
 public:
  InputSplitter(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}
  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  // A piece of at most `most` bytes, its length taken from the next byte (two bytes when
  // most is above 255).
  std::string_view Piece(std::size_t most) {
    std::size_t wanted = Byte();
    if (most > 255) wanted = wanted << 8 | Byte();
    const std::size_t length = std::min<std::size_t>(wanted % (most + 1), rest_.size());
    const std::string_view piece = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return piece;
  }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// Makes a fresh directory (in /dev/shm when there is one) the current directory once, as
// the program looks its libraries up there. Give such a target absolute corpus paths.
inline void EnterScratchDirectory() {
  static const bool entered = [] {
    std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/tervano-fuzz-XXXXXX" : "/tmp/tervano-fuzz-XXXXXX";
    return mkdtemp(pattern.data()) != nullptr && chdir(pattern.c_str()) == 0;
  }();
  if (!entered) abort();
}

inline void WriteFile(const std::string& name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
