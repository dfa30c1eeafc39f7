#pragma once
// Saving the current component into the library file of CurrentLibrary, through a
// backup copy, without ever leaving the library file damaged.
#include <string>

#include "screen/ui.h"
#include "store/session.h"

namespace store {

void SaveComponent(screen::Ui& ui, Session& session);
// Copies source to destination byte for byte through one 8192-byte buffer.
bool CopyFile(const std::string& source, const std::string& destination);

}  // namespace store
