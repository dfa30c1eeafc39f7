#include "store/library_rebuild.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>

#include "store/file_io.h"
#include "store/library_file.h"

namespace store {
namespace {

constexpr std::size_t kOutputBufferSize = 64 * 1024;
// Kept lines are copied in large blocks: few system calls for a library of any size.
constexpr std::size_t kCopyBlock = 256 * 1024;
// Apostrophe, parts and pin-count lines tell where records begin; the rebuild looks at no
// others.
constexpr std::string_view kRecordMarks = "'#\xF7$";
// The lines that end a record's head: its parts and pin-count lines.
constexpr std::string_view kHeadEnds = "#\xF7$";

// Buffered writes to a file descriptor; the first failure sticks.
class FileWriter {
 public:
  explicit FileWriter(int fd) : fd_(fd) {}
  bool ok() const { return ok_; }
  int fd() const { return fd_; }

  void Write(std::string_view bytes) {
    if (bytes.size() >= buffer_->size()) {  // a large piece goes straight to the file
      Flush();
      ok_ = ok_ && WriteAll(fd_, bytes.data(), bytes.size());
      return;
    }
    if (bytes.size() > buffer_->size() - used_) Flush();
    std::copy_n(bytes.data(), bytes.size(), buffer_->data() + used_);
    used_ += bytes.size();
  }

