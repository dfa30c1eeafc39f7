// Any typed text for every library: the normalised search text still begins with its
// apostrophe and fits its field; any line against any pattern matches without reading
// outside either.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "store/library_search.h"
#include "store/normalise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputSplitter input(data, size);
  const std::string typed = "'" + std::string(input.Piece(40));
  for (std::string_view library : store::SearchOrder) {
    const store::Text<255> normalised = store::NormaliseType(typed, library);
    if (normalised.view().empty() || normalised.view().front() != '\'') std::abort();
  }
  const std::string pattern = "'" + std::string(input.Piece(30));
  const std::string_view line = input.Rest();
  const store::Match match = store::MatchLine(line, pattern);
  // An exact match is one without "?" whose designation ends right after the pattern.
  if (match == store::Match::Exact && pattern.find('?') != std::string::npos) std::abort();
  return 0;
}
