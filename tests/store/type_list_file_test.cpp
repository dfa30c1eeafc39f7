#include "store/type_list_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "store/record_fixture.h"
#include "support/temp_dir.h"

namespace {

using store_testing::CrLf;

TEST(TypeListFile, CollectsTheDesignationsOfEveryRecordButNotTheFunctionLines) {
  testing_support::TempDir dir;
  dir.Write("L.dat", CrLf({"'7400'", "'74LS14(S)", "'NAND'", "$ -4", "%DIL", "#1", "A", "'7402'", "'NOR'",
                           "$ 1", "\xF7" "2"}));
  std::vector<std::string> designations;
  ASSERT_TRUE(store::CollectDesignations("L.dat", designations));
  EXPECT_EQ(designations, (std::vector<std::string>{"7400", "74LS14(S)", "7402"}));
  EXPECT_FALSE(store::CollectDesignations("missing.dat", designations));
}

TEST(TypeListFile, WritesTheListSortedOnceEachAndKeepsItsPermissions) {
  testing_support::TempDir dir;
  dir.Write("L.SOR", "old\r\n");
  ASSERT_EQ(chmod("L.SOR", 0640), 0);
  std::vector<std::string> entries;
  ASSERT_TRUE(store::ReadTypeList("L.SOR", entries));
  entries.insert(entries.end(), {"7402", "7400", "7402"});
  ASSERT_TRUE(store::WriteTypeList("L.SOR", entries));
  EXPECT_EQ(dir.Read("L.SOR"), CrLf({"7400", "7402", "old"}));
  struct stat info {};
  ASSERT_EQ(stat("L.SOR", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_FALSE(store::WriteTypeList("missing/L.SOR", {}));
}

}  // namespace
