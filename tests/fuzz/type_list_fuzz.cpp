// The type list of key "2" over list files of any bytes (some of the eight missing), paged
// by any keys in either language: no crash, no undefined behaviour, no endless loop, and
// nothing written outside the screen, no scroll, no window left open.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "platform/console.h"
#include "platform/text_console.h"
#include "screen/ui.h"
#include "sheets/type_list.h"
#include "support/whole_program.h"

namespace {

constexpr std::size_t kMostKeys = 64;
constexpr std::size_t kLargestFirstList = 4000;

void Fail(const char* what, int count) {
  std::fprintf(stderr, "type list: %d %s\n", count, what);
  std::abort();
}

}  // namespace

// Input: which lists exist (a bit per library), which of them get the first text rather
// than the second, the language, the keys, the first text; the rest is the second text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  fuzz::InputSplitter input(data, size);
  const std::uint8_t present = input.Byte();
  const std::uint8_t firstText = input.Byte();
  const bool german = input.Byte() & 1;
  const std::string keys(input.Piece(kMostKeys));
  const std::string_view first = input.Piece(kLargestFirstList);
  const std::string_view second = input.Rest();
  for (std::size_t i = 0; i < sheets::ListLibraries.size(); ++i) {
    const std::string name = std::string(sheets::ListLibraries[i]) + ".SOR";
    std::remove(name.c_str());
    if (present & (1u << i)) fuzz::WriteFile(name, firstText & (1u << i) ? first : second);
  }

  whole_program::KeyStream stream(keys);
  platform::TextConsole console([&stream] { return stream.Next(); });
  screen::Ui ui(console);
  try {
    sheets::ShowTypeList(ui, german);
  } catch (const platform::InputClosed&) {
    // The keys ran out before the last list: what was shown must hold all the same.
  }
  if (ui.screen.StrayWrites() != 0) Fail("writes outside the screen", ui.screen.StrayWrites());
  if (ui.screen.Scrolls() != 0) Fail("scrolls", ui.screen.Scrolls());
  if (ui.Windows.count != 0) Fail("windows left open", ui.Windows.count);
  return 0;
}
