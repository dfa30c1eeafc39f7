#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include "store/library_file.h"

namespace store {
namespace {

// Big enough that a file is read in few system calls, small enough to stay in cache.
constexpr std::size_t kBufferSize = 64 * 1024;

// Up to three line marks, looked for at once; unused places repeat the first.
struct MarkSet {
  explicit MarkSet(std::string_view marks)
      : a(marks.at(0)),
        b(marks.size() > 1 ? marks[1] : marks[0]),
        c(marks.size() > 2 ? marks[2] : marks[0]) {}
  bool Has(char x) const { return x == a || x == b || x == c; }
  bool HasKind(LineKind kind) const {
    return kind == KindOfMark(a) || kind == KindOfMark(b) || kind == KindOfMark(c);
  }
  char a, b, c;
};

// Sixteen bytes compared at once (the compiler's portable vector extension).
using Block = char __attribute__((vector_size(16)));
constexpr std::ptrdiff_t kBlockSize = sizeof(Block);

bool AnyLaneSet(Block lanes) {
  std::uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// The first line start in (from, stop) whose first byte is a mark: a mark right after a
// line feed. Blocks of sixteen bytes without one are passed over in a few instructions.
const char* FindMarkedLineStart(const char* from, const char* stop, const MarkSet& marks) {
  const char* p = from;
  for (; stop - p > kBlockSize; p += kBlockSize) {
    Block here, next;
    std::memcpy(&here, p, sizeof here);
    std::memcpy(&next, p + 1, sizeof next);
    if (AnyLaneSet((here == '\n') & ((next == marks.a) | (next == marks.b) | (next == marks.c))))
      break;
  }
  for (; stop - p > 1; ++p) {
    if (*p == '\n' && marks.Has(p[1])) return p + 1;
  }
  return nullptr;
}

}  // namespace

struct LineReader::Impl {
  int fd = -1;
  std::unique_ptr<std::array<char, kBufferSize>> buffer =
      std::make_unique<std::array<char, kBufferSize>>();
  std::size_t pos = 0;
  std::size_t end = 0;
  std::uint64_t bufferOffset = 0;  // file offset of buffer[0]
  bool sourceDone = false;         // end of file, code 26 or a read failure met
  bool failed = false;
  bool atEnd = false;

  std::array<char, kMaxLineLength> line{};  // a line that crosses the buffer's end
  std::string_view current;
  LineKind kind = LineKind::Other;
  LineKind previousKind = LineKind::Other;
  std::uint64_t lineStart = 0;
  std::uint64_t lineEnd = 0;
  bool hasLineEnd = false;

  // Refills the buffer from the file; false when nothing more of the text is there.
  bool Fill() {
    bufferOffset += end;
    pos = end = 0;
    if (sourceDone) return false;
    ssize_t n;
    do {
      n = ::read(fd, buffer->data(), kBufferSize);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
      failed = n < 0;
      sourceDone = true;
      return false;
    }
    end = static_cast<std::size_t>(n);
    // One look per block for the end-of-text mark keeps it off the per-line path.
    if (const void* mark = std::memchr(buffer->data(), kEndOfText, end)) {
      end = static_cast<std::size_t>(static_cast<const char*>(mark) - buffer->data());
      sourceDone = true;
    }
    return end > 0;
  }

  bool ReadLine() {
    if (atEnd) return false;
    // The usual case first: the whole line lies in the buffer and is used in place.
    const char* s = buffer->data() + pos;
    if (const auto* lf = static_cast<const char*>(std::memchr(s, '\n', end - pos))) {
      const auto raw = static_cast<std::size_t>(lf - s);
      lineStart = bufferOffset + pos;
      pos += raw + 1;
      hasLineEnd = true;
      TakeLine(s, raw, raw > 0 ? s[raw - 1] : 0);
      return true;
    }
    return ReadLineAcrossBuffers();
  }

