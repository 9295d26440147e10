// SPDX-License-Identifier: MIT
#include "files/TextLines.h"

#include <gtest/gtest.h>
#include <QFileInfo>

#include "files/FileError.h"
#include "tests/files/TempDir.h"

namespace velutorim::test {
namespace {

using Lines = std::vector<std::string>;

// "\r\n" is one line end, but "\n\r" is two, so "a\n\rb" has an empty line in the middle. In
// "a\r\r\nb" the first \r ends the line alone and the rest is one pair.
TEST(TextLines, EveryLineEndEndsALineAndAnEmptyLastLineIsNotCounted) {
  const std::pair<const char*, Lines> Cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"a\r\r\nb", {"a", "", "b"}},
  };
  for (const auto& [Text, Expected] : Cases) {
    TTextLines L;
    L.SetText(Text);
    EXPECT_EQ(L.Lines(), Expected) << testing::PrintToString(std::string(Text));
  }
}

TEST(TextLines, LinesPastTheEndReadEmptyAndTextEndsEveryLineWithCrLf) {
  TTextLines L(Lines{"ab", "", "c"});
  EXPECT_EQ(L.Line(3), "");
  EXPECT_EQ(L.Line(-1), "");
  EXPECT_EQ(L.Text(), "ab\r\n\r\nc\r\n");
  // Lines count from 0, so inserting at 3 in a list of three appends.
  L.Insert(3, "d");
  L.Delete(0);
  EXPECT_EQ(L.Lines(), (Lines{"", "c", "d"}));
}

class TextFile : public InTempDir {};

TEST_F(TextFile, RoundTripAndBinaryBytes) {
  std::string Bytes = "x\r\ny";
  // The zero byte is appended as a char because += on a literal would stop at it.
  Bytes += '\0';
  Bytes += "\xff\xfe\nz";
  Write("in.txt", Bytes);
  TTextLines L;
  L.LoadFromFile("in.txt");
  ASSERT_EQ(L.Count(), 3);
  // The second line is y, 00, FF and FE: four bytes, none dropped or converted.
  EXPECT_EQ(L.Line(1).size(), 4u);
  L.SaveToFile("out.txt");
  EXPECT_EQ(Read("out.txt"), "x\r\n" + std::string("y\0\xff\xfe", 4) + "\r\nz\r\n");
}

TEST_F(TextFile, FailedReadsReportTheFileAndKeepTheList) {
  // One byte over the limit, the smallest size that must be refused.
  Write("big.txt", std::string(TTextLines::MaxFileBytes + 1, 'a'));
  QDir().mkdir("folder");
  TTextLines L(Lines{"kept"});
  for (const char* Name : {"missing.txt", "folder", "big.txt"}) {
    try {
      L.LoadFromFile(Name);
      ADD_FAILURE() << Name << " was read";
    } catch (const TFileError& E) {
      EXPECT_NE(std::string(E.what()).find(Name), std::string::npos) << E.what();
      EXPECT_NE(std::string(E.what()).find("読み込めません"), std::string::npos) << E.what();
    }
    // Checked after each failure on the same list, so a load that cleared it before throwing would
    // show here.
    EXPECT_EQ(L.Lines(), Lines{"kept"});
  }
}

TEST_F(TextFile, FailedSavesReportTheFileAndDestroyNothing) {
  QDir().mkdir("folder");
  const TTextLines L(Lines{"new"});
  EXPECT_THROW(L.SaveToFile("folder"), TFileError);
  EXPECT_TRUE(QFileInfo("folder").isDir());
  EXPECT_THROW(L.SaveToFile("no/such/folder/x.txt"), TFileError);

  Write("kept.txt", "old\r\n");
  L.SaveToFile("kept.txt");
  EXPECT_EQ(Read("kept.txt"), "new\r\n");
  // The filter leaves "folder" out, so a leftover from a failed save or from replacing kept.txt
  // would appear as a second name.
  EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"kept.txt"}) << "no temporary file left";
}

}  // namespace
}  // namespace velutorim::test
