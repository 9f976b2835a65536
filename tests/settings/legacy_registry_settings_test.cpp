/*
 * Checks the functions that read settings from the registry key of an earlier version and the one
 * that deletes this key. They run against a fake registry in memory that records reads and
 * deletions in order and can be told to fail. The readers are tried with present, missing and
 * malformed values. The removal tests then compare which keys are left, above all whether the
 * maker key above the product's own key may go too.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "settings/legacy_registry_settings.h"
#include "settings/legacy_registry_values.h"
#include "support/fake_legacy_registry.h"

namespace quadrelle {
namespace {

using testing::FakeLegacyRegistry;
using Deletion = std::pair<std::u16string, std::u16string>;

const std::u16string kLegacy = u"Software\\Ombrel\\Quadrelle";

TEST(LegacyRegistryReadersTest, ReadTheValuesAnEarlierVersionStored) {
  FakeLegacyRegistry registry;
  registry.SetDword(kLegacy + u"\\Monitor\\2", u"SetPattern", 9);
  // A DWORD is unsigned in the registry but read as a signed 32-bit number, so 0xFFFFFFFF comes
  // back as -1.
  registry.SetDword(kLegacy + u"\\Monitor\\1", u"SetPattern", 0xFFFFFFFFu);
  registry.SetString(kLegacy + u"\\Pattern\\8", u"PatternData", u"(1/2,0,1/2,1)");
  registry.SetString(kLegacy + u"\\Pattern\\8", u"PatternName", u"Halves");

  EXPECT_EQ(ReadLegacySetPattern(registry, 2), 9);
  EXPECT_EQ(ReadLegacySetPattern(registry, 1), -1);
  EXPECT_EQ(ReadLegacyPatternData(registry, 8), u"(1/2,0,1/2,1)");
  EXPECT_EQ(ReadLegacyPatternName(registry, 8), u"Halves");
  // Names of keys and values compare without regard to case, as in the registry.
  FakeLegacyRegistry otherCase;
  otherCase.SetDword(u"SOFTWARE\\OMBREL\\QUADRELLE\\MONITOR\\3", u"setpattern", 4);
  EXPECT_EQ(ReadLegacySetPattern(otherCase, 3), 4);
}

TEST(LegacyRegistryReadersTest, MissingOrUnreadableValuesGiveTheDefaults) {
  FakeLegacyRegistry registry;
  registry.AddKey(kLegacy + u"\\Monitor\\1");                                   // key without value
  // The length is given so that the terminating NUL is part of the stored bytes. Text "5" is not
  // converted to a number; the wrong type gives the default 0.
  registry.SetRawValue(kLegacy + u"\\Monitor\\2", u"SetPattern", kRegistryTypeString, std::string("5\0", 2));
  // Marked as a DWORD but 8 bytes long instead of 4. Taking just the first four would give
  // 0x01010101, so the size has to be checked as well as the type.
  registry.SetRawValue(kLegacy + u"\\Monitor\\3", u"SetPattern", kRegistryTypeDword, std::string(8, '\1'));
  registry.SetDword(kLegacy + u"\\Pattern\\9", u"PatternData", 7);               // a number where text belongs
  // Text of 3000 characters is too long for the reader, which then returns an empty name and not a
  // shortened one.
  registry.SetString(kLegacy + u"\\Pattern\\10", u"PatternName", std::u16string(3000, u'n'));

  EXPECT_EQ(ReadLegacySetPattern(registry, 1), 0);
  EXPECT_EQ(ReadLegacySetPattern(registry, 2), 0);
  EXPECT_EQ(ReadLegacySetPattern(registry, 3), 0);
  EXPECT_EQ(ReadLegacySetPattern(registry, 4), 0);  // no key at all
  EXPECT_EQ(ReadLegacyPatternData(registry, 9), u"");
  EXPECT_EQ(ReadLegacyPatternName(registry, 9), u"");
  EXPECT_EQ(ReadLegacyPatternName(registry, 10), u"");
  EXPECT_EQ(ReadLegacyPatternData(registry, 12), u"");
}

TEST(LegacyRegistryReadersTest, TheReadersAskForTheirOwnKeys) {
  FakeLegacyRegistry registry;
  ReadLegacySetPattern(registry, 12);
  ReadLegacyPatternData(registry, 11);
  ReadLegacyPatternName(registry, 8);
  ReadLegacyOptionNumber(registry, u"IsShowMessage");
  // The pairs hold key path and value name here. Reads are recorded even though the registry is
  // empty, and comparing the whole list also shows that each reader asks once and for nothing
  // else.
  EXPECT_EQ(registry.reads, (std::vector<Deletion>{{kLegacy + u"\\Monitor\\12", u"SetPattern"},
                                                   {kLegacy + u"\\Pattern\\11", u"PatternData"},
                                                   {kLegacy + u"\\Pattern\\8", u"PatternName"},
                                                   {kLegacy + u"\\Option", u"IsShowMessage"}}));
}

TEST(LegacyRegistryReadersTest, OptionValuesAsStoredSignedAndOfTheirOwnType) {
  struct Case {
    // No number means that the Option key exists but lacks the value. The option readers return
    // nullopt for that, so callers can tell it from a stored 0, which ReadLegacySetPattern cannot.
    std::optional<std::uint32_t> stored;
    std::optional<int> expected;
  };
  for (const Case& c : {Case{1u, 1}, Case{0u, 0}, Case{2u, 2}, Case{0xFFFFFFFFu, -1}, Case{std::nullopt, std::nullopt}}) {
    FakeLegacyRegistry registry;
    registry.AddKey(kLegacy + u"\\Option");
    if (c.stored) registry.SetDword(kLegacy + u"\\Option", u"IsShowMessage", *c.stored);
    // In the failure message a missing value prints as -1, while the stored 0xFFFFFFFF prints as
    // 4294967295, so the two cases stay distinct.
    EXPECT_EQ(ReadLegacyOptionNumber(registry, u"IsShowMessage"), c.expected)
        << (c.stored ? static_cast<long long>(*c.stored) : -1);
    EXPECT_EQ(ReadLegacyOptionText(registry, u"IsShowMessage"), std::nullopt);
  }
  FakeLegacyRegistry asText;
  asText.SetString(kLegacy + u"\\Option", u"IsShowMessage", u"1");
  // Neither reader converts: text "1" is no number, just as a stored number is no text in the loop
  // above.
  EXPECT_EQ(ReadLegacyOptionNumber(asText, u"IsShowMessage"), std::nullopt);
  EXPECT_EQ(ReadLegacyOptionText(asText, u"IsShowMessage"), std::optional<std::u16string>(u"1"));
}

// The registry of a user who ran the earlier version: its settings and a value of the maker key.
FakeLegacyRegistry EarlierVersionRegistry() {
  FakeLegacyRegistry registry;
  registry.SetDword(kLegacy + u"\\Monitor\\1", u"SetPattern", 8);
  registry.SetString(kLegacy + u"\\Pattern\\8", u"PatternData", u"(1/2,0,1/2,1)");
  registry.SetDword(kLegacy + u"\\Option", u"IsShowMessage", 1);
  registry.SetString(u"Software\\Ombrel", u"InstallPath", u"C:\\Ombrel");
  // Lies outside the maker key and has to survive every removal.
  registry.SetString(u"Software\\Other Vendor\\Tool", u"Path", u"x");
  return registry;
}

TEST(RemoveLegacyRegistryKeyTest, WithoutTheKeyNothingChanges) {
  struct Case {
    const char* name;
    // Each case holds its own copy, which the removal may change; the loop therefore takes the
    // cases by non-const reference.
    FakeLegacyRegistry registry;
  };
  FakeLegacyRegistry makerOnly;
  makerOnly.SetString(u"Software\\Ombrel", u"InstallPath", u"C:\\Ombrel");
  FakeLegacyRegistry otherProduct;
  otherProduct.AddKey(u"Software\\Ombrel\\Parqueta");
  FakeLegacyRegistry nothing;
  nothing.AddKey(u"Software\\Other Vendor");
  for (Case& c : std::vector<Case>{{"maker key with a value only", makerOnly},
                                   {"maker key with another product", otherProduct},
                                   {"no maker key", nothing}}) {
    const FakeLegacyRegistry::Keys before = c.registry.AllKeys();
    // False means that nothing was removed. The maker key stays even when it has no subkeys, since
    // it is considered only after the product's key was deleted.
    EXPECT_FALSE(RemoveLegacyRegistryKey(c.registry)) << c.name;
    EXPECT_EQ(c.registry.AllKeys(), before) << c.name;
  }
}

TEST(RemoveLegacyRegistryKeyTest, RemovesTheMakerKeyWhenNothingElseIsBelowIt) {
  FakeLegacyRegistry registry = EarlierVersionRegistry();

  EXPECT_TRUE(RemoveLegacyRegistryKey(registry));
  EXPECT_FALSE(registry.HasKey(kLegacy));
  EXPECT_FALSE(registry.HasKey(kLegacy + u"\\Monitor\\1"));
  EXPECT_FALSE(registry.HasKey(u"Software\\Ombrel"));  // its own value does not keep it
  EXPECT_TRUE(registry.HasKey(u"Software"));
  EXPECT_TRUE(registry.HasKey(u"Software\\Other Vendor\\Tool"));
  // Here the pairs hold the parent key and the name of the subkey deleted from it. One deletion
  // takes Quadrelle with everything below it, and the maker key follows only afterwards, once it
  // has no subkeys left.
  EXPECT_EQ(registry.deletions, (std::vector<Deletion>{{u"Software\\Ombrel", u"Quadrelle"}, {u"Software", u"Ombrel"}}));
}

TEST(RemoveLegacyRegistryKeyTest, KeepsTheMakerKeyWhileAnotherProductLivesThere) {
  FakeLegacyRegistry registry = EarlierVersionRegistry();
  // A single subkey of another product is enough to keep the maker key. The result is still true,
  // because it reports the removal of the product's own key.
  registry.SetDword(u"Software\\Ombrel\\Parqueta\\Option", u"IsShowMessage", 0);

  EXPECT_TRUE(RemoveLegacyRegistryKey(registry));
  EXPECT_FALSE(registry.HasKey(kLegacy));
  EXPECT_TRUE(registry.HasKey(u"Software\\Ombrel"));
  EXPECT_TRUE(registry.HasKey(u"Software\\Ombrel\\Parqueta\\Option"));
  EXPECT_EQ(registry.deletions, (std::vector<Deletion>{{u"Software\\Ombrel", u"Quadrelle"}}));
}

TEST(RemoveLegacyRegistryKeyTest, KeepsTheMakerKeyWhenItsSubkeysCannotBeListed) {
  FakeLegacyRegistry registry = EarlierVersionRegistry();
  // When the list of subkeys cannot be had, the maker key must not be taken for empty, or another
  // product's settings could be deleted with it.
  registry.subkeyQueriesFail = true;

  EXPECT_TRUE(RemoveLegacyRegistryKey(registry));
  EXPECT_FALSE(registry.HasKey(kLegacy));
  EXPECT_TRUE(registry.HasKey(u"Software\\Ombrel"));
}

TEST(RemoveLegacyRegistryKeyTest, AFailedDeletionReportsFalseAndTouchesNothingElse) {
  FakeLegacyRegistry registry = EarlierVersionRegistry();
  registry.deletionsFail = true;
  const FakeLegacyRegistry::Keys before = registry.AllKeys();

  EXPECT_FALSE(RemoveLegacyRegistryKey(registry));
  EXPECT_EQ(registry.AllKeys(), before);
  // The failed attempt is recorded too, so a count of one shows that the maker key was not tried
  // after it.
  EXPECT_EQ(registry.deletions.size(), 1u);
}

TEST(RemoveLegacyRegistryKeyTest, ASecondRunFindsNothingToRemove) {
  FakeLegacyRegistry registry = EarlierVersionRegistry();
  ASSERT_TRUE(RemoveLegacyRegistryKey(registry));
  // The second call returns false because the key is gone, not because a deletion failed; reading
  // afterwards gives the default 0.
  EXPECT_FALSE(RemoveLegacyRegistryKey(registry));
  EXPECT_EQ(ReadLegacySetPattern(registry, 1), 0);
}

}  // namespace
}  // namespace quadrelle
