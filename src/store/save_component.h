#pragma once
// Saving the current component into the library file of CurrentLibrary, through a
// backup copy, without ever leaving the library file damaged.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "screen/ui.h"
#include "store/session.h"

namespace store {

void SaveComponent(screen::Ui& ui, Session& session);

// The files of a save into a library in the current directory: the library file and its
// backup, each as it exists in any case of its name, else by the name to create; none
// when the directory could not be read to look for it.
struct SaveFiles {
  std::optional<std::string> library;
  std::optional<std::string> backup;
};
SaveFiles FilesOfLibrary(std::string_view library);

// LibraryReadOnly also stands for a library file that could not be looked up.
enum class BackupOutcome { Made, BackupFailed, LibraryReadOnly };
// The first half of every save: makes sure the library file exists (onNewFile when it is
// missing, onCannotCreate when it cannot be created either), copies it to the backup and
// checks that the library file may be replaced. Only after Made may RebuildLibrary
// (store/library_rebuild.h) write the new library file from the backup.
BackupOutcome MakeBackup(const SaveFiles& files, const std::function<void()>& onNewFile,
                         const std::function<void()>& onCannotCreate);
// Copies source to destination byte for byte through one 8192-byte buffer.
bool CopyFile(const std::string& source, const std::string& destination);

}  // namespace store
