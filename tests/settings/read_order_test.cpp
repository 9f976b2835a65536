#include <gtest/gtest.h>

#include "settings/sequence_fixture.h"
#include "settings/configuration_loader.h"
#include "settings/registered_software_loader.h"

namespace quadrelle {
namespace {

using testing::IniText;

enum Source { kActive = 1, kOther = 2, kLegacy = 4, kRegistry = 8 };

struct ReadOrderCase {
  const char* title;
  bool remoteSession;
  int existing;  // the sources present, a set of Source bits
  const char16_t* expectedName;
  int expectedPosition;
  bool expectedHide;
};

// Each source holds its own values: pattern 8 named after the source, monitor 1 on a pattern of
// its own, and a hint setting that differs from its neighbours'.
class ReadOrder : public ::testing::TestWithParam<ReadOrderCase>, public testing::SequenceFixture {
 protected:
  void WriteSource(const std::u16string& file, const char* name, int setPattern, int hide) {
    const std::string text = IniText({"[Monitor1]", ("SetPattern=" + std::to_string(setPattern)).c_str(), "[Pattern8]",
                                      "PatternData=(0.25,0.00,0.25,1.00)", (std::string("PatternName=") + name).c_str(),
                                      "[Option]", ("IsHideMessage=" + std::to_string(hide)).c_str()});
    WriteRaw(file, text);
  }
};

TEST_P(ReadOrder, TakesEveryValueFromTheFirstSourceThatExists) {
  const ReadOrderCase& c = GetParam();
  const std::u16string& own = c.remoteSession ? store.remoteFile : store.localFile;
  const std::u16string& other = c.remoteSession ? store.localFile : store.remoteFile;
  store.activeFile = own;
  dialog.isRemoteSession = c.remoteSession;
  if (c.existing & kActive) WriteSource(own, "Active", 1, 1);
  if (c.existing & kOther) WriteSource(other, "Other", 2, 0);
  if (c.existing & kLegacy) WriteSource(store.legacyFile, "Legacy", 3, 1);
  if (c.existing & kRegistry) {
    registry.SetDword(kLegacyKey + u"\\Monitor\\1", u"SetPattern", 4);
    registry.SetString(kLegacyKey + u"\\Pattern\\8", u"PatternData", u"(0.25,0.00,0.25,1.00)");
    registry.SetString(kLegacyKey + u"\\Pattern\\8", u"PatternName", u"Registry");
    registry.SetDword(kLegacyKey + u"\\Option", u"IsShowMessage", 0);
  }
  SetMonitors({1});
  dialog.monitorCount = 1;
  dialog.monitorSlots[0].deviceName = "\\\\.\\DISPLAY1";

  const ConfigurationLoader loader(store, registry);
  loader.LoadPatternList(dialog, {u"Pattern", u"None"});
  loader.LoadAppliedPatterns(dialog);
  loader.LoadOptions(dialog);

  if (c.expectedName == nullptr) {
    EXPECT_EQ(dialog.patterns.size(), 8u);
  } else {
    ASSERT_EQ(dialog.patterns.size(), 9u);
    EXPECT_EQ(dialog.patterns[8].name, c.expectedName);
  }
  EXPECT_EQ(AppliedPosition(1), c.expectedPosition);
  EXPECT_EQ(dialog.appliedPatterns.AppliedNumber(1), c.expectedPosition);
  EXPECT_EQ(dialog.hideHintMessage, c.expectedHide);
  EXPECT_EQ(store.activeFile, own) << "activeFile stays the session kind's file";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOrder,
    ::testing::Values(
        ReadOrderCase{"all_sources_local", false, kActive | kOther | kLegacy | kRegistry, u"Active", 1, true},
        ReadOrderCase{"all_sources_remote", true, kActive | kOther | kLegacy | kRegistry, u"Active", 1, true},
        ReadOrderCase{"other_file_local", false, kOther | kLegacy | kRegistry, u"Other", 2, false},
        ReadOrderCase{"other_file_remote", true, kOther | kLegacy | kRegistry, u"Other", 2, false},
        ReadOrderCase{"legacy_file", false, kLegacy | kRegistry, u"Legacy", 3, true},
        ReadOrderCase{"registry", true, kRegistry, u"Registry", 4, false},
        ReadOrderCase{"nothing", false, 0, nullptr, 0, false}),
    [](const auto& testCase) { return std::string(testCase.param.title); });

class ReadOrderFallback : public ::testing::Test, public testing::SequenceFixture {
 protected:
  void SetUp() override {
    dialog.monitorCount = 1;
    dialog.monitorSlots[0].deviceName = "\\\\.\\DISPLAY1";
  }
};

TEST_F(ReadOrderFallback, AnExistingFileWithoutTheValuesGivesTheDefaultsNotTheOlderSources) {
  WriteRaw(store.localFile, IniText({"[NOTEPAD]", "RegistMonitor=1"}));
  WriteRaw(store.remoteFile, IniText({"[Monitor1]", "SetPattern=3", "[Option]", "IsHideMessage=1"}));
  registry.SetString(kLegacyKey + u"\\Pattern\\8", u"PatternData", u"(0.25,0.00,0.25,1.00)");

  const ConfigurationLoader loader(store, registry);
  loader.LoadPatternList(dialog, {u"Pattern", u"None"});
  loader.LoadAppliedPatterns(dialog);
  loader.LoadOptions(dialog);

  EXPECT_EQ(dialog.patterns.size(), 8u);
  EXPECT_EQ(AppliedPosition(1), 0);
  EXPECT_FALSE(dialog.hideHintMessage);
  EXPECT_TRUE(registry.reads.empty()) << "the registry is not asked while a file exists";
}

TEST_F(ReadOrderFallback, RegistrationsComeFromTheOtherFileAndActiveFileIsSetBack) {
  dialog.isRemoteSession = true;
  store.activeFile = store.remoteFile;
  WriteRaw(store.localFile, IniText({"[NOTEPAD]", "RegistMonitor=1", "RegistPattern=0", "RegistArea=0"}));
  WriteRaw(store.legacyFile, IniText({"[RegistApplication]", "ApplicationName=CALC,", "[CALC]", "Monitor=1",
                                      "RectNumber=0"}));

  LoadRegisteredSoftware(dialog, store, registrations);

  EXPECT_EQ(AppNames(), (std::vector<std::u16string>{u"NOTEPAD"}));
  EXPECT_EQ(store.RegisteredAppNames, (std::vector<std::u16string>{u"NOTEPAD"}));
  EXPECT_EQ(store.activeFile, store.remoteFile);
}

TEST_F(ReadOrderFallback, RegistrationsAreNeverReadFromTheRegistry) {
  registry.SetDword(kLegacyKey + u"\\Monitor\\1", u"SetPattern", 4);
  LoadRegisteredSoftware(dialog, store, registrations);
  EXPECT_TRUE(registrations.RegisteredApps.empty());
  EXPECT_TRUE(registry.reads.empty());
}

}  // namespace
}  // namespace quadrelle
