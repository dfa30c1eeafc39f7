#include "store/library_rebuild.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>

#include "store/library_file.h"

namespace store {
namespace {

constexpr std::size_t kOutputBufferSize = 64 * 1024;
constexpr std::size_t kCopyBlock = 8192;

// Buffered writes to a file descriptor; the first failure sticks.
class FileWriter {
 public:
  explicit FileWriter(int fd) : fd_(fd) {}
  bool ok() const { return ok_; }

  void Write(std::string_view bytes) {
    while (!bytes.empty() && ok_) {
      if (used_ == buffer_->size()) Flush();
      const std::size_t n = std::min(bytes.size(), buffer_->size() - used_);
      std::copy_n(bytes.data(), n, buffer_->data() + used_);
      used_ += n;
      bytes.remove_prefix(n);
    }
  }

  void Flush() {
    std::size_t done = 0;
    while (ok_ && done < used_) {
      const ssize_t n = ::write(fd_, buffer_->data() + done, used_ - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        ok_ = false;
      else
        done += static_cast<std::size_t>(n);
    }
    used_ = 0;
  }

 private:
  int fd_;
  bool ok_ = true;
  std::unique_ptr<std::array<char, kOutputBufferSize>> buffer_ =
      std::make_unique<std::array<char, kOutputBufferSize>>();
  std::size_t used_ = 0;
};

// Copies byte ranges of the backup as they stand, so kept lines keep their exact bytes:
// long lines, LF or CR LF ends and all. Neighbouring ranges are copied in one go.
class RangeCopier {
 public:
  RangeCopier(int fd, FileWriter& out) : fd_(fd), out_(out) {}
  bool ok() const { return ok_; }

  void Add(std::uint64_t from, std::uint64_t to) {
    if (from != to_) Flush();
    if (from_ == to_) from_ = from;
    to_ = to;
  }

  void Flush() {
    std::array<char, kCopyBlock> block;
    while (ok_ && from_ < to_) {
      const std::size_t want =
          static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), to_ - from_));
      const ssize_t n = ::pread(fd_, block.data(), want, static_cast<off_t>(from_));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok_ = false;
        break;
      }
      out_.Write({block.data(), static_cast<std::size_t>(n)});
      from_ += static_cast<std::uint64_t>(n);
    }
    from_ = to_;
  }

 private:
  int fd_;
  FileWriter& out_;
  bool ok_ = true;
  std::uint64_t from_ = 0, to_ = 0;
};

// Tells a record's first apostrophe line from the later ones: a record's apostrophe
// lines stand before its pin-count line, and the first apostrophe line after a
// pin-count line begins the next record. Designations listed as comparable types in
// a record's second or later lines therefore never count as another record's key.
class RecordStarts {
 public:
  bool IsFirstLine(std::string_view line) {
    if (line.starts_with('#') || line.starts_with(kNoLabelsMark)) inHead_ = false;
    if (!line.starts_with('\'') || inHead_) return false;
    inHead_ = true;
    return true;
  }

 private:
  bool inHead_ = false;
};

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting a failure (a delayed write error shows here).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool SyncDirectory(const std::string& directory) {
  FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.get() >= 0 && ::fsync(dir.get()) == 0;
}

// Steps of the rebuild that write the temporary file; false on any failure.
bool WriteRebuilt(const std::string& backup, int tempFd, std::string_view recordText,
                  std::string_view keyLine, const std::function<void()>& onDuplicate) {
  LineReader lines(backup);
  FileDescriptor raw(::open(backup.c_str(), O_RDONLY | O_CLOEXEC));
  if (!lines.IsOpen() || raw.get() < 0) return false;
  FileWriter out(tempFd);
  RangeCopier copier(raw.get(), out);
  RecordStarts starts;

  // Lines before the record.
  bool found = false;
  bool lastHadLineEnd = true;
  while (lines.ReadLine()) {
    if (starts.IsFirstLine(lines.Current()) && lines.Current() == keyLine) {
      found = true;
      break;
    }
    copier.Add(lines.LineStart(), lines.LineEnd());
    lastHadLineEnd = lines.HasLineEnd();
  }
  copier.Flush();

  // The record; a last line without its line end gets one so the record starts afresh.
  if (!recordText.empty() && !lastHadLineEnd) out.Write("\r\n");
  out.Write(recordText);

  if (found) {
    // Skip the old record up to the next record's first line, then copy the rest.
    bool more = true;
    while ((more = lines.ReadLine()) && !starts.IsFirstLine(lines.Current())) {
    }
    for (bool first = true; more; more = lines.ReadLine(), first = false) {
      if ((first || starts.IsFirstLine(lines.Current())) && lines.Current() == keyLine)
        onDuplicate();
      copier.Add(lines.LineStart(), lines.LineEnd());
    }
  }
  // What follows the text (a code 26 and anything after it) stays as it was.
  struct stat info {};
  if (::fstat(raw.get(), &info) != 0) return false;
  const std::uint64_t textEnd = lines.LineEnd();
  if (static_cast<std::uint64_t>(info.st_size) > textEnd)
    copier.Add(textEnd, static_cast<std::uint64_t>(info.st_size));
  copier.Flush();
  out.Flush();
  return !lines.Failed() && copier.ok() && out.ok();
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool MayWrite(const std::string& path) {
  struct stat info {};
  const std::string target = ::stat(path.c_str(), &info) == 0 ? path : DirectoryOf(path);
  if (::stat(target.c_str(), &info) != 0) return false;
  return ::access(target.c_str(), W_OK) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool RebuildLibrary(const std::string& backup, const std::string& library,
                    std::string_view recordText, std::string_view keyLine,
                    const std::function<void()>& onDuplicate) {
  struct stat libraryInfo {};
  if (::stat(library.c_str(), &libraryInfo) != 0) return false;
  std::string temp = library + ".tmp-XXXXXX";
  FileDescriptor fd(::mkstemp(temp.data()));
  if (fd.get() < 0) return false;
  const bool written = WriteRebuilt(backup, fd.get(), recordText, keyLine, onDuplicate) &&
                       ::fchmod(fd.get(), libraryInfo.st_mode & 07777) == 0 &&
                       ::fsync(fd.get()) == 0;
  if (!fd.Close() || !written || ::rename(temp.c_str(), library.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename is done; making it durable is worth a try but cannot undo it.
  SyncDirectory(DirectoryOf(library));
  return true;
}

}  // namespace store
