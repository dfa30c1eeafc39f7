// The whole program on a stream of any key codes over up to four library files of any
// bytes: no crash, no undefined behaviour, no endless loop, and at every pass of the main
// loop the windows are closed, nothing was written outside the screen and no file
// changed without a confirmed save.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_input.h"
#include "support/whole_program.h"

namespace {

constexpr const char* kFileNames[] = {"TTL.dat", "DEVNEU.dat", "SEMI.dat", "DEVNEU1.dat", "TTL.SOR", "ANALOG.dat"};
constexpr std::size_t kLargestFile = 3000;

void ClearDirectory() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  ClearDirectory();
  fuzz::InputSplitter input(data, size);
  const std::uint8_t files = input.Byte();
  for (std::size_t i = 0; i < std::size(kFileNames); ++i) {
    if (files & (1u << i)) fuzz::WriteFile(kFileNames[i], input.Piece(kLargestFile));
  }
  const whole_program::RunResult result = whole_program::RunOnKeys(input.Rest());
  if (!result.broken.empty()) {
    std::fprintf(stderr, "%s\n", result.broken.c_str());
    std::abort();
  }
  return 0;
}
