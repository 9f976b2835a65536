#include "platform/text.h"

#include <climits>

#include <gtest/gtest.h>

namespace quadrelle {
namespace {

TEST(TextConversion, RoundTripsJapaneseAndAstralCharacters) {
  const std::string utf8 = "パターン3 \xF0\x9F\x98\x80";
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  EXPECT_EQ(utf16, u"パターン3 \U0001F600");
  EXPECT_EQ(Utf16ToUtf8(utf16), utf8);
}

TEST(TextConversion, ReplacesBrokenSequences) {
  EXPECT_EQ(Utf8ToUtf16("a\xC3"), u"a\uFFFD");           // cut in the middle of a character
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");    // over-long form of "/"
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800})), "\xEF\xBF\xBD");
}

TEST(DecimalText, FormatsLikePercentD) {
  EXPECT_EQ(DecimalText(0), u"0");
  EXPECT_EQ(DecimalText(-1), u"-1");
  EXPECT_EQ(DecimalText(1920), u"1920");
  EXPECT_EQ(DecimalText(LLONG_MIN), u"-9223372036854775808");
}

TEST(AsciiCase, FoldsOnlyAsciiLetters) {
  EXPECT_TRUE(EqualsIgnoringAsciiCase(u"Monitor2", u"MONITOR2"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase(u"Monitor2", u"Monitor3"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase(u"é", u"É"));
  EXPECT_EQ(ToAsciiUpper(u"notepad"), u"NOTEPAD");
}

}  // namespace
}  // namespace quadrelle
