#include "app/hint_message_setting.h"

#include <gtest/gtest.h>

#include "platform/posix/iconv_code_page.h"
#include "platform/posix/posix_file_system.h"
#include "platform/text.h"
#include "settings/ini_engine.h"
#include "support/temp_folder.h"

namespace quadrelle {
namespace {

class HintMessageSetting : public ::testing::Test {
 protected:
  HintMessageSetting() {
    store.localFile = folder.File16("Config.ini");
    store.remoteFile = folder.File16("ConfigRemote.ini");
    store.activeFile = store.localFile;
  }

  testing::TempFolder folder;
  PosixFileSystem files;
  IconvCodePage ansi{1252};
  IniEngine ini{files, ansi};
  SettingsStore store{ini, files};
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
