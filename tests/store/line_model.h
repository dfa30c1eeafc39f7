#pragma once
// A plain model of a library file's lines, for checking the buffered reader and the
// rebuild against: LF or CR LF ends, lines cut at 255 characters, code 26 ends the
// text, an empty line has the kind of the line before it.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "store/library_file.h"

namespace store_testing {

struct ModelLine {
  std::string text;
  store::LineKind kind;
  std::uint64_t start, end;  // offsets of the first byte and just after the line end
};

// Where the text ends: at the first code 26, else at the end of the bytes.
inline std::size_t TextEnd(const std::string& bytes) {
  return std::min(bytes.find(store::kEndOfText), bytes.size());
}

inline std::vector<ModelLine> ModelLines(const std::string& bytes) {
  const std::size_t textEnd = TextEnd(bytes);
  std::vector<ModelLine> lines;
  store::LineKind previous = store::LineKind::Other;
  for (std::size_t pos = 0; pos < textEnd;) {
    const std::size_t lf = bytes.find('\n', pos);
    const std::size_t stop = lf < textEnd ? lf : textEnd;
    std::string text = bytes.substr(pos, stop - pos);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.size() > 255) text.resize(255);
    const store::LineKind kind = text.empty() ? previous : store::KindOfMark(text[0]);
    previous = kind;
    const std::size_t end = lf < textEnd ? lf + 1 : textEnd;
    lines.push_back({text, kind, pos, end});
    pos = end;
  }
  return lines;
}

}  // namespace store_testing
