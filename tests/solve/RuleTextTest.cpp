// SPDX-License-Identifier: MIT
// The names and reasons the player reads for each rule.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "solve/Solver.h"

namespace velutorim::test {
namespace {

// Whether the bytes are well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(const std::string& Text) {
  const auto* p = reinterpret_cast<const unsigned char*>(Text.data());
  const auto* End = p + Text.size();
  while (p < End) {
    const unsigned char Lead = *p++;
    int More;
    char32_t Code, Least;
    if (Lead < 0x80) continue;
    if ((Lead & 0xE0) == 0xC0) {
      More = 1, Code = Lead & 0x1F, Least = 0x80;
    } else if ((Lead & 0xF0) == 0xE0) {
      More = 2, Code = Lead & 0x0F, Least = 0x800;
    } else if ((Lead & 0xF8) == 0xF0) {
      More = 3, Code = Lead & 0x07, Least = 0x10000;
    } else {
      return false;
    }
    for (; More > 0; --More, ++p) {
      if (p == End || (*p & 0xC0) != 0x80) return false;
      Code = Code << 6 | (*p & 0x3F);
    }
    if (Code < Least || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return false;
  }
  return true;
}

TEST(RuleText, Utf8CheckRefusesMalformedBytes) {
  const std::pair<const char*, bool> Cases[] = {
      {"plain", true},
      {"数字のまわり●，．", true},
      {"\xF0\x9F\x92\xA1", true},   // a four-byte character
      {"\x80", false},              // a continuation byte alone
      {"\xE6\x95", false},          // a character cut short
      {"\xC0\xAF", false},          // an overlong slash
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xE6\x95\xB0\xFF", false},  // a byte that starts nothing
  };
  for (const auto& [Text, Valid] : Cases) {
    SCOPED_TRACE(Text);
    EXPECT_EQ(IsUtf8(Text), Valid);
  }
}

TEST(RuleText, EveryRuleHasItsOwnNameAndReason) {
  std::set<std::string> Names, Reasons;
  for (int r = 0; r <= static_cast<int>(TRule::rlFromSolution); ++r) {
    const TRule Rule = static_cast<TRule>(r);
    SCOPED_TRACE("rule " + std::to_string(r));
    const char* Name = RuleName(Rule);
    const char* Reason = RuleReason(Rule);
    ASSERT_NE(Name, nullptr);
    ASSERT_NE(Reason, nullptr);
    EXPECT_GT(std::strlen(Name), 0u);
    EXPECT_GT(std::strlen(Reason), 0u);
    EXPECT_TRUE(IsUtf8(Name));
    EXPECT_TRUE(IsUtf8(Reason));
    EXPECT_TRUE(Names.insert(Name).second) << "a name given twice: " << Name;
    EXPECT_TRUE(Reasons.insert(Reason).second) << "a reason given twice: " << Reason;
  }
}

// The sentences a hint shows, for every rule and both values: each names
// the value the cell takes where the rule concludes either way, the only
// lighter says so plainly when the cell to light is the hinted cell, and
// none keeps a word a player misread: a free cell where lit cells do not
// count, "this number" beside two framed numbers, "the same" without
// saying what, lamps "complete" around a 0, and 考え進める.
TEST(RuleText, HintSentencesSayWhatTheyMean) {
  const char* Faulty[] = {"空きマス", "この数字", "同じになります", "そろ", "考え進め", "印の"};
  const auto Clean = [&](const std::string& Text) {
    EXPECT_TRUE(IsUtf8(Text));
    EXPECT_FALSE(Text.empty());
    for (const char* Word : Faulty) {
      EXPECT_EQ(Text.find(Word), std::string::npos) << Text << " has " << Word;
    }
  };
  for (int r = 0; r <= static_cast<int>(TRule::rlFromSolution); ++r) {
    const TRule Rule = static_cast<TRule>(r);
    SCOPED_TRACE(RuleName(Rule));
    Clean(RuleReason(Rule));
    TDeduction D{{2, 3}, true, Rule, RuleLevel(Rule), {{1, 3}}, {}, {}, {}};
    const std::string Lamp = DeductionReason(D);
    D.Lamp = false;
    const std::string Empty = DeductionReason(D);
    Clean(Lamp);
    Clean(Empty);
    const bool Either = Rule == TRule::rlNumberPattern || Rule == TRule::rlNumberPair ||
                        Rule == TRule::rlNumberLighter || Rule == TRule::rlLighterPair;
    if (Either) {
      EXPECT_NE(Lamp.find("●が置かれます"), std::string::npos) << Lamp;
      EXPECT_NE(Empty.find("●が置かれません"), std::string::npos) << Empty;
    } else {
      EXPECT_EQ(Lamp, Empty);
    }
  }
  const std::string Other = DeductionReason({{2, 3}, true, TRule::rlOnlyLighter, 1, {{1, 3}}, {}, {}, {}});
  const std::string Itself = DeductionReason({{2, 3}, true, TRule::rlOnlyLighter, 1, {{2, 3}}, {}, {}, {}});
  EXPECT_NE(Other.find("灰色の枠のマス"), std::string::npos) << Other;
  EXPECT_EQ(Itself.find("灰色の枠"), std::string::npos) << Itself;
  EXPECT_NE(Itself.find("このマス"), std::string::npos) << Itself;

  std::set<std::string> Breaks;
  for (const TBreak B : {TBreak::bkDark, TBreak::bkTooMany, TBreak::bkTooFew, TBreak::bkSeeEachOther}) {
    Clean(BreakReason(B));
    EXPECT_TRUE(Breaks.insert(BreakReason(B)).second) << BreakReason(B);
  }
  EXPECT_STREQ(BreakReason(TBreak::bkNone), "");
}

// One word per level, shared by the grade, the generator's choices and the
// hint that comes from the solution (level 4).
TEST(RuleText, LevelWords) {
  const std::pair<int, const char*> Cases[] = {
      {0, "かんたん"}, {1, "かんたん"},        {2, "ふつう"},
      {3, "むずかしい"}, {4, "推測が必要です"},
  };
  for (const auto& [Level, Word] : Cases) {
    SCOPED_TRACE(Level);
    EXPECT_STREQ(LevelWord(Level), Word);
  }
  EXPECT_STREQ(LevelWord(RuleLevel(TRule::rlFromSolution)), "推測が必要です");
  EXPECT_STREQ(LevelWord(RuleLevel(TRule::rlLighterPair)), "ふつう");
}

// Every rule has its own place in the order of difficulty, which puts the
// levels one after another.
TEST(RuleText, RanksFollowTheLevels) {
  std::set<int> Ranks;
  for (int a = 0; a <= static_cast<int>(TRule::rlFromSolution); ++a) {
    const TRule A = static_cast<TRule>(a);
    EXPECT_TRUE(Ranks.insert(RuleRank(A)).second) << RuleName(A);
    for (int b = 0; b <= static_cast<int>(TRule::rlFromSolution); ++b) {
      const TRule B = static_cast<TRule>(b);
      if (RuleLevel(A) < RuleLevel(B)) {
        EXPECT_LT(RuleRank(A), RuleRank(B)) << RuleName(A) << " / " << RuleName(B);
      }
    }
  }
}

}  // namespace
}  // namespace velutorim::test
