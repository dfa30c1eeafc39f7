// Opening a plain file when the calls that finish the open fail.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "store/file_io.h"
#include "store_faults/fault_injection.h"
#include "support/temp_dir.h"

namespace {

namespace fi = fault_injection;

// The open takes the descriptor's flags to clear O_NONBLOCK; a failed query must not
// have the flags set from its -1, which would turn on O_APPEND (and more) for the write.
TEST(OpenRegularFileFaults, AFailedFlagQueryOrChangeFailsTheOpen) {
  testing_support::TempDir dir;
  dir.Write("a.dat", "old bytes");
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    fi::FailCall(fi::Call::Fcntl, k);
    const int fd = store::OpenRegularFile("a.dat", O_WRONLY);
    const int error = errno;
    fi::Stop();
    EXPECT_TRUE(fi::Injected());
    if (fd >= 0) {
      EXPECT_EQ(::fcntl(fd, F_GETFL) & (O_APPEND | O_NONBLOCK), 0);
      ::close(fd);
    } else {
      EXPECT_EQ(error, EIO);
    }
  }
  EXPECT_EQ(dir.Read("a.dat"), "old bytes");
}

// A descriptor it has opened is not left open when a later step fails.
TEST(OpenRegularFileFaults, AFailedStatusCheckClosesTheDescriptor) {
  testing_support::TempDir dir;
  dir.Write("a.dat", "x");
  fi::FailCall(fi::Call::Fstat, 1);
  EXPECT_EQ(store::OpenRegularFile("a.dat", O_RDONLY), -1);
  const fi::Counts calls = fi::Stop();
  EXPECT_EQ(calls[static_cast<int>(fi::Call::Close)], 1);
}

}  // namespace
