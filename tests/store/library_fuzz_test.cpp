// Hostile library files: random bytes and damaged copies of a valid file must read to
// their end without a crash, the way the search reads them.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "store/library_file.h"
#include "store/record_fixture.h"
#include "store/session.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Reads every record as the search does and writes it again; returns the number of
// lines read, which may not exceed what the file can hold.
std::size_t ReadEveryRecord(std::string_view name) {
  store::LineReader file(name);
  store::ComponentRecord record;
  store::ResetForLibrarySearch(record);
  std::size_t lines = 0;
  std::string written;
  while (file.ReadLine()) {
    ++lines;
    if (file.CurrentKind() != store::LineKind::Apostrophe) continue;
    record.NameLineCount = 1;
    record.NameLines[1] = file.Current();
    store::ResetPinLabelsForMatch(record);
    store::ReadRecordRest(file, record);
    written.clear();
    store::WriteRecord(written, record);
    EXPECT_LE(store::PinLabelsInUse(record), store::kPinLabelCapacity);
  }
  return lines;
}

// A file in memory, reached by a path, so a hundred thousand inputs cost no disk work.
class MemoryFile {
 public:
  MemoryFile()
      : fd_(memfd_create("library", MFD_CLOEXEC)), path_("/proc/self/fd/" + std::to_string(fd_)) {}
  ~MemoryFile() { close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  const std::string& Fill(std::string_view bytes) {
    EXPECT_EQ(ftruncate(fd_, 0), 0);
    EXPECT_EQ(pwrite(fd_, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    return path_;
  }

 private:
  int fd_;
  std::string path_;
};

std::string ValidLibrary() {
  std::string lines;
  lines += store_testing::CrLf({"'7400'", "'74LS00'", "'NAND'", "$ -4", "%DIL", "&Vier", "#14"});
  for (int pin = 1; pin <= 14; ++pin) lines += "INPUT 'A" + std::to_string(pin) + "'\r\n";
  lines +=
      store_testing::CrLf({"'BC547'", "", "$ 0", "&a", "&b", "%TO-92",
                           "\xF7"
                           "3",
                           "'X'", "'Y'", "$ 1", "#99", "a", "b", "'Z'", "$ 2", "%SIL", "#1", "c"});
  return lines;
}

TEST(LibraryFuzz, RandomBytesAndDamagedFilesReadToTheirEnd) {
  MemoryFile file;
  std::mt19937 random(20240611);
  const std::string valid = ValidLibrary();
  // Bytes that steer the reader: line ends, marks and digits, end of text.
  constexpr char kInteresting[] = {'\r',   '\n',   '\'', '$', '%', '&', '#',
                                   '\xF7', '\x1A', '9',  '-', ' ', '\0'};
  constexpr int kInputs = 100'000;
  for (int input = 0; input < kInputs; ++input) {
    std::string bytes;
    switch (input % 3) {
      case 0: {  // random bytes, biased towards the ones that matter
        const std::size_t size = random() % 200;
        for (std::size_t i = 0; i < size; ++i)
          bytes.push_back(random() % 2 ? kInteresting[random() % sizeof kInteresting]
                                       : static_cast<char>(random()));
        break;
      }
      case 1:  // a valid file cut anywhere
        bytes = valid.substr(0, random() % (valid.size() + 1));
        break;
      default: {  // a valid file with a few bytes changed, then cut
        bytes = valid;
        for (int n = 0; n < 4; ++n)
          bytes[random() % bytes.size()] = kInteresting[random() % sizeof kInteresting];
        bytes.resize(random() % (bytes.size() + 1));
        break;
      }
    }
    ASSERT_LE(ReadEveryRecord(file.Fill(bytes)), bytes.size()) << "input " << input;
  }
}

TEST(LibraryFuzz, HugeLineAndNoLineEnd) {
  TempDir dir;
  dir.Write("H.dat", "'A'\n$ 1\n#3\n" + std::string(10'000'000, 'h') + "\n'B'\n$ 1\n#1\n" +
                         std::string(10'000'000, '\''));
  // The first record lists one of its three labels; the reader stops on 'B'.
  EXPECT_EQ(ReadEveryRecord("H.dat"), 4u);
  const store::ComponentRecord first = store_testing::ReadFirstRecord("H.dat");
  EXPECT_EQ(first.PinLabels[1], std::string(25, 'h'));
  EXPECT_EQ(first.PinLabels[2], "NC");
  dir.Write("N.dat", "'only one line without an end");
  EXPECT_EQ(ReadEveryRecord("N.dat"), 1u);
}

}  // namespace
