/*
 * Checks how a monitor gets a lasting identity and a name, from the raw EDID bytes up to the
 * finished monitor list. The first tests parse EDID base blocks, the next ones turn display
 * targets into identity texts through DescribeMonitors, and the last ones run EnumerateMonitors
 * over fakes to see each identity reach the right list entry. An identity is built from maker and
 * product, then a serial if there is one, then a connector if twins need it. Where nothing
 * reliable tells a monitor apart, the identity is empty rather than guessed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monitors/edid.h"
#include "monitors/monitor_enumeration.h"
#include "monitors/monitor_identity.h"
#include "platform/posix/iconv_code_page.h"
#include "support/fake_monitor_identities.h"
#include "support/fake_monitor_sources.h"

namespace quadrelle {
namespace {

using testing::EdidBytes;
using testing::TargetWithEdid;

// Makes hand-edited bytes valid again: the last byte of the base block is chosen so that all its
// bytes add up to a multiple of 256. A sum of 511 leaves 255, so the byte becomes 1. The outer
// modulo turns 256 into 0 when the sum is already a multiple. The vector is taken by value, so the
// caller's bytes stay as they were.
std::vector<unsigned char> WithChecksum(std::vector<unsigned char> bytes) {
  unsigned sum = 0;
  // Stops before the last byte, so the old checksum does not count towards the new one.
  for (size_t i = 0; i + 1 < kEdidBlockSize; ++i) sum += bytes[i];
  bytes[127] = static_cast<unsigned char>((256 - sum % 256) % 256);
  return bytes;
}

TEST(EdidTest, TheBaseBlockGivesMakerProductSerialAndName) {
  const auto block = ParseEdidBaseBlock(EdidBytes("DEL", 0xA0B1, 0x01020304, "CFV9N99T0G1L", "DELL U2720Q"));
  ASSERT_TRUE(block);
  // Each letter takes five bits, with A as 1: D, E and L are 4, 5 and 12, and 4 * 1024 + 5 * 32 +
  // 12 is 0x10AC.
  EXPECT_EQ(0x10AC, block->manufacturerId);
  EXPECT_EQ("DEL", ManufacturerLetters(block->manufacturerId));
  EXPECT_EQ(0xA0B1, block->productCode);
  EXPECT_EQ(0x01020304u, block->serialNumber);
  EXPECT_EQ("CFV9N99T0G1L", block->serialText);
  EXPECT_EQ("DELL U2720Q", block->monitorName);
}

TEST(EdidTest, DamagedOrForeignBytesAreNoEdid) {
  std::vector<unsigned char> badHeader = EdidBytes("DEL", 1, 0);
  badHeader[1] = 0x00;
  std::vector<unsigned char> badChecksum = EdidBytes("DEL", 1, 0);
  // One more than the right value spoils the sum; the cast wraps 255 to 0, which is wrong as well.
  badChecksum[127] = static_cast<unsigned char>(badChecksum[127] + 1);
  std::vector<unsigned char> oneShort = EdidBytes("DEL", 1, 0);
  oneShort.pop_back();
  std::vector<unsigned char> tooLong = EdidBytes("DEL", 1, 0);
  tooLong.resize(kMaxEdidSize + 1);
  const struct {
    const char* what;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"nothing", {}},
      {"one byte short", oneShort},
      {"a wrong header", badHeader},
      {"a wrong checksum", badChecksum},
      {"more than 256 blocks", tooLong},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseEdidBaseBlock(c.bytes)) << c.what;
  // Extension blocks after a sound base block are allowed.
  std::vector<unsigned char> extended = EdidBytes("DEL", 1, 0);
  extended.resize(2 * kEdidBlockSize, 0xEE);
  EXPECT_TRUE(ParseEdidBaseBlock(extended));
}

TEST(EdidTest, DescriptorTextsKeepPrintableAsciiAndStopAtTheLineFeed) {
  // The blanks at both ends and the control byte must vanish. The literal is split because \x01C
  // would be read as a single hex escape.
  std::vector<unsigned char> bytes = EdidBytes("GSM", 0x5B08, 0, "  AB\x01" "C  ");
  auto block = ParseEdidBaseBlock(bytes);
  ASSERT_TRUE(block);
  EXPECT_EQ("ABC", block->serialText);
  // A descriptor of only blanks has no text; a timing descriptor is never read as text.
  bytes = EdidBytes("GSM", 0x5B08, 0, "             ");
  block = ParseEdidBaseBlock(bytes);
  ASSERT_TRUE(block);
  EXPECT_EQ("", block->serialText);
  // Turns the descriptor at bytes 54 to 71 into a serial text: two zero bytes mark it as no
  // timing, 0xFF at its fourth byte is the serial tag, and the text fills bytes 59 to 71. Those 13
  // characters leave no room for a line feed, so the text must also end at the descriptor's end.
  bytes[54] = 0;
  bytes[55] = 0;
  bytes[57] = 0xFF;
  for (size_t i = 59; i < 72; ++i) bytes[i] = static_cast<unsigned char>('Z');
  block = ParseEdidBaseBlock(WithChecksum(bytes));
  ASSERT_TRUE(block);
  EXPECT_EQ("ZZZZZZZZZZZZZ", block->serialText) << "the first serial descriptor wins";
}

// The smallest valid code is 0x0421, three times letter 1, and the largest 0x6B5A, three times
// letter 26. One bad letter or a set top bit makes the whole result empty.
TEST(EdidTest, ManufacturerLettersRefuseCodesOutsideTheAlphabet) {
  const struct {
    std::uint16_t id;
    const char* letters;
  } cases[] = {
      {0x10AC, "DEL"}, {0x1E6D, "GSM"}, {0x30AE, "LEN"}, {0x0421, "AAA"}, {0x6B5A, "ZZZ"},
      {0x0000, ""},    {0x0420, ""},    {0x6B5B, ""},    {0x90AC, ""},  // letter 0, letter 27, top bit
  };
  for (const auto& c : cases) EXPECT_EQ(c.letters, ManufacturerLetters(c.id)) << std::hex << c.id;
}

TEST(DescribeMonitorsTest, IdentitiesFromWhatTheSystemAndTheEdidTell) {
  // With no serial text, the serial number stands in as eight hex digits: 0x12AB becomes 000012AB.
  DisplayTarget serialNumberOnly = TargetWithEdid(1, "DEL", 0xA0B1, "", "HDMI1");
  serialNumberOnly.edid = EdidBytes("DEL", 0xA0B1, 0x12AB);
  DisplayTarget unreadableEdid = TargetWithEdid(1, "LEN", 0x40A0, "X", "Internal1");
  unreadableEdid.edid.reset();
  // The EDID names another maker and product than the target's ids do. The ids win, and the serial
  // H4ZR must not end up in the identity.
  DisplayTarget foreignEdid = TargetWithEdid(1, "LEN", 0x40A0, "", "DP1");
  foreignEdid.edid = EdidBytes("SAM", 0x0F00, 0, "H4ZR");
  DisplayTarget nothingKnown;
  nothingKnown.deviceName = u"\\\\.\\DISPLAY1";
  // Flipping the lowest checksum bit puts the sum off by one, so the EDID is refused; with the ids
  // invalid too, no source is left.
  DisplayTarget damagedEdidWithoutIds = TargetWithEdid(1, "DEL", 1, "S", "DP1");
  damagedEdidWithoutIds.edidIdsValid = false;
  (*damagedEdidWithoutIds.edid)[127] ^= 1;
  // 0xAC10 is 0x10AC with its two bytes swapped. It must still count as the EDID's maker, or the
  // serial would be dropped.
  DisplayTarget idsInTheOtherByteOrder = TargetWithEdid(1, "DEL", 0xA0B1, "CFV9", "DP1");
  idsInTheOtherByteOrder.edidManufacturerId = 0xAC10;
  // Here the EDID is sound, so maker and product are taken from it instead of the ids.
  DisplayTarget edidWithoutIds = TargetWithEdid(1, "DEL", 1, "S", "DP1");
  edidWithoutIds.edidIdsValid = false;
  const struct {
    const char* what;
    DisplayTarget target;
    std::string identity;
  } cases[] = {
      {"serial text", TargetWithEdid(1, "DEL", 0xA0B1, "CFV9N99T0G1L", "DP1"), "DELA0B1-CFV9N99T0G1L"},
      {"serial number", serialNumberOnly, "DELA0B1-000012AB"},
      {"no serial", TargetWithEdid(1, "GSM", 0x5B08, "", "HDMI1"), "GSM5B08"},
      {"serial with separators", TargetWithEdid(1, "DEL", 1, "A-B@C%+ d", "DP1"), "DEL0001-A%2DB%40C%25%2B%20d"},
      {"EDID unreadable: the ids alone", unreadableEdid, "LEN40A0"},
      {"EDID of another monitor: the ids alone", foreignEdid, "LEN40A0"},
      {"EDID without ids", edidWithoutIds, "DEL0001-S"},
      {"the maker's id in the other byte order", idsInTheOtherByteOrder, "DELA0B1-CFV9"},
      {"damaged EDID and no ids", damagedEdidWithoutIds, ""},
      {"nothing known (remote session, Wine)", nothingKnown, ""},
  };
  // Each target is described alone, so no twin can add a connector. The characters that separate
  // parts of an identity, such as - and @, appear escaped inside a serial, which keeps the parts
  // distinct.
  for (const auto& c : cases) {
    const auto described = DescribeMonitors({c.target});
    ASSERT_EQ(1u, described.size());
    EXPECT_EQ(c.identity, described[0].identity) << c.what;
    EXPECT_TRUE(described[0].identity.empty() || IsWellFormedIdentity(described[0].identity)) << c.what;
  }
}

TEST(DescribeMonitorsTest, TwinsWithoutSerialAreToldApartByTheirConnectorOnly) {
  const auto twins = DescribeMonitors({TargetWithEdid(1, "GSM", 0x5B08, "", "HDMI1"),
                                       TargetWithEdid(2, "GSM", 0x5B08, "", "DP1"),
                                       TargetWithEdid(3, "DEL", 0xA0B1, "", "DP2")});
  EXPECT_EQ("GSM5B08@HDMI1", twins[0].identity);
  EXPECT_EQ("GSM5B08@DP1", twins[1].identity);
  EXPECT_EQ("DELA0B1", twins[2].identity) << "a monitor without a twin keeps no connector";

  // Twins on the same connector cannot be told apart, so both lose their identity instead of
  // sharing one. A twin without a connector loses only its own.
  const auto sameConnector = DescribeMonitors({TargetWithEdid(1, "GSM", 0x5B08, "", "HDMI1"),
                                               TargetWithEdid(2, "GSM", 0x5B08, "", "HDMI1")});
  EXPECT_EQ("", sameConnector[0].identity);
  EXPECT_EQ("", sameConnector[1].identity);
  const auto noConnector =
      DescribeMonitors({TargetWithEdid(1, "GSM", 0x5B08, "", ""), TargetWithEdid(2, "GSM", 0x5B08, "", "DP1")});
  EXPECT_EQ("", noConnector[0].identity);
  EXPECT_EQ("GSM5B08@DP1", noConnector[1].identity);
}

TEST(DescribeMonitorsTest, TheNameIsTheSystemsElseTheEdids) {
  // The system's name is passed as the last argument; the second target has none, so the name from
  // its EDID is used.
  DisplayTarget named = TargetWithEdid(1, "DEL", 0xA0B1, "", "DP1", u"DELL U2720Q");
  DisplayTarget unnamed = TargetWithEdid(2, "DEL", 0xA0B2, "", "DP1");
  unnamed.edid = EdidBytes("DEL", 0xA0B2, 0, "", "DELL P2419H");
  const auto described = DescribeMonitors({named, unnamed});
  EXPECT_EQ(u"DELL U2720Q", described[0].friendlyName);
  EXPECT_EQ(u"DELL P2419H", described[1].friendlyName);
}

// Both ends of the length range are covered: exactly kMaxIdentityLength characters pass and one
// more fails. Blanks, =, ], + and bytes outside ASCII are refused.
TEST(IdentityTextTest, OnlyWhatDescribeMonitorsCanMakeIsAnIdentity) {
  const struct {
    std::string text;
    bool wellFormed;
  } cases[] = {
      {"DELA0B1-CFV9N99T0G1L", true}, {"GSM5B08@HDMI1", true}, {"#8000A0B1", true}, {"A%20B", true},
      {"", false}, {"DEL A0B1", false}, {"DEL=1", false}, {"DEL]x", false}, {"DEL+LEN", false},
      {std::string(kMaxIdentityLength, 'A'), true}, {std::string(kMaxIdentityLength + 1, 'A'), false},
      {"DEL\xC3\xA9", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.wellFormed, IsWellFormedIdentity(c.text)) << c.text;
}

// Members are initialized in the order of their declaration, so info must stay below the four
// objects it is built from. The monitors are added after info exists and are still seen by it.
class IdentifiedEnumerationTest : public ::testing::Test {
 protected:
  IdentifiedEnumerationTest() {
    library.available = false;
    system.AddMonitor(0, 0, 1920, 1080, u"\\\\.\\DISPLAY1");
    system.AddMonitor(1920, 0, 2560, 1440, u"\\\\.\\DISPLAY2");
  }

  testing::FakeSystemMonitorSource system;
  testing::FakeMonitorInfoLibrary library;
  testing::FakeMonitorIdentities identities;
  IconvCodePage codePage{1252};
  DisplayInformation info{system, library, codePage, identities};
  MonitorList list;
  int count = 0;
};

TEST_F(IdentifiedEnumerationTest, EachDisplayGetsItsOwnTargetsIdentityWhateverTheOrder) {
  // The targets come in another order than the monitors, one device name is in lower case and
  // DISPLAY7 has no monitor. Matching must therefore go by name, ignoring case, and not by
  // position.
  DisplayTarget lowerCase = TargetWithEdid(1, "LEN", 0x40A0, "", "Internal1", u"Built-in");
  lowerCase.deviceName = u"\\\\.\\display1";
  identities.targets = {TargetWithEdid(2, "DEL", 0xA0B1, "SN1", "DP1", u"DELL U2720Q"), lowerCase,
                        TargetWithEdid(7, "SAM", 1, "", "HDMI1")};
  ASSERT_EQ(kMonitorStatusOk, EnumerateMonitors(count, info, list));
  ASSERT_EQ(2u, list.Size());
  EXPECT_EQ("LEN40A0", list[0].identity);
  EXPECT_EQ(u"Built-in", list[0].friendlyName);
  EXPECT_EQ("DELA0B1-SN1", list[1].identity);
  EXPECT_EQ(u"DELL U2720Q", list[1].friendlyName);

  // Removes the targets of DISPLAY7 and DISPLAY1. The list is filled a second time, so this also
  // shows that the earlier identity of the first display does not linger.
  identities.targets.pop_back();
  identities.targets.pop_back();
  ASSERT_EQ(kMonitorStatusOk, EnumerateMonitors(count, info, list));
  EXPECT_EQ("", list[0].identity) << "a display no target names has no identity";
  EXPECT_EQ("DELA0B1-SN1", list[1].identity);
}

TEST_F(IdentifiedEnumerationTest, ARemoteSessionAsksForNoIdentity) {
  system.remoteSession = true;
  // This target would fit DISPLAY1, so the empty identity below can only come from not asking.
  identities.targets = {TargetWithEdid(1, "DEL", 0xA0B1, "SN1", "DP1")};
  ASSERT_EQ(kMonitorStatusOk, EnumerateMonitors(count, info, list));
  EXPECT_EQ(0, identities.calls);
  EXPECT_EQ("", list[0].identity);
}

}  // namespace
}  // namespace quadrelle
