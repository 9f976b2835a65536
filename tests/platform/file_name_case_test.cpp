#include <gtest/gtest.h>

#include <string>

#include "platform/file_name_case.h"
#include "platform/text.h"

namespace quadrelle {
namespace {

TEST(FileNameUpper, MapsEachUnitAsWindowsDoesForFileNames) {
  const struct {
    std::u16string text;
    std::u16string upper;
  } cases[] = {
      {u"notepad", u"NOTEPAD"},
      {u"\u00e9diteur", u"\u00c9DITEUR"},                            // Latin-1
      {u"\u00ff", u"\u0178"},                                        // y with diaeresis leaves Latin-1
      {u"stra\u00dfe", u"STRA\u00dfE"},                              // sharp s has no one-unit upper case
      {u"\u0142\u00f3d\u017a", u"\u0141\u00d3D\u0179"},              // Polish: Latin Extended-A pairs
      {u"\u03c3\u03bf\u03c6\u03af\u03b1\u03c2", u"\u03a3\u039f\u03a6\u038a\u0391\u03c2"},  // Greek; final sigma stays
      {u"\u0431\u043b\u043e\u043a\u043d\u043e\u0442\u0451", u"\u0411\u041b\u041e\u041a\u041d\u041e\u0422\u0401"},
      {u"\uff4d\uff45\uff4d\uff4f", u"\uff2d\uff25\uff2d\uff2f"},    // full-width letters
      {u"\u30e1\u30e2\u5e33", u"\u30e1\u30e2\u5e33"},                // kana and kanji have no case
      {u"\u0131i\u00b5\u017f\u01c5", u"\u0131I\u00b5\u017f\u01c5"},  // no capital whose lower case differs
      {u"\u1f80", u"\u1f88"},
      {u"\u0130", u"\u0130"},
      {u"a\U0001F600b", u"A\U0001F600B"},                            // a surrogate pair stays
      {std::u16string(1, u'\xd800') + u"x", std::u16string(1, u'\xd800') + u"X"},
      {u"1.2-_[]", u"1.2-_[]"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToFileNameUpper(c.text), c.upper) << Utf16ToUtf8(c.text);
}

TEST(FileNameUpper, IsStableAndAgreesWithAsciiOverEveryUnit) {
  for (unsigned unit = 0; unit <= 0xFFFF; ++unit) {
    const auto c = static_cast<char16_t>(unit);
    const char16_t upper = FileNameUpper(c);
    ASSERT_EQ(FileNameUpper(upper), upper) << std::hex << unit;
    if (unit < 0x80) {
      ASSERT_EQ(upper, AsciiUpper(c)) << std::hex << unit;
    }
    if (unit >= 0xD800 && unit <= 0xDFFF) {
      ASSERT_EQ(upper, c) << std::hex << unit;
    }
  }
}

}  // namespace
}  // namespace quadrelle
