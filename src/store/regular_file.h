#pragma once
// Opening the program's files so that nothing but a plain file is ever read or written: a
// directory, a FIFO or a device under a library's name would otherwise fail in the middle
// of a read or block the program for good.
#include <string>

namespace store {

// open(2) with flags (O_CLOEXEC is added) that succeeds only for a regular file; -1 with
// errno set otherwise (ENXIO/EISDIR-like cases give EINVAL when the file is not regular).
int OpenRegularFile(const std::string& path, int flags, int mode = 0666);

}  // namespace store
