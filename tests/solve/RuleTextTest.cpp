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

}  // namespace
}  // namespace velutorim::test
