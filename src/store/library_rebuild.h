#pragma once
// Rebuilding a library file from its backup with one record replaced, into a temporary
// file that takes the library file's place only when it is complete on disk.
#include <functional>
#include <string>
#include <string_view>

namespace store {

// Copies the backup's lines to a new library file: the lines before the record whose
// first line is keyLine, then recordText (CR LF lines; empty writes no record), then the
// lines after the old record. Lines not replaced keep their bytes, line ends included.
// Only a record's first apostrophe line counts as its key; onDuplicate is called for
// each later record that begins with keyLine. On success the new file has replaced
// `library` with the library's permissions; on failure `library` is untouched.
bool RebuildLibrary(const std::string& backup, const std::string& library,
                    std::string_view recordText, std::string_view keyLine,
                    const std::function<void()>& onDuplicate);

// A file that may be written, or for a missing file a directory that may be written to:
// by permission for this process and by at least one write bit, so a file or directory
// set read-only stays read-only also for a privileged user.
bool MayWrite(const std::string& path);
// The directory a plain or relative file name lives in.
std::string DirectoryOf(const std::string& path);

}  // namespace store
