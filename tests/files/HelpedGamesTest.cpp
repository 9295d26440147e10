// SPDX-License-Identifier: MIT
// The list of games saved after a hint.
#include "files/HelpedGames.h"

#include <gtest/gtest.h>
#include <QDir>

#include "files/FileError.h"
#include "files/Mondai.h"
#include "tests/files/TempDir.h"

namespace velutorim::test {
namespace {

class HelpedGames : public InTempDir {
 protected:
  // The games made here differ only in Sec, so a test that changes it alone shows whether the time
  // is part of what identifies a game.
  static TPuzzle Game(int Sec) {
    TTextLines Text;
    Text.SetText("   2   3\r\n.1.\r\n...\r\n   1 " + std::to_string(Sec) + "\r\n   1   1   0\r\n");
    return ReadPuzzle(Text, true);
  }
};

TEST_F(HelpedGames, AGameSavedAfterAHintIsKnownAgainWhenOpened) {
  THelpedGames Helped(QDir::current().filePath("data/sub/helped.txt"));
  EXPECT_FALSE(Helped.Contains(Game(52))) << "no list yet";
  Helped.Add(Game(99));
  EXPECT_TRUE(QFileInfo::exists("data/sub/helped.txt")) << "the folder is made";
  // The saved file, with other line ends, read back as opening does.
  Write("g.txt", "   2   3\n.1.\n...\n   1 99\n   1   1   0");
  EXPECT_TRUE(Helped.Contains(ReadPuzzleFile("g.txt", true)));
  EXPECT_FALSE(Helped.Contains(Game(100))) << "another time is another game";
  Helped.Add(Game(99));
  // One entry is a 64-character key plus its CR LF, 66 bytes; a second copy of the same game would
  // make it 132.
  EXPECT_EQ(Read("data/sub/helped.txt").size(), 64u + 2) << "noted once";
}

TEST_F(HelpedGames, AnUnreadableListCountsAsEmptyAndAnUnwritableOneIsReported) {
  QDir().mkdir("helped.txt");  // a folder where the list should be
  THelpedGames Helped(QDir::current().filePath("helped.txt"));
  EXPECT_FALSE(Helped.Contains(Game(1)));
  // Looking up a game tolerates the folder in the list's place, but adding one must throw, or the
  // note would be lost silently.
  EXPECT_THROW(Helped.Add(Game(1)), TFileError);
}

TEST_F(HelpedGames, TheOldestEntriesGoBeyondTheLimit) {
  std::string Full;
  // Plain numbers stand in for keys, filling the list exactly to its limit, so a single Add must
  // push out one line.
  for (int i = 0; i < THelpedGames::MaxEntries; ++i) Full += std::to_string(i) + "\r\n";
  Write("helped.txt", Full);
  THelpedGames Helped(QDir::current().filePath("helped.txt"));
  Helped.Add(Game(7));
  const std::string After = Read("helped.txt");
  // Searching backwards from position 0 can match only at the very start, so this holds only if
  // "0" was dropped and "1" now leads.
  EXPECT_EQ(After.rfind("1\r\n", 0), 0u) << "the first entry went";
  EXPECT_NE(After.find(THelpedGames::Key(Game(7)) + "\r\n"), std::string::npos);
  EXPECT_TRUE(Helped.Contains(Game(7)));
}

}  // namespace
}  // namespace velutorim::test
