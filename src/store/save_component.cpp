#include "store/save_component.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "screen/main_frame.h"
#include "screen/message_boxes.h"
#include "store/library_file.h"
#include "store/library_rebuild.h"
#include "store/file_io.h"

namespace store {
namespace {

constexpr int kNoticeNewLibraryFile = 3;
constexpr int kErrorCannotCreateFile = 14;
constexpr int kErrorDuplicateDesignation = 17;
constexpr int kErrorBackupFailed = 18;

// The library file as it exists (in any case of its name), else the name to create;
// nothing when the directory could not be read, as a file by another case of the name
// may stand there and would be passed over.
std::optional<std::string> ExistingOrNew(const std::string& name) {
  bool lookupFailed = false;
  const auto found = FindFile(name, lookupFailed);
  if (lookupFailed) return std::nullopt;
  return found.value_or(name);
}

bool CanOpenForReading(const std::string& path) {
  const int fd = OpenRegularFile(path, O_RDONLY);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool CreateEmpty(const std::string& path) {
  if (!MayWrite(path)) return false;
  const int fd = OpenRegularFile(path, O_WRONLY | O_CREAT);
  return fd >= 0 && ::close(fd) == 0;
}

// A component without designation is not written: NameLineCount 2 or less and entry 1
// empty or a lone apostrophe.
bool HasNoDesignation(const ComponentRecord& record) {
  return record.NameLineCount <= 2 && (record.NameLines[1].empty() || record.NameLines[1] == "'");
}

std::string_view FirstLine(std::string_view lines) {
  return lines.substr(0, lines.find("\r\n"));
}

void WriteNoDesignationMessage(screen::Ui& ui) {
  ui.screen.GotoXY(25, 25);
  ui.screen.Write("IC hat keine Typenbezeichnung ! Backup angelegt !");
}

void EndWithError(screen::Ui& ui, int error, bool german) {
  screen::RestoreFrameLine(ui);
  screen::ShowError(ui, error, german);
}

}  // namespace

SaveFiles FilesOfLibrary(std::string_view library) {
  const std::string name(library);
  return {ExistingOrNew(LibraryFileName(name)), ExistingOrNew(name + ".bak")};
}

BackupOutcome MakeBackup(const SaveFiles& files, const std::function<void()>& onNewFile,
                         const std::function<void()>& onCannotCreate) {
  if (!files.library) return BackupOutcome::LibraryReadOnly;
  if (!files.backup) return BackupOutcome::BackupFailed;
  if (!CanOpenForReading(*files.library)) {
    onNewFile();
    // Not created (or not closed cleanly): there is nothing to back up, so the backup
    // fails as well and nothing is written.
    if (!CreateEmpty(*files.library)) {
      onCannotCreate();
      return BackupOutcome::BackupFailed;
    }
  }
  // A backup set read-only is kept as it is, as the library file is below.
  if (!MayWrite(*files.backup) || !CopyFile(*files.library, *files.backup)) return BackupOutcome::BackupFailed;
  // The new contents take the library file's place by a rename, which would pass over
  // a read-only file: such a file, or a read-only directory, ends the save here.
  if (!MayWrite(*files.library) || !MayWrite(DirectoryOf(*files.library))) return BackupOutcome::LibraryReadOnly;
  return BackupOutcome::Made;
}

void SaveComponent(screen::Ui& ui, Session& session) {
  const bool german = session.GermanText;
  const std::string library = session.CurrentLibrary.str();
  screen::ShowPleaseWait(ui, german);

  const SaveFiles files = FilesOfLibrary(library);
  switch (MakeBackup(
      files, [&] { screen::ShowNotice(ui, kNoticeNewLibraryFile); },
      [&] { screen::ShowError(ui, kErrorCannotCreateFile, german); })) {
    case BackupOutcome::Made:
      break;
    case BackupOutcome::BackupFailed:
      EndWithError(ui, kErrorBackupFailed, german);
      return;
    case BackupOutcome::LibraryReadOnly:
      EndWithError(ui, kErrorCannotCreateFile, german);
      return;
  }

  const ComponentRecord& record = session.Record;
  std::string recordText;
  if (HasNoDesignation(record)) {
    WriteNoDesignationMessage(ui);
  } else {
    WriteRecord(recordText, record);
  }
  std::int64_t writtenAt = -1;
  const bool saved = RebuildLibrary(
      *files.backup, *files.library, recordText, {session.KeyLine.view(), session.KeyLineOffset},
      [&] { screen::ShowError(ui, kErrorDuplicateDesignation, german); }, writtenAt);
  if (!saved) {
    EndWithError(ui, kErrorCannotCreateFile, german);
    return;
  }
  screen::RestoreFrameLine(ui);
  // The record's first line as written is its key, also when that is its function line.
  session.KeyLine = recordText.empty() ? kNoKeyLine : FirstLine(recordText);
  session.KeyLineOffset = writtenAt;
}

}  // namespace store
