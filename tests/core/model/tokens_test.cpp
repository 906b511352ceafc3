/*
 * Pins down how text is cut into tokens and how a number at its start is read. Split results are
 * turned into owned strings for comparison, while one table feeds the same texts to both number
 * readers. The tests share no state.
 */
#include "core/model/tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fretwise {
namespace {

std::vector<std::string> Strings(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

TEST(SplitTokens, SplitsAtRunsOfAnySeparator) {
  using Tokens = std::vector<std::string>;
  EXPECT_EQ(Strings(SplitTokens("6 E2 A2 D3 G3 B3 E4")), (Tokens{"6", "E2", "A2", "D3", "G3", "B3", "E4"}));
  EXPECT_EQ(Strings(SplitTokens("6,E2|A2.D3 G3,B3\tE4")), (Tokens{"6", "E2", "A2", "D3", "G3", "B3", "E4"}));
  EXPECT_EQ(Strings(SplitTokens(" ,.| 1 ,|. 3\t\t")), (Tokens{"1", "3"}));
  EXPECT_EQ(Strings(SplitTokens("b7;9")), (Tokens{"b7;9"}));
  EXPECT_TRUE(SplitTokens("").empty());
  EXPECT_TRUE(SplitTokens(" .,|\t").empty());
}

TEST(SplitTokens, ReadsOnlyMaxChars) {
  using Tokens = std::vector<std::string>;
  EXPECT_EQ(Strings(SplitTokens("1 3 5", 3)), (Tokens{"1", "3"}));
  // The limit may fall inside a token: the three characters read are 1, a blank and 3, so 35
  // leaves only its 3.
  EXPECT_EQ(Strings(SplitTokens("1 35", 3)), (Tokens{"1", "3"}));
  EXPECT_TRUE(SplitTokens("1 3", 0).empty());
}

// LeadingNumber gives 0 at a sign or a leading blank, where LeadingInteger skips blanks and takes
// one sign directly before the digits. Both stop at the 16-bit limit instead of wrapping, so 32768
// gives 32767.
TEST(LeadingNumbers, ReadDigitsAndSaturate) {
  struct Case {
    const char* text;
    std::int16_t number;   // LeadingNumber
    std::int16_t integer;  // LeadingInteger
  } const cases[] = {
      {"12ab", 12, 12},        {"", 0, 0},          {"x1", 0, 0},          {"-5", 0, -5},
      {"+7", 0, 7},            {" \t 5", 0, 5},     {"--1", 0, 0},         {"- 1", 0, 0},
      {"32767", 32767, 32767}, {"32768", 32767, 32767}, {"99999999999", 32767, 32767},
      {"-32768", 0, -32768},   {"-40000", 0, -32768},   {"007", 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LeadingNumber(c.text), c.number);
    EXPECT_EQ(LeadingInteger(c.text), c.integer);
  }
}

}  // namespace
}  // namespace fretwise