  // A line that crosses the buffer's end or ends the text without a line feed.
  bool ReadLineAcrossBuffers() {
    std::size_t raw = 0;     // bytes of the line before its LF
    std::size_t stored = 0;  // bytes copied into `line`
    char last = 0;
    bool started = false;
    hasLineEnd = false;
    for (;;) {
      if (pos == end && !Fill()) break;
      const char* s = buffer->data() + pos;
      const std::size_t avail = end - pos;
      if (!started) {
        lineStart = bufferOffset + pos;
        started = true;
      }
      const auto* lf = static_cast<const char*>(std::memchr(s, '\n', avail));
      const std::size_t n = lf ? static_cast<std::size_t>(lf - s) : avail;
      if (stored < line.size()) {
        const std::size_t take = std::min(n, line.size() - stored);
        std::memcpy(line.data() + stored, s, take);
        stored += take;
      }
      if (n > 0) last = s[n - 1];
      raw += n;
      if (lf) {
        pos += n + 1;
        hasLineEnd = true;
        break;
      }
      pos = end;  // the rest of a long line is passed over, never read as further lines
    }
    if (!started) {
      atEnd = true;
      current = {};
      kind = LineKind::Other;
      lineStart = lineEnd = bufferOffset + pos;
      return false;
    }
    TakeLine(line.data(), raw, last);
    return true;
  }

  // Makes the line of `raw` bytes before its line feed current: cut at 255 characters,
  // without the CR of a CR LF, its kind from its mark or, when empty, the line before.
  void TakeLine(const char* data, std::size_t raw, char last) {
    lineEnd = bufferOffset + pos;
    std::size_t length = std::min<std::size_t>(raw, kMaxLineLength);
    if (last == '\r' && raw <= kMaxLineLength) --length;
    current = {data, length};
    kind = current.empty() ? previousKind : KindOfMark(current.front());
    previousKind = kind;
  }

  bool ReadMarkedLine(const MarkSet& marks) {
    while (ReadLine()) {
      if (marks.HasKind(kind)) return true;
      PassToMarkedLine(marks);
    }
    return false;
  }

  // The current line is of a kind not wanted, and so is every empty line after it (it
  // takes that kind): go to the start of the next line that begins with a mark.
  void PassToMarkedLine(const MarkSet& marks) {
    for (bool lineStart = true;;) {
      if (pos == end && !Fill()) return;
      const char* s = buffer->data();
      if (lineStart && marks.Has(s[pos])) return;
      if (const char* next = FindMarkedLineStart(s + pos, s + end, marks)) {
        pos = static_cast<std::size_t>(next - s);
        return;
      }
      lineStart = s[end - 1] == '\n';
      pos = end;
    }
  }
};

LineReader::LineReader(std::string_view name) : impl_(new Impl) {
  if (const auto path = FindFile(name)) impl_->fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (impl_->fd < 0) impl_->atEnd = true;
}

LineReader::~LineReader() {
  if (impl_->fd >= 0) ::close(impl_->fd);
  delete impl_;
}

bool LineReader::IsOpen() const {
  return impl_->fd >= 0;
}
bool LineReader::ReadLine() {
  return impl_->ReadLine();
}
bool LineReader::ReadMarkedLine(std::string_view marks) {
  return impl_->ReadMarkedLine(MarkSet(marks));
}
std::string_view LineReader::Current() const {
  return impl_->current;
}
LineKind LineReader::CurrentKind() const {
  return impl_->kind;
}
bool LineReader::AtEnd() const {
  return impl_->atEnd;
}
bool LineReader::Failed() const {
  return impl_->failed;
}
std::uint64_t LineReader::LineStart() const {
  return impl_->lineStart;
}
std::uint64_t LineReader::LineEnd() const {
  return impl_->lineEnd;
}
bool LineReader::HasLineEnd() const {
  return impl_->hasLineEnd;
}

}  // namespace store
