#include "import/sexpr_tokenizer.h"

#include <algorithm>
#include <cstring>

namespace import {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v'; }
constexpr bool EndsAtom(char c) { return IsBlank(c) || c == '(' || c == ')' || c == '"'; }

constexpr std::string_view kStringNotEnded = "a string that does not end";
constexpr std::string_view kListNotClosed = "a list that is not closed (unbalanced parentheses)";

}  // namespace

std::size_t Tokenizer::EndOfString(std::size_t open) const {
  // The closing quote is the first one that no backslash escapes; memchr finds the
  // candidates at the speed of the library's byte search.
  std::size_t i = open + 1;
  while (i < text_.size()) {
    const char* from = text_.data() + i;
    const std::size_t left = text_.size() - i;
    const auto* quote = static_cast<const char*>(std::memchr(from, '"', left));
    if (quote == nullptr) return std::string_view::npos;
    const auto before = static_cast<std::size_t>(quote - from);
    const auto* slash = static_cast<const char*>(std::memchr(from, '\\', before));
    if (slash == nullptr) return i + before + 1;
    i += static_cast<std::size_t>(slash - from) + 2;  // the escaped byte is passed over
  }
  return std::string_view::npos;
}

Token Tokenizer::Next() {
  while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
  Token token;
  token.offset = at_;
  if (at_ >= text_.size()) return token;
  const char c = text_[at_];
  if (c == '(' || c == ')') {
    ++at_;
    token.kind = c == '(' ? TokenKind::Open : TokenKind::Close;
    return token;
  }
  if (c == '"') {
    const std::size_t end = EndOfString(at_);
    if (end == std::string_view::npos) {
      SetFault(at_, kStringNotEnded);
      at_ = text_.size();
      token.kind = TokenKind::Fault;
      return token;
    }
    token.kind = TokenKind::String;
    token.text = text_.substr(at_ + 1, end - at_ - 2);
    at_ = end;
    return token;
  }
  const std::size_t start = at_;
  while (at_ < text_.size() && !EndsAtom(text_[at_])) ++at_;
  token.kind = TokenKind::Atom;
  token.text = text_.substr(start, at_ - start);
  return token;
}

bool Tokenizer::SkipRestOfList(std::size_t openOffset) {
  std::size_t depth = 1;
  const char* p = text_.data();
  const std::size_t size = text_.size();
  std::size_t i = at_;
  while (i < size) {
    const char c = p[i];
    if (c == '"') {
      const std::size_t end = EndOfString(i);
      if (end == std::string_view::npos) {
        SetFault(i, kStringNotEnded);
        at_ = size;
        return false;
      }
      i = end;
      continue;
    }
    ++i;
    if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      at_ = i;
      return true;
    }
  }
  SetFault(openOffset, kListNotClosed);
  at_ = size;
  return false;
}

std::size_t Tokenizer::LineOf(std::size_t offset) const {
  offset = std::min(offset, text_.size());
  // Offsets are mostly asked for in rising order: count on from the last one asked.
  if (offset < counted_.offset) counted_ = {};
  const auto begin = text_.begin();
  counted_.line += static_cast<std::size_t>(std::count(begin + static_cast<std::ptrdiff_t>(counted_.offset),
                                                       begin + static_cast<std::ptrdiff_t>(offset), '\n'));
  counted_.offset = offset;
  return counted_.line;
}

std::string Unescape(std::string_view quoted) {
  std::string out;
  out.reserve(quoted.size());
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    char c = quoted[i];
    if (c == '\\' && i + 1 < quoted.size()) {
      c = quoted[++i];
      if (c == 'n') c = '\n';
      else if (c == 't') c = '\t';
      else if (c == 'r') c = '\r';
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace import
