#pragma once
// Low-level file access of the store. Only plain files are ever read or written: a
// directory, a FIFO or a device under a library's name would otherwise fail in the middle
// of a read or hold the program up for good.
#include <cstddef>
#include <string>

namespace store {

// open(2) with flags (O_CLOEXEC is added) that succeeds only for a regular file; -1 with
// errno set otherwise (EINVAL for something that is not a regular file).
int OpenRegularFile(const std::string& path, int flags, int mode = 0666);

// Writes all of data, going on after interrupted or partial writes; false on failure.
bool WriteAll(int fd, const char* data, std::size_t size);

}  // namespace store
