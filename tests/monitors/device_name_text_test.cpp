#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "monitors/device_name_text.h"
#include "platform/posix/iconv_code_page.h"

namespace quadrelle {
namespace {

struct DeviceNameCase {
  const char* name;
  int codePage;
  std::u16string wide;
  std::string expected;
};

void PrintTo(const DeviceNameCase& c, std::ostream* out) { *out << c.name; }

class DeviceNameTextTest : public ::testing::TestWithParam<DeviceNameCase> {};

TEST_P(DeviceNameTextTest, ConvertsToTheCodePageAndCutsToThirtyOneBytes) {
  const IconvCodePage codePage(GetParam().codePage);
  const std::string text = DeviceNameText(GetParam().wide, codePage);
  EXPECT_EQ(text, GetParam().expected);
  EXPECT_LE(text.size(), kMaxDeviceNameBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DeviceNameTextTest,
    ::testing::Values(
        DeviceNameCase{"Plain", 1252, u"\\\\.\\DISPLAY1", R"(\\.\DISPLAY1)"},
        DeviceNameCase{"EndsAtTheFirstZero", 1252, std::u16string(u"\\\\.\\DISPLAY2\0junk", 17), R"(\\.\DISPLAY2)"},
        DeviceNameCase{"ThirtyOneFit", 1252, std::u16string(31, u'D'), std::string(31, 'D')},
        DeviceNameCase{"ThirtyTwoAreCut", 1252, std::u16string(32, u'D'), std::string(31, 'D')},
        DeviceNameCase{"LatinLetterInItsCodePage", 1252, u"\u00C9cran", "\xC9" "cran"},
        DeviceNameCase{"NoFormInTheCodePage", 1252, u"\u65E5\\DISPLAY3", R"(?\DISPLAY3)"},
        DeviceNameCase{"CharacterOutsideTheBasicPlane", 1252, u"\U0001F5A5" "1", "?1"},
        DeviceNameCase{"UnpairedSurrogate", 1252, u"A\xD800" "B", "A?B"},
        // 30 single bytes and one double-byte character: the character does not fit whole.
        DeviceNameCase{"DoubleByteCharacterIsNotSplit", 932, std::u16string(30, u'D') + u"\u65E5",
                       std::string(30, 'D')},
        DeviceNameCase{"DoubleByteCharacterThatFits", 932, std::u16string(29, u'D') + u"\u65E5",
                       std::string(29, 'D') + "\x93\xFA"}),
    [](const ::testing::TestParamInfo<DeviceNameCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quadrelle
