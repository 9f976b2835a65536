#include "settings/settings_store.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "memory_file_system.h"
#include "platform/posix/iconv_code_page.h"
#include "platform/text.h"

namespace quadrelle {
namespace {

using Names = std::vector<std::u16string>;
using namespace std::string_literals;

class FixedAppDataFolder final : public AppDataFolder {
 public:
  FixedAppDataFolder(std::optional<std::u16string> folder, char16_t separator)
      : folder_(std::move(folder)), separator_(separator) {}
  std::optional<std::u16string> RoamingFolder() const override { return folder_; }
  char16_t Separator() const override { return separator_; }

 private:
  std::optional<std::u16string> folder_;
  char16_t separator_;
};

std::string Utf16LE(std::u16string_view text) {
  std::string bytes("\xFF\xFE");
  for (char16_t unit : text) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  return bytes;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  SettingsStoreTest() { store.ComputePaths(FixedAppDataFolder(u"C:\\Users\\u\\AppData\\Roaming", u'\\')); }

  // The active file as ANSI text (ASCII here), so that writes keep it in plain bytes.
  void Put(const std::string& text) { files.files[store.activeFile] = text; }
  std::string Bytes() const { return files.files.at(store.activeFile); }

  testing::MemoryFileSystem files;
  IconvCodePage ansi{1252};
  IniEngine ini{files, ansi};
  SettingsStore store{ini, files};
};

TEST(SettingsStorePaths, AreBuiltInTheApplicationDataFolderWithBothFoldersCreated) {
  const struct {
    std::u16string root;
    char16_t separator;
    std::u16string folder;
  } cases[] = {
      {u"C:\\Users\\u\\AppData\\Roaming", u'\\', u"C:\\Users\\u\\AppData\\Roaming\\Ombrel\\Quadrelle\\"},
      {u"/home/u/.config", u'/', u"/home/u/.config/Ombrel/Quadrelle/"},
  };
  for (const auto& c : cases) {
    testing::MemoryFileSystem files;
    IconvCodePage ansi(1252);
    IniEngine ini(files, ansi);
    SettingsStore store(ini, files);
    store.ComputePaths(FixedAppDataFolder(c.root, c.separator));
    EXPECT_EQ(store.localFile, c.folder + u"Config.ini");
    EXPECT_EQ(store.remoteFile, c.folder + u"ConfigRemote.ini");
    EXPECT_EQ(store.activeFile, store.localFile);
    EXPECT_EQ(store.legacyFile, c.folder + u"Setings.ini");
    const std::u16string ombrel = c.root + c.separator + u"Ombrel" + c.separator;
    EXPECT_EQ(files.createdFolders, (Names{ombrel, c.folder}));
  }
}

TEST(SettingsStorePaths, StayEmptyWithoutAnApplicationDataFolderAndNothingIsWritten) {
  for (const std::optional<std::u16string>& root : {std::optional<std::u16string>(), std::optional<std::u16string>(u"")}) {
    testing::MemoryFileSystem files;
    IconvCodePage ansi(1252);
    IniEngine ini(files, ansi);
    SettingsStore store(ini, files);
    store.ComputePaths(FixedAppDataFolder(root, u'\\'));
    EXPECT_TRUE(store.activeFile.empty() && store.localFile.empty() && store.remoteFile.empty() &&
                store.legacyFile.empty());
    store.browserSectionCount = 1;
    EXPECT_FALSE(store.WriteSetPattern(store.activeFile, 1, 3));
    EXPECT_FALSE(store.WriteOption(store.activeFile, OptionOf(&RunningState::hideHintMessage), u"1"));
    EXPECT_FALSE(store.DeleteAppSection(store.activeFile, u"NOTEPAD"));
    EXPECT_FALSE(store.RemovePatternSection(store.activeFile, 8, 10));
    EXPECT_FALSE(store.RemoveBrowserSection(0));
    EXPECT_FALSE(store.FileExists(store.legacyFile));
    EXPECT_FALSE(store.DeleteFile(store.legacyFile));
    EXPECT_EQ(store.ReadSetPattern(store.activeFile, 1), 0);
    EXPECT_EQ(store.ReadRegistArea(store.activeFile, u"NOTEPAD"), -1);
    store.ScanSections();
    EXPECT_TRUE(store.RegisteredAppNames.empty());
    EXPECT_EQ(store.browserSectionCount, 0);
    EXPECT_EQ(files.calls, 0);
  }
}

TEST_F(SettingsStoreTest, WritersStoreDecimalNumbersFlagsAndTextsUnderTheirKeys) {
  using Writer = std::function<bool(SettingsStore&, const std::u16string&)>;
  const struct {
    Writer write;
    std::string file;
  } cases[] = {
      {[](SettingsStore& s, const std::u16string& f) { return s.WriteSetPattern(f, 12, 3); },
       "[Monitor12]\r\nSetPattern=3\r\n"},
      {[](SettingsStore& s, const std::u16string& f) { return s.WriteSetPattern(f, 2, -1); },
       "[Monitor2]\r\nSetPattern=-1\r\n"},
      {[](SettingsStore& s, const std::u16string& f) { return s.WritePatternData(f, 8, u"(0.5,0,0.5,1)"); },
       "[Pattern8]\r\nPatternData=(0.5,0,0.5,1)\r\n"},
      {[](SettingsStore& s, const std::u16string& f) { return s.WritePatternName(f, 12, u"Two"); },
       "[Pattern12]\r\nPatternName=Two\r\n"},
      {[](SettingsStore& s, const std::u16string& f) {
         return s.WriteRegistMonitor(f, u"NOTEPAD", 2) && s.WriteRegistPattern(f, u"NOTEPAD", 9) &&
                s.WriteRegistArea(f, u"NOTEPAD", 0) && s.WriteRegistURL(f, u"NOTEPAD", u"") &&
                s.WriteSpecifyURL(f, u"NOTEPAD", false);
       },
       "[NOTEPAD]\r\nRegistMonitor=2\r\nRegistPattern=9\r\nRegistArea=0\r\nRegistURL=\r\nSpecifyURL=0\r\n"},
      {[](SettingsStore& s, const std::u16string& f) {
         return s.WriteRegistURL(f, BrowserSectionName(0), u"http://a/?b=c") &&
                s.WriteSpecifyURL(f, BrowserSectionName(0), true);
       },
       "[IEXPLORE0]\r\nRegistURL=http://a/?b=c\r\nSpecifyURL=1\r\n"},
      {[](SettingsStore& s, const std::u16string& f) { return s.WriteOption(f, OptionOf(&RunningState::hideHintMessage), u"1"); },
       "[Option]\r\nIsHideMessage=1\r\n"},
  };
  for (const auto& c : cases) {
    Put("");
    EXPECT_TRUE(c.write(store, store.activeFile)) << c.file;
    EXPECT_EQ(Bytes(), c.file);
  }
}

TEST_F(SettingsStoreTest, ReadersCutAndConvertLikeTheirBuffers) {
  using Reader = std::function<std::u16string(const SettingsStore&, const std::u16string&)>;
  const auto number = [](int value) { return DecimalText(value); };
  const Reader registArea = [&](const SettingsStore& s, const std::u16string& f) {
    return number(s.ReadRegistArea(f, u"NOTEPAD"));
  };
  const std::string longText(3000, 'a');
  const struct {
    const char* what;
    std::string file;
    Reader read;
    std::u16string expected;
  } cases[] = {
      {"pattern data cut at 1023", "[Pattern8]\nPatternData=" + longText,
       [](const SettingsStore& s, const std::u16string& f) { return s.ReadPatternData(f, 8); },
       std::u16string(1023, u'a')},
      {"pattern name cut at 49", "[Pattern8]\nPatternName=" + std::string(60, 'n'),
       [](const SettingsStore& s, const std::u16string& f) { return s.ReadPatternName(f, 8); },
       std::u16string(49, u'n')},
      {"URL cut at 2047", "[IEXPLORE0]\nRegistURL=" + longText,
       [](const SettingsStore& s, const std::u16string& f) { return s.ReadRegistURL(f, u"IEXPLORE0"); },
       std::u16string(2047, u'a')},
      {"registration number cut at 7 characters", "[NOTEPAD]\nRegistArea=12345678", registArea, u"1234567"},
      {"empty registration number", "[NOTEPAD]\nRegistArea=", registArea, u"-1"},
      {"blank registration number", "[NOTEPAD]\nRegistArea= \t ", registArea, u"-1"},
      {"absent registration number", "[NOTEPAD]\nRegistMonitor=1", registArea, u"-1"},
      {"registration number without digits", "[NOTEPAD]\nRegistArea=abc", registArea, u"0"},
      {"registration number with sign", "[NOTEPAD]\nRegistArea=-7", registArea, u"-7"},
      {"registration number with plus sign", "[NOTEPAD]\nRegistArea=+3", registArea, u"3"},
      {"registration number after a form feed", "[NOTEPAD]\nRegistArea=\f12", registArea, u"12"},
      {"registration number up to the first other character", "[NOTEPAD]\nRegistArea=5x9", registArea, u"5"},
      {"monitor and pattern convert alike", "[NOTEPAD]\nRegistMonitor=\nRegistPattern=abc",
       [&](const SettingsStore& s, const std::u16string& f) {
         return number(s.ReadRegistMonitor(f, u"notepad")) + u"," + number(s.ReadRegistPattern(f, u"notepad"));
       },
       u"-1,0"},
      {"applied pattern as an integer", "[Monitor12]\nSetPattern=-2\n[Monitor3]\nSetPattern=abc\n[Monitor4]\nSetPattern=",
       [&](const SettingsStore& s, const std::u16string& f) {
         return number(s.ReadSetPattern(f, 12)) + u"," + number(s.ReadSetPattern(f, 3)) + u"," +
                number(s.ReadSetPattern(f, 4)) + u"," + number(s.ReadSetPattern(f, 5));
       },
       u"-2,0,0,0"},
      {"flags as integers", "[IEXPLORE0]\nSpecifyURL=1\n[Option]\nIsHideMessage=1",
       [&](const SettingsStore& s, const std::u16string& f) {
         return number(s.ReadSpecifyURL(f, u"IEXPLORE0")) + u"," + number(s.ReadOptionNumber(f, OptionOf(&RunningState::hideHintMessage))) + u"," +
                number(s.ReadSpecifyURL(f, u"IEXPLORE1"));
       },
       u"1,1,0"},
  };
  for (const auto& c : cases) {
    Put(c.file);
    EXPECT_EQ(c.read(store, store.activeFile), c.expected) << c.what;
  }
}

TEST_F(SettingsStoreTest, ReadsTheOlderRegistrationsOfSetingsIni) {
  files.files[store.legacyFile] =
      "[RegistApplication]\r\nApplicationName=NOTEPAD,CALC," + std::string(1100, 'X') +
      "\r\n[NOTEPAD]\r\nMonitor=2\r\nRectNumber=\r\n[URL]\r\nURL0=http://a/\r\nURL1=http://b/\r\n"
      "[URL:http://a/]\r\nMonitor=1\r\nRectNumber=3\r\nSpecifyURL=5\r\n";
  const std::u16string& file = store.legacyFile;
  const std::u16string names = store.ReadLegacyApplicationNames(file);
  EXPECT_EQ(names.size(), 1023u);
  EXPECT_EQ(names.substr(0, 13), u"NOTEPAD,CALC,");
  EXPECT_EQ(store.ReadLegacyUrl(file, 0), u"http://a/");
  EXPECT_EQ(store.ReadLegacyUrl(file, 1), u"http://b/");
  EXPECT_EQ(store.ReadLegacyUrl(file, 2), u"");
  EXPECT_EQ(store.ReadLegacyMonitor(file, u"NOTEPAD"), 2);
  EXPECT_EQ(store.ReadLegacyRectNumber(file, u"NOTEPAD"), -1);
  EXPECT_EQ(store.ReadLegacyMonitor(file, u"CALC"), -1);
  const std::u16string urlSection = LegacyUrlSectionName(u"http://a/");
  EXPECT_EQ(store.ReadLegacyMonitor(file, urlSection), 1);
  EXPECT_EQ(store.ReadLegacyRectNumber(file, urlSection), 3);
  EXPECT_EQ(store.ReadLegacySpecifyURL(file, urlSection), 5);
  EXPECT_EQ(store.ReadLegacySpecifyURL(file, LegacyUrlSectionName(u"http://b/")), 0);
}

TEST_F(SettingsStoreTest, ScanSectionsListsApplicationsWithTheBrowserAtItsFirstSection) {
  const struct {
    const char* what;
    std::string file;
    Names names;
    int browsers;
  } cases[] = {
      {"monitor, pattern and option sections are no applications",
       "[Monitor1]\r\n[PerfMonitor.exe]\r\n[NOTEPAD]\r\n[Pattern8]\r\n[Option]\r\n[MyOptionTool]\r\n", {u"NOTEPAD"}, 0},
      {"the browser stands where its first section is",
       "[APP1]\r\n[APP2]\r\n[IEXPLORE0]\r\n[APP3]\r\n[IEXPLORE1]\r\n", {u"APP1", u"APP2", u"IEXPLORE", u"APP3"}, 2},
      {"the name tests are case-sensitive", "[monitorapp]\r\n[iexplore0]\r\n", {u"monitorapp", u"iexplore0"}, 0},
      {"brackets inside values are no sections",
       "[IEXPLORE0]\r\nRegistURL=http://[::1]/[IEXPLORE9]\r\n[APP]\r\nx=[Pattern8]\r\n", {u"IEXPLORE", u"APP"}, 1},
      {"an unclosed header is no section", "[APP\r\n[NOTEPAD]\r\n", {u"NOTEPAD"}, 0},
      {"only IEXPLORE followed by digits is a browser section",
       "[MYIEXPLOREHELPER]\r\n[IEXPLORE12]\r\n[IEXPLORE2X]\r\n[XIEXPLORE3]\r\n",
       {u"MYIEXPLOREHELPER", u"IEXPLORE", u"IEXPLORE2X", u"XIEXPLORE3"}, 1},
      {"IEXPLORE alone is the browser's name, not an application", "[IEXPLORE]\r\n[APP]\r\n", {u"APP"}, 0},
      {"missing file", "", {}, 0},
  };
  for (const auto& c : cases) {
    store.RegisteredAppNames = {u"left over"};
    store.browserSectionCount = 7;
    Put(c.file);
    if (c.file.empty()) files.files.erase(store.activeFile);
    store.ScanSections();
    EXPECT_EQ(store.RegisteredAppNames, c.names) << c.what;
    EXPECT_EQ(store.browserSectionCount, c.browsers) << c.what;
  }
}

TEST_F(SettingsStoreTest, ScanSectionsReadsEveryEncoding) {
  IconvCodePage shiftJis(932);
  IniEngine japaneseIni(files, shiftJis);
  SettingsStore japanese(japaneseIni, files);
  japanese.activeFile = store.activeFile;
  const std::string encodings[] = {
      Utf16LE(u"[メモ帳]\r\n[IEXPLORE0]\r\n[ゾーン]\r\n"),
      "\xEF\xBB\xBF" u8"[メモ帳]\r\n[IEXPLORE0]\r\n[ゾーン]\r\n",
      "[\x83\x81\x83\x82\x92\xA0]\r\n[IEXPLORE0]\r\n[\x83\x5D\x81\x5B\x83\x93]\r\n",  // Shift-JIS
  };
  for (const std::string& bytes : encodings) {
    Put(bytes);
    japanese.ScanSections();
    EXPECT_EQ(japanese.RegisteredAppNames, (Names{u"メモ帳", u"IEXPLORE", u"ゾーン"}));
    EXPECT_EQ(japanese.browserSectionCount, 1);
  }
}

const std::string kPatterns =
    "[Monitor1]\r\nSetPattern=9\r\n"
    "[Pattern8]\r\nPatternData=(8)\r\nPatternName=Eight\r\n"
    "[Pattern9]\r\nPatternData=(9)\r\nPatternName=Nine\r\n"
    "[Pattern10]\r\nPatternData=(10)\r\nPatternName=Ten\r\n"
    "[Pattern11]\r\nPatternData=(11)\r\nPatternName=Eleven\r\n"
    "[NOTEPAD]\r\nRegistPattern=11\r\n";

TEST_F(SettingsStoreTest, RemovePatternSectionMovesTheLaterPatternsDownInOneReplacement) {
  Put(kPatterns);
  ASSERT_TRUE(store.RemovePatternSection(store.activeFile, 9, 12));
  EXPECT_EQ(Bytes(),
            "[Monitor1]\r\nSetPattern=9\r\n"
            "[Pattern8]\r\nPatternData=(8)\r\nPatternName=Eight\r\n"
            "[NOTEPAD]\r\nRegistPattern=11\r\n"
            "[Pattern9]\r\nPatternData=(10)\r\nPatternName=Ten\r\n"
            "[Pattern10]\r\nPatternData=(11)\r\nPatternName=Eleven\r\n");
  EXPECT_EQ(files.replaced.size(), 1u);
}

TEST_F(SettingsStoreTest, RemovePatternSectionOfTheLastPatternOnlyRemovesIt) {
  Put(kPatterns);
  ASSERT_TRUE(store.RemovePatternSection(store.activeFile, 11, 12));
  std::string expected = kPatterns;
  expected.erase(expected.find("[Pattern11]"), std::string("[Pattern11]\r\nPatternData=(11)\r\nPatternName=Eleven\r\n").size());
  EXPECT_EQ(Bytes(), expected);
}

TEST_F(SettingsStoreTest, RemovePatternSectionLeavesEmptyHeadersForMissingPatterns) {
  Put("[Pattern8]\r\nPatternData=(8)\r\n[Pattern9]\r\nPatternData=(9)\r\n");
  ASSERT_TRUE(store.RemovePatternSection(store.activeFile, 9, 12));
  EXPECT_EQ(Bytes(), "[Pattern8]\r\nPatternData=(8)\r\n[Pattern9]\r\n[Pattern10]\r\n");
  EXPECT_EQ(store.ReadPatternData(store.activeFile, 9), u"");
}

TEST_F(SettingsStoreTest, FailedPatternRemovalLeavesTheFileAsItWas) {
  Put(kPatterns);
  files.failingReplacements.insert(store.activeFile);
  EXPECT_FALSE(store.RemovePatternSection(store.activeFile, 9, 12));
  EXPECT_EQ(Bytes(), kPatterns);
}

TEST_F(SettingsStoreTest, RenumberingCarriesAHandEditedLineWithANul) {
  const std::string patterns =
      "[Pattern8]\r\nPatternData=(8)\r\nPatternName=Eight\r\n"
      "[Pattern9]\r\nPatternData=(9)\r\nPatternName=Nine\r\nNote=a\0b\r\n"
      "[Pattern10]\r\nPatternData=(10)\r\nPatternName=Ten\r\n"s;
  const struct {
    const char* what;
    std::function<bool(SettingsStore&)> renumber;
  } renumberings[] = {
      {"deleting the first pattern", [](SettingsStore& s) { return s.RemovePatternSection(s.activeFile, 8, 11); }},
      {"closing a gap", [](SettingsStore& s) { return s.ReorderPatternSections(s.activeFile, {9, 10}); }},
  };
  for (const auto& r : renumberings) {
    Put(patterns);
    ASSERT_TRUE(r.renumber(store)) << r.what;
    EXPECT_EQ(store.ReadPatternName(store.activeFile, 8), u"Nine") << r.what;
    EXPECT_EQ(ini.ReadString(store.activeFile, u"Pattern8", u"Note", u"", 8), u"a\0b"s) << r.what;
    EXPECT_EQ(store.ReadPatternName(store.activeFile, 9), u"Ten") << r.what;
    EXPECT_EQ(store.ReadPatternData(store.activeFile, 9), u"(10)") << r.what;
    EXPECT_EQ(store.ReadPatternName(store.activeFile, 10), u"") << r.what;
  }
  for (const std::function<bool()>& removal : std::vector<std::function<bool()>>{
           [&] { return store.RemoveBrowserSection(0); }, [&] { return store.RemoveBrowserSections({0}); }}) {
    Put("[IEXPLORE0]\r\nRegistMonitor=1\r\n[IEXPLORE1]\r\nRegistMonitor=2\r\nNote=a\0b\r\n"
        "[IEXPLORE2]\r\nRegistMonitor=3\r\n"s);
    store.browserSectionCount = 3;
    ASSERT_TRUE(removal());
    EXPECT_EQ(store.browserSectionCount, 2);
    EXPECT_EQ(store.ReadRegistMonitor(store.activeFile, BrowserSectionName(0)), 2);
    EXPECT_EQ(ini.ReadString(store.activeFile, BrowserSectionName(0), u"Note", u"", 8), u"a\0b"s);
    EXPECT_EQ(store.ReadRegistMonitor(store.activeFile, BrowserSectionName(1)), 3);
  }
}

const std::string kBrowsers =
    "[IEXPLORE0]\r\nRegistMonitor=1\r\nRegistURL=\r\n"
    "[IEXPLORE1]\r\nRegistMonitor=2\r\nRegistURL=http://one/\r\nSpecifyURL=1\r\n"
    "[IEXPLORE2]\r\nRegistMonitor=3\r\nRegistURL=http://two/\r\n";

TEST_F(SettingsStoreTest, RemoveBrowserSectionMovesTheLaterBrowsersDown) {
  Put(kBrowsers);
  store.browserSectionCount = 3;
  ASSERT_TRUE(store.RemoveBrowserSection(0));
  EXPECT_EQ(store.browserSectionCount, 2);
  EXPECT_EQ(Bytes(),
            "[IEXPLORE0]\r\nRegistMonitor=2\r\nRegistURL=http://one/\r\nSpecifyURL=1\r\n"
            "[IEXPLORE1]\r\nRegistMonitor=3\r\nRegistURL=http://two/\r\n");
  EXPECT_EQ(files.replaced.size(), 1u);
}

TEST_F(SettingsStoreTest, RemoveBrowserSectionBeyondTheCountDoesNothing) {
  Put(kBrowsers);
  for (int first : {3, 4}) {
    store.browserSectionCount = 3;
    EXPECT_TRUE(store.RemoveBrowserSection(first));
    EXPECT_EQ(store.browserSectionCount, 3);
  }
  EXPECT_FALSE(store.RemoveBrowserSection(-1));  // would write a section IEXPLORE-1
  EXPECT_EQ(store.browserSectionCount, 3);
  EXPECT_EQ(Bytes(), kBrowsers);
  EXPECT_TRUE(files.replaced.empty());
}

TEST_F(SettingsStoreTest, FailedBrowserRemovalKeepsTheFileAndTheCount) {
  Put(kBrowsers);
  store.browserSectionCount = 3;
  files.failingReplacements.insert(store.activeFile);
  EXPECT_FALSE(store.RemoveBrowserSection(1));
  EXPECT_EQ(store.browserSectionCount, 3);
  EXPECT_EQ(Bytes(), kBrowsers);
}

TEST_F(SettingsStoreTest, ABrowserSectionMovesWholeWhateverItsLength) {
  // Longer than a 2240-character section block: the flag after the URL must move with it.
  const std::u16string url = u"http://example.com/?q=" + std::u16string(2300, u'x');
  ASSERT_TRUE(store.WriteRegistMonitor(store.activeFile, BrowserSectionName(0), 1));
  ASSERT_TRUE(store.WriteRegistURL(store.activeFile, BrowserSectionName(1), url));
  ASSERT_TRUE(store.WriteSpecifyURL(store.activeFile, BrowserSectionName(1), true));
  store.browserSectionCount = 2;
  ASSERT_TRUE(store.RemoveBrowserSection(0));
  EXPECT_EQ(store.ReadSpecifyURL(store.activeFile, BrowserSectionName(0)), 1);
  EXPECT_EQ(ini.ReadString(store.activeFile, BrowserSectionName(0), u"RegistURL", u"", 4096), url);
  EXPECT_EQ(store.ReadRegistURL(store.activeFile, BrowserSectionName(0)), url.substr(0, 2047));
}

TEST_F(SettingsStoreTest, AGroupedFullSaveReplacesTheFileOnce) {
  Put(kPatterns);
  GroupedWrite group(store);
  bool ok = true;
  for (int monitor = 1; monitor <= 10; ++monitor) ok = store.WriteSetPattern(store.activeFile, monitor, 8) && ok;
  ok = store.RemovePatternSection(store.activeFile, 9, 12) && ok;
  for (int area = 0; area < 16; ++area) {
    const std::u16string section = u"APP" + DecimalText(area);
    ok = store.WriteRegistMonitor(store.activeFile, section, 1) && store.WriteRegistArea(store.activeFile, section, area) && ok;
  }
  ok = store.WriteOption(store.activeFile, OptionOf(&RunningState::hideHintMessage), u"1") && ok;
  ASSERT_TRUE(ok);
  EXPECT_TRUE(files.replaced.empty());
  ASSERT_TRUE(group.End());
  EXPECT_EQ(files.replaced.size(), 1u);
  EXPECT_EQ(store.ReadPatternName(store.activeFile, 9), u"Ten");
  EXPECT_EQ(store.ReadRegistArea(store.activeFile, u"APP15"), 15);
  EXPECT_EQ(store.ReadSetPattern(store.activeFile, 10), 8);
}

TEST_F(SettingsStoreTest, AGroupWritesOnceWhenItEndsOrGoesOutOfScopeAndTellsARefusedWrite) {
  constexpr const OptionRow& hide = OptionOf(&RunningState::hideHintMessage);
  Put("");
  {
    GroupedWrite outer(store);
    {
      GroupedWrite inner(store);
      ASSERT_TRUE(store.WriteSetPattern(store.activeFile, 1, 3));
      EXPECT_TRUE(inner.End());
    }
    ASSERT_TRUE(store.WriteOption(store.activeFile, hide, u"1"));
    EXPECT_TRUE(files.replaced.empty()) << "only the outermost group writes";
  }
  EXPECT_EQ(files.replaced.size(), 1u);
  EXPECT_EQ(Bytes(), "[Monitor1]\r\nSetPattern=3\r\n[Option]\r\nIsHideMessage=1\r\n");

  // A value the file cannot hold: the whole group stays out of the file, and End says so.
  GroupedWrite refused(store);
  ASSERT_TRUE(store.WriteSetPattern(store.activeFile, 2, 4));
  EXPECT_FALSE(store.WriteOption(store.activeFile, hide, u"1\r\n[Injected]"));
  EXPECT_FALSE(refused.End());
  EXPECT_FALSE(refused.End()) << "a second End tells the same";
  EXPECT_EQ(Bytes(), "[Monitor1]\r\nSetPattern=3\r\n[Option]\r\nIsHideMessage=1\r\n");
}

}  // namespace
}  // namespace quadrelle
