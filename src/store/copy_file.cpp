#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "store/save_component.h"
#include "store/file_io.h"

namespace store {
namespace {

constexpr std::size_t kCopyBufferSize = 8192;
constexpr std::size_t kCopyBlock = kCopyBufferSize - 1;

// Copies the blocks and cuts the destination to the length copied.
bool CopyBlocks(int in, int out) {
  std::array<char, kCopyBufferSize> buffer;
  off_t copied = 0;
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), kCopyBlock);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return ::ftruncate(out, copied) == 0;
    if (!WriteAll(out, buffer.data(), static_cast<std::size_t>(n))) return false;
    copied += n;
  }
}

}  // namespace

bool CopyFile(const std::string& source, const std::string& destination) {
  struct stat info {};
  if (::stat(source.c_str(), &info) != 0) return false;
  const int in = OpenRegularFile(source, O_RDONLY);
  if (in < 0) return false;
  // An old backup is written over in place and cut to length at the end: emptying it
  // first would have the file system free every block only to allocate it again.
  const int out = OpenRegularFile(destination, O_WRONLY | O_CREAT);
  if (out < 0) {
    ::close(in);
    return false;
  }
  const bool copied = CopyBlocks(in, out);
  const bool inClosed = ::close(in) == 0;
  const bool outClosed = ::close(out) == 0;
  return copied && inClosed && outClosed;
}

}  // namespace store