  void Flush() {
    ok_ = ok_ && WriteAll(fd_, buffer_->data(), used_);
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
// long lines, LF or CR LF ends and all.
class RangeCopier {
 public:
  RangeCopier(int fd, FileWriter& out) : fd_(fd), out_(out) {}
  bool ok() const { return ok_; }
  // What the bytes copied so far need to end their last line: nothing after a line
  // feed, a line feed after a lone CR, else CR LF (the backup's last line had no end).
  std::string_view MissingLineEnd() const {
    if (lastByte_ == '\n') return {};
    return lastByte_ == '\r' ? "\n" : "\r\n";
  }

  void Copy(std::uint64_t from, std::uint64_t to) {
    if (from >= to) return;
    CopyInKernel(from, to);
    CopyThroughBuffer(from, to);
    ok_ = ok_ && ::pread(fd_, &lastByte_, 1, static_cast<off_t>(to - 1)) == 1;
  }

 private:
  // The kernel copies between the files without passing the bytes through this process;
  // where it cannot (another file system, an old kernel), the buffer goes on from there.
  void CopyInKernel(std::uint64_t& from, std::uint64_t to) {
    out_.Flush();
    while (out_.ok() && from < to) {
      auto offset = static_cast<off_t>(from);
      const ssize_t n =
          ::copy_file_range(fd_, &offset, out_.fd(), nullptr, static_cast<std::size_t>(to - from), 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      from += static_cast<std::uint64_t>(n);
    }
  }

  void CopyThroughBuffer(std::uint64_t from, std::uint64_t to) {
    while (ok_ && from < to) {
      const std::size_t want =
          static_cast<std::size_t>(std::min<std::uint64_t>(block_->size(), to - from));
      const ssize_t n = ::pread(fd_, block_->data(), want, static_cast<off_t>(from));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok_ = false;
        break;
      }
      out_.Write({block_->data(), static_cast<std::size_t>(n)});
      from += static_cast<std::uint64_t>(n);
    }
  }

  int fd_;
  FileWriter& out_;
  bool ok_ = true;
  char lastByte_ = '\n';  // nothing copied yet counts as a finished line
  std::unique_ptr<std::array<char, kCopyBlock>> block_ =
      std::make_unique<std::array<char, kCopyBlock>>();
};

// Tells a record's first apostrophe line from the later ones: a record's apostrophe
// lines stand before its parts and pin-count lines, and the first apostrophe line after
// either begins the next record. Designations listed as comparable types in a record's
// second or later lines therefore never count as another record's key. The parts line
// counts too, as it does for the search, so a record that lacks its pin-count line does
// not take the next record with it when it is replaced.
class RecordStarts {
 public:
  bool IsFirstLine(std::string_view line) {
    if (!line.empty() && kHeadEnds.find(line[0]) != std::string_view::npos) inHead_ = false;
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
                  RecordKey key, const std::function<void()>& onDuplicate, std::int64_t& writtenAt) {
  LineReader lines(backup);
  FileDescriptor raw(OpenRegularFile(backup, O_RDONLY));
  if (!lines.IsOpen() || raw.get() < 0) return false;
  FileWriter out(tempFd);
  RangeCopier copier(raw.get(), out);
  RecordStarts starts;

  // The old record: from its first line to the next record's first line. Without one,
  // the record goes to the end of the text (before a code 26 and what follows it).
  const auto atItsPlace = [&] {
    return key.offset >= 0 && lines.LineStart() == static_cast<std::uint64_t>(key.offset) &&
           lines.Current().starts_with(key.line);
  };
  bool found = false;
  std::optional<std::uint64_t> firstWithKey;
  while (lines.ReadLineBeginningWith(kRecordMarks)) {
    if (!starts.IsFirstLine(lines.Current())) continue;
    if (atItsPlace()) {
      found = true;
      break;
    }
    if (!firstWithKey && lines.Current() == key.line) firstWithKey = lines.LineStart();
    // At or past the key's offset no later record can stand there: the first record with
    // the key is the one, and the scan need not go on to the end first.
    if (firstWithKey && (key.offset < 0 || lines.LineStart() >= static_cast<std::uint64_t>(key.offset))) break;
  }
  if (!found && firstWithKey) {
    lines.Rewind(*firstWithKey, LineKind::Other);
    found = lines.ReadLineBeginningWith(kRecordMarks);
    starts = RecordStarts{};
    starts.IsFirstLine(lines.Current());
  }
  const std::string_view keyLine = key.line;
  const std::uint64_t recordStart = lines.LineStart();
  bool more = found;
  while (more && (more = lines.ReadLineBeginningWith(kRecordMarks)) &&
         !starts.IsFirstLine(lines.Current())) {
  }
  const std::uint64_t resumeAt = lines.LineStart();
  for (bool first = true; more; more = lines.ReadLineBeginningWith(kRecordMarks), first = false) {
    if ((first || starts.IsFirstLine(lines.Current())) && lines.Current() == keyLine)
      onDuplicate();
  }

  copier.Copy(0, recordStart);
  // A last line without its line end gets one so the record starts afresh.
  if (!recordText.empty()) {
    const std::string_view lineEnd = copier.MissingLineEnd();
    out.Write(lineEnd);
    writtenAt = static_cast<std::int64_t>(recordStart + lineEnd.size());
  }
  out.Write(recordText);
  struct stat info {};
  if (::fstat(raw.get(), &info) != 0) return false;
  copier.Copy(resumeAt, static_cast<std::uint64_t>(info.st_size));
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
                    std::string_view recordText, RecordKey key,
                    const std::function<void()>& onDuplicate, std::int64_t& writtenAt) {
  writtenAt = -1;
  struct stat libraryInfo {};
  if (::stat(library.c_str(), &libraryInfo) != 0) return false;
  return ReplaceFile(library, libraryInfo.st_mode & 07777, [&](int fd) {
    return WriteRebuilt(backup, fd, recordText, key, onDuplicate, writtenAt);
  });
}

bool ReplaceFile(const std::string& path, unsigned mode, const std::function<bool(int fd)>& writeContents) {
  std::string temp = path + ".tmp-XXXXXX";
  FileDescriptor fd(::mkstemp(temp.data()));
  if (fd.get() < 0) return false;
  const bool written =
      writeContents(fd.get()) && ::fchmod(fd.get(), static_cast<mode_t>(mode)) == 0 && ::fsync(fd.get()) == 0;
  if (!fd.Close() || !written || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename is done; making it durable is worth a try but cannot undo it.
  SyncDirectory(DirectoryOf(path));
  return true;
}

}  // namespace store
