/*
 * Checks the two decoders that turn a registry value's type and raw bytes into a number or a
 * UTF-16 text, or into nullopt when they refuse the input. Each table row holds one input with its
 * expected result, and the parameterized test runs once per row under the row's name. Bytes and
 * Utf16Bytes build the inputs, so that zeros, odd lengths and missing terminators can be written
 * exactly.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "settings/legacy_registry_values.h"

namespace quadrelle {
namespace {

// Takes int because a value such as 0xFF in a braced list of char would be a narrowing error where
// char is signed.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// UTF-16LE bytes of the text, without a terminating zero.
std::string Utf16Bytes(const std::u16string& text) {
  std::string bytes;
  for (char16_t unit : text) {
    // Low byte first: U+30D1 becomes D1 30.
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

struct DwordCase {
  // Becomes part of the test's name, so it has to be unique within its table and made of letters
  // and digits.
  const char* name;
  std::uint32_t type;
  std::string bytes;
  std::optional<std::uint32_t> expected;
};

void PrintTo(const DwordCase& c, std::ostream* out) { *out << c.name; }

class DecodeDwordTest : public ::testing::TestWithParam<DwordCase> {};

TEST_P(DecodeDwordTest, TakesExactlyFourLittleEndianBytesOfADword) {
  EXPECT_EQ(DecodeLegacyRegistryDword(GetParam().type, GetParam().bytes), GetParam().expected);
}

// Lengths 0, 3 and 8 are refused; the eight-byte row gives nullopt although its first four bytes
// alone would read as 1. The last two rows hold four good bytes, so there only the type can be the
// reason.
INSTANTIATE_TEST_SUITE_P(
    Values, DecodeDwordTest,
    ::testing::Values(DwordCase{"One", kRegistryTypeDword, Bytes({1, 0, 0, 0}), 1u},
                      DwordCase{"LittleEndian", kRegistryTypeDword, Bytes({0x78, 0x56, 0x34, 0x12}), 0x12345678u},
                      DwordCase{"AllBits", kRegistryTypeDword, Bytes({0xFF, 0xFF, 0xFF, 0xFF}), 0xFFFFFFFFu},
                      DwordCase{"Empty", kRegistryTypeDword, "", std::nullopt},
                      DwordCase{"TooShort", kRegistryTypeDword, Bytes({1, 0, 0}), std::nullopt},
                      DwordCase{"TooLong", kRegistryTypeDword, Bytes({1, 0, 0, 0, 0, 0, 0, 0}), std::nullopt},
                      DwordCase{"StringType", kRegistryTypeString, Bytes({'1', 0, 0, 0}), std::nullopt},
                      DwordCase{"BinaryType", 3, Bytes({1, 0, 0, 0}), std::nullopt}),
    [](const ::testing::TestParamInfo<DwordCase>& param) { return std::string(param.param.name); });

struct StringCase {
  const char* name;
  std::uint32_t type;
  std::string bytes;
  std::optional<std::u16string> expected;
};

void PrintTo(const StringCase& c, std::ostream* out) { *out << c.name; }

class DecodeStringTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(DecodeStringTest, EndsSafelyWithinTheReadBuffer) {
  EXPECT_EQ(DecodeLegacyRegistryString(GetParam().type, GetParam().bytes), GetParam().expected);
}

// Made from the limit itself, so the boundary rows move with it: this text plus a zero decodes
// whole, one more unit in place of the zero is dropped, and two more units give nullopt.
const std::u16string kLongest(kLegacyStringMaxLength, u'x');

// No bytes at all are an empty text here, whereas the DWORD decoder refuses them.
INSTANTIATE_TEST_SUITE_P(
    Values, DecodeStringTest,
    ::testing::Values(
        StringCase{"Terminated", kRegistryTypeString, Utf16Bytes(u"(0,1/2,1,1/2)") + Bytes({0, 0}), u"(0,1/2,1,1/2)"},
        StringCase{"Unterminated", kRegistryTypeString, Utf16Bytes(u"Mine"), u"Mine"},
        StringCase{"EmbeddedZeroEndsIt", kRegistryTypeString, Utf16Bytes(u"ab") + Bytes({0, 0}) + Utf16Bytes(u"cd"), u"ab"},
        StringCase{"OddLastByteDropped", kRegistryTypeString, Utf16Bytes(u"ab") + Bytes({'c'}), u"ab"},
        StringCase{"NonAscii", kRegistryTypeString, Utf16Bytes(u"\u30D1\u30BF\u30FC\u30F3") + Bytes({0, 0}),
                   u"\u30D1\u30BF\u30FC\u30F3"},
        StringCase{"Empty", kRegistryTypeString, "", u""},
        StringCase{"LongestWithZero", kRegistryTypeString, Utf16Bytes(kLongest) + Bytes({0, 0}), kLongest},
        // A full buffer without a zero: the last unit gives way to the terminator.
        StringCase{"FullBufferWithoutZero", kRegistryTypeString, Utf16Bytes(kLongest + u"y"), kLongest},
        StringCase{"LargerThanTheBuffer", kRegistryTypeString, Utf16Bytes(kLongest + u"yz"), std::nullopt},
        StringCase{"DwordType", kRegistryTypeDword, Utf16Bytes(u"ab"), std::nullopt},
        StringCase{"ExpandableStringType", 2, Utf16Bytes(u"%TEMP%") + Bytes({0, 0}), std::nullopt}),
    [](const ::testing::TestParamInfo<StringCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quadrelle
