#include "app/hint_message_setting.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "settings/configuration_fixture.h"

namespace quadrelle {
namespace {

class HintMessageSetting : public ::testing::Test, public testing::ConfigurationFixture {
 protected:
  RunningState state;
};

TEST_F(HintMessageSetting, TickedBoxReachesTheActiveFileAndHidesTheHint) {
  store.activeFile = store.remoteFile;  // a remote-desktop session writes its own file
  ASSERT_TRUE(RememberHintHidden(store, state));
  EXPECT_TRUE(state.hideHintMessage);
  EXPECT_EQ(ini.ReadString(store.remoteFile, u"Option", u"IsHideMessage", u"", 8), u"1");
  EXPECT_FALSE(files.Exists(store.localFile));
}

TEST_F(HintMessageSetting, FailedWriteLeavesTheHintOn) {
  // A folder that does not exist: the file cannot be written.
  store.activeFile = folder.File16("missing/Config.ini");
  EXPECT_FALSE(RememberHintHidden(store, state));
  EXPECT_FALSE(state.hideHintMessage);
}

TEST_F(HintMessageSetting, OtherSettingsOfTheFileStay) {
  ASSERT_TRUE(store.WriteSetPattern(store.activeFile, 2, 5));
  ASSERT_TRUE(RememberHintHidden(store, state));
  EXPECT_EQ(store.ReadSetPattern(store.activeFile, 2), 5);
  EXPECT_EQ(ini.ReadString(store.activeFile, u"Option", u"IsHideMessage", u"", 8), u"1");
}

}  // namespace
}  // namespace quadrelle
