/*
 * Takes each row of kOptionTable through the ways its value travels: the default of a new state, a
 * full save, a load from the file and a load from the earlier version's registry.
 * SetOptionFromText and OptionText convert between a RunningState and an option's text, so one
 * loop can cover flags, numbers and texts alike. OtherValue gives each row something other than
 * its default, which shows that a value was really written or read.
 */
#include "settings/option_table.h"

#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "settings/configuration_loader.h"
#include "settings/ini_integer.h"
#include "settings/save_all.h"
#include "settings/sequence_fixture.h"

namespace quadrelle {
namespace {

using testing::IniText;

std::string Name(const OptionRow& option) { return Utf16ToUtf8(std::u16string(option.key)); }

// The field is a variant of pointers to members of RunningState; the alternative it holds tells
// the option's kind.
bool IsFlag(const OptionRow& option) { return std::holds_alternative<bool RunningState::*>(option.field); }

// A value of the option other than its default, as the file holds it.
std::u16string OtherValue(const OptionRow& option) {
  if (IsFlag(option)) return option.defaultText == u"0" ? u"1" : u"0";
  if (IsTextOption(option)) return std::u16string(option.defaultText) + u"Win+Ctrl+Alt+1 x";
  // A default of "10" gives "17". The sum is made in long long, so a large default does not
  // overflow.
  return DecimalText(static_cast<long long>(ProfileInteger(option.defaultText)) + 7);
}

class OptionTable : public ::testing::Test, public testing::SequenceFixture {
 protected:
  RunningState Loaded() const {
    // Loads into a new state, so an option that the file does not give shows its default and
    // nothing from an earlier load.
    RunningState loaded;
    ConfigurationLoader(store, registry).LoadOptions(loaded);
    return loaded;
  }
};

TEST_F(OptionTable, EachRowHasItsOwnKeyAndTheDefaultOfAFreshState) {
  std::set<std::pair<std::u16string_view, std::u16string_view>> keys;
  for (const OptionRow& option : kOptionTable) {
    EXPECT_FALSE(option.section.empty() || option.key.empty());
    // insert reports false for a pair of section and key that is already in the set.
    EXPECT_TRUE(keys.insert({option.section, option.key}).second) << Name(option) << " has two rows";
    // The default stands both in the table and in RunningState's initial values; this keeps the
    // two equal.
    EXPECT_EQ(OptionText(RunningState{}, option), option.defaultText) << Name(option);
  }
}

TEST_F(OptionTable, WhatAFullSaveWritesLoadsBackTheSame) {
  for (const OptionRow& option : kOptionTable) {
    // Emptied for each row, so that a value saved for another row cannot satisfy the checks.
    WriteRaw(store.activeFile, "");
    RunningState changed;
    SetOptionFromText(changed, option, OtherValue(option));
    ASSERT_TRUE(SaveAllSettings(changed, store, registrations)) << Name(option);
    EXPECT_EQ(Value(store.activeFile, option.section, option.key), OtherValue(option)) << Name(option);
    EXPECT_EQ(OptionText(Loaded(), option), OtherValue(option)) << Name(option);
  }
}

TEST_F(OptionTable, AFullSaveOfDefaultsLeavesTheHandSetOnesAsTheFileHasThem) {
  // All keys go under this one section, so an UnlessDefault row with another section would not
  // find its value in the check below.
  std::string text = "[Option]\r\n";
  for (const OptionRow& option : kOptionTable) {
    text += Utf16ToUtf8(std::u16string(option.key)) + "=" + Utf16ToUtf8(OtherValue(option)) + "\r\n";
  }
  WriteRaw(store.activeFile, text);
  ASSERT_TRUE(SaveAllSettings(RunningState{}, store, registrations));
  for (const OptionRow& option : kOptionTable) {
    // Such a row is not written while it has its default, so the file's own value stays; the other
    // rows are overwritten with theirs.
    const bool kept = option.saving == OptionSaving::UnlessDefault;
    EXPECT_EQ(Value(store.activeFile, option.section, option.key), kept ? OtherValue(option) : option.defaultText)
        << Name(option);
  }
}

TEST_F(OptionTable, MissingEmptyOrDamagedValuesLoadAsTheirDefault) {
  // An empty value is a value of a text; a flag or a number reads it as missing.
  std::string emptyValues = "[Option]\r\n";
  for (const OptionRow& option : kOptionTable) {
    if (!IsTextOption(option)) emptyValues += Name(option) + "=\r\n";
  }
  for (const std::string& contents : {std::string(), std::string("[Option]\r\n"), emptyValues}) {
    WriteRaw(store.activeFile, contents);
    const RunningState loaded = Loaded();
    for (const OptionRow& option : kOptionTable) {
      EXPECT_EQ(OptionText(loaded, option), option.defaultText) << Name(option) << " in \"" << contents << "\"";
    }
  }
  // A flag takes the file's integer: words are 0, numbers other than 0 set it.
  WriteRaw(store.activeFile, IniText({"[Option]", "IsHideMessage=yes", "ResetOnMonitorLost=0x10"}));
  EXPECT_FALSE(Loaded().hideHintMessage);
  // Shows that hexadecimal is read: 0x10 is 16, whereas a decimal reading would stop at the x with
  // 0.
  EXPECT_TRUE(Loaded().resetOnMonitorLost);
}

TEST_F(OptionTable, TheEarlierVersionsRegistryGivesItsOwnOptionsOnly) {
  // No configuration file at all: the registry is the source.
  struct Case {
    std::optional<std::uint32_t> stored;
    const char16_t* flagText;  // what a flag reads as
  };
  // In the registry only 1 sets a flag: 2 and 0xFFFFFFFF read as 0, although a nonzero integer in
  // the file sets it.
  for (const Case& c : {Case{1u, u"1"}, Case{0u, u"0"}, Case{2u, u"0"}, Case{0xFFFFFFFFu, u"0"}}) {
    for (const OptionRow& option : kOptionTable) {
      testing::FakeLegacyRegistry older;
      // A row without a registry name still gets an entry, under its key, to show that the loader
      // ignores it and keeps the default.
      const std::u16string valueName = option.registryValue.empty() ? std::u16string(option.key)
                                                                      : std::u16string(option.registryValue);
      if (IsTextOption(option)) {
        older.SetString(kLegacyKey + u"\\Option", valueName, u"Win+1");
      } else {
        older.SetDword(kLegacyKey + u"\\Option", valueName, *c.stored);
      }
      RunningState loaded;
      ConfigurationLoader(store, older).LoadOption(loaded, option);
      // A number is taken as signed, so 0xFFFFFFFF is expected as -1.
      std::u16string expected = IsFlag(option) ? c.flagText
                                : IsTextOption(option) ? u"Win+1"
                                                       : DecimalText(static_cast<int>(*c.stored));
      if (option.registryValue.empty()) expected = option.defaultText;
      EXPECT_EQ(OptionText(loaded, option), expected) << Name(option) << " from " << *c.stored;
    }
  }
}

}  // namespace
}  // namespace quadrelle
