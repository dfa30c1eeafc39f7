#pragma once
// Rebuilding a library file from its backup with one record replaced, into a temporary
// file that takes the library file's place only when it is complete on disk.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace store {

// The old record of a save: its first line, and the offset where it began when it was
// read (-1 when unknown).
struct RecordKey {
  std::string_view line;
  std::int64_t offset = -1;
};

// Copies the backup's lines to a new library file: the lines before the old record, then
// recordText (CR LF lines; empty writes no record), then the lines after the old record.
// Lines not replaced keep their bytes, line ends included. Only a record's first
// apostrophe line counts as its key. The old record is the one that begins at the key's
// offset with the key's line (its first 19 characters are enough there, as the record
// holds no more of it); when none does, because the file changed since, the first record
// whose first line is the key's; without either the new record goes to the end.
// onDuplicate is called for each later record that begins with the key's line. On
// success the new file has replaced `library` with the library's permissions and
// writtenAt holds where the new record begins (-1 when none was written); on failure
// `library` is untouched.
bool RebuildLibrary(const std::string& backup, const std::string& library,
                    std::string_view recordText, RecordKey key,
                    const std::function<void()>& onDuplicate, std::int64_t& writtenAt);

// Gives `path` new contents without ever leaving it half written: writeContents fills a
// temporary file beside it, which gets `mode`, is synced and takes the file's place by a
// rename only when complete. False, with `path` untouched and no temporary file left, on
// any failure.
bool ReplaceFile(const std::string& path, unsigned mode, const std::function<bool(int fd)>& writeContents);

// A file that may be written, or for a missing file a directory that may be written to:
// by permission for this process and by at least one write bit, so a file or directory
// set read-only stays read-only also for a privileged user.
bool MayWrite(const std::string& path);
// The directory a plain or relative file name lives in.
std::string DirectoryOf(const std::string& path);

}  // namespace store
