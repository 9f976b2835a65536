#include "platform/posix/posix_file_system.h"

#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/temp_folder.h"

namespace quadrelle {
namespace {

using namespace std::string_literals;

class PosixFileSystemTest : public ::testing::Test {
 protected:
  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  size_t EntriesInFolder() const {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++count;
    return count;
  }

  testing::TempFolder folder;
  PosixFileSystem files;
};

TEST_F(PosixFileSystemTest, ReplacesTheWholeFileAndKeepsItsPermissions) {
  const std::string path = folder.File("Config.ini");
  WriteFile(path, "old content that is longer than the new one");
  ::chmod(path.c_str(), 0640);
  const std::string bytes = "\xFF\xFE[\0A\0]\0\0\0"s;
  ASSERT_TRUE(files.ReplaceAtomically(Utf8ToUtf16(path), bytes));
  EXPECT_EQ(ReadFile(path), bytes);
  EXPECT_EQ(files.ReadAll(Utf8ToUtf16(path)), bytes);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(EntriesInFolder(), 1u);  // no temporary file left behind
}

TEST_F(PosixFileSystemTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const std::string path = folder.File("Config.ini");
  WriteFile(path, "[Monitor1]\nSetPattern=2\n");
  // Let writes stop after a few bytes, as on a full disk (works for root too).
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool replaced = files.ReplaceAtomically(Utf8ToUtf16(path), std::string(4096, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(replaced);
  EXPECT_EQ(ReadFile(path), "[Monitor1]\nSetPattern=2\n");
  EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(PosixFileSystemTest, ReportsTargetsItCannotReplace) {
  EXPECT_FALSE(files.ReplaceAtomically(Utf8ToUtf16(folder.File("missing/Config.ini")), "x"));
  const std::string subfolder = folder.File("sub");
  ASSERT_TRUE(files.CreateFolder(Utf8ToUtf16(subfolder)));
  WriteFile(subfolder + "/inside", "kept");
  EXPECT_FALSE(files.ReplaceAtomically(Utf8ToUtf16(subfolder), "x"));  // a folder is no file
  EXPECT_EQ(ReadFile(subfolder + "/inside"), "kept");
  EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(PosixFileSystemTest, AReadOnlyFileIsAFailedWriteAndStaysAsItWas) {
  const std::string path = folder.File("Config.ini");
  WriteFile(path, "[Option]\nIsHideMessage=0\n");
  ::chmod(path.c_str(), 0444);
  EXPECT_FALSE(files.ReplaceAtomically(Utf8ToUtf16(path), "[Option]\nIsHideMessage=1\n"));
  EXPECT_EQ(ReadFile(path), "[Option]\nIsHideMessage=0\n");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u);
  EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(PosixFileSystemTest, ALinkIsWrittenThroughToItsFinalTargetAndStaysALink) {
  ASSERT_TRUE(files.CreateFolder(Utf8ToUtf16(folder.File("elsewhere"))));
  const std::string target = folder.File("elsewhere/Config.ini");
  WriteFile(target, "old");
  ::chmod(target.c_str(), 0600);
  ASSERT_EQ(::symlink("Config.ini", folder.File("elsewhere/middle.ini").c_str()), 0);  // relative
  const std::string link = folder.File("Config.ini");
  ASSERT_EQ(::symlink(folder.File("elsewhere/middle.ini").c_str(), link.c_str()), 0);

  ASSERT_TRUE(files.ReplaceAtomically(Utf8ToUtf16(link), "new"));
  EXPECT_EQ(ReadFile(target), "new");
  struct stat info {};
  ASSERT_EQ(::lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // A link to a file that does not exist yet creates that file.
  ASSERT_EQ(::symlink("elsewhere/Remote.ini", folder.File("ConfigRemote.ini").c_str()), 0);
  ASSERT_TRUE(files.ReplaceAtomically(Utf8ToUtf16(folder.File("ConfigRemote.ini")), "remote"));
  EXPECT_EQ(ReadFile(folder.File("elsewhere/Remote.ini")), "remote");
  // A loop of links is no file.
  ASSERT_EQ(::symlink("loop.ini", folder.File("loop.ini").c_str()), 0);
  EXPECT_FALSE(files.ReplaceAtomically(Utf8ToUtf16(folder.File("loop.ini")), "x"));
}

TEST_F(PosixFileSystemTest, LeftoverTemporariesOfTheFileAreRemovedAndNothingElse) {
  const std::string path = folder.File("Config.ini");
  WriteFile(path, "kept");
  const char* leftovers[] = {"Config.ini.1.tmp", "Config.ini.20381.tmp", "Config.ini.99999999.tmp"};
  const char* others[] = {"Config.ini.tmp",    "Config.ini.12a.tmp", "Config.ini.5.tmp.bak", "ConfigRemote.ini.7.tmp",
                          "XConfig.ini.7.tmp", "Config.ini.7.TMP2",  "Setings.ini",          "Config.ini..tmp"};
  for (const char* name : leftovers) WriteFile(folder.File(name), "partial");
  for (const char* name : others) WriteFile(folder.File(name), "theirs");
  ASSERT_TRUE(files.CreateFolder(Utf8ToUtf16(folder.File("Config.ini.8.tmp"))));  // a folder stays

  EXPECT_EQ(files.RecoverInterruptedReplacements(Utf8ToUtf16(path)), 3);
  for (const char* name : leftovers) EXPECT_FALSE(files.Exists(Utf8ToUtf16(folder.File(name)))) << name;
  for (const char* name : others) EXPECT_EQ(ReadFile(folder.File(name)), "theirs") << name;
  EXPECT_TRUE(files.Exists(Utf8ToUtf16(folder.File("Config.ini.8.tmp"))));
  EXPECT_EQ(ReadFile(path), "kept");
}

// Each case: the files of a folder as name, content and age in seconds (older is larger), and
// what the folder holds after the recovery. "" as content stands for an empty file.
struct RecoveryCase {
  const char* what;
  std::vector<std::tuple<std::string, std::string, int>> before;
  std::map<std::string, std::string> after;
};

TEST_F(PosixFileSystemTest, RecoveryPutsTheNewestFinishedWriteInPlaceAndRemovesOnlyWhatIsProvablyStale) {
  const RecoveryCase cases[] = {
      {"a missing file gets the finished write, the unfinished one goes",
       {{"Config.ini.17.ready", "whole", 20}, {"Config.ini.18.tmp", "[Pat", 10}},
       {{"Config.ini", "whole"}}},
      {"of two finished writes the newer one wins",
       {{"Config.ini.1.ready", "older", 30}, {"Config.ini.2.ready", "newer", 20}},
       {{"Config.ini", "newer"}}},
      {"an empty file counts as missing",
       {{"Config.ini", "", 5}, {"Config.ini.3.ready", "whole", 20}},
       {{"Config.ini", "whole"}}},
      {"beside a file in place: older finished writes and unfinished ones go, a newer one stays",
       {{"Config.ini", "current", 20}, {"Config.ini.4.ready", "stale", 30}, {"Config.ini.5.ready", "in flight", 10},
        {"Config.ini.6.tmp", "[Pat", 10}},
       {{"Config.ini", "current"}, {"Config.ini.5.ready", "in flight"}}},
      {"without any whole copy only empty files go: an unfinished write may be all that is left",
       {{"Config.ini.7.tmp", "[Monitor1]\nSetPat", 20}, {"Config.ini.8.tmp", "", 20}, {"rf1A2B.tmp", "old", 30}},
       {{"Config.ini.7.tmp", "[Monitor1]\nSetPat"}, {"rf1A2B.tmp", "old"}}},
      {"backups of the platform's replacement go only when older than the file",
       {{"Config.ini", "current", 20}, {"rf1a2b.tmp", "old", 30}, {"rfFFFF.tmp", "new", 10},
        {"rf12345.tmp", "not one", 40}, {"rfxy.tmp", "not one", 40}},
       {{"Config.ini", "current"}, {"rfFFFF.tmp", "new"}, {"rf12345.tmp", "not one"}, {"rfxy.tmp", "not one"}}},
      {"the other file's leftovers and other names stay",
       {{"Config.ini", "current", 20}, {"ConfigRemote.ini.9.ready", "remote", 30}, {"Config.ini.ready", "x", 30},
        {"Config.ini.1a.ready", "x", 30}, {"Config.ini.2.ready.bak", "x", 30}},
       {{"Config.ini", "current"}, {"ConfigRemote.ini.9.ready", "remote"}, {"Config.ini.ready", "x"},
        {"Config.ini.1a.ready", "x"}, {"Config.ini.2.ready.bak", "x"}}},
  };
  const auto now = std::chrono::system_clock::now();
  for (const RecoveryCase& c : cases) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry.path());
    for (const auto& [name, content, age] : c.before) {
      WriteFile(folder.File(name), content);
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() - age;
      const timespec times[2] = {{seconds, 0}, {seconds, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, folder.File(name).c_str(), times, 0), 0) << c.what;
    }
    files.RecoverInterruptedReplacements(Utf8ToUtf16(folder.File("Config.ini")));
    std::map<std::string, std::string> after;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      after[entry.path().filename().string()] = ReadFile(entry.path().string());
    }
    EXPECT_EQ(after, c.after) << c.what;
  }
}

TEST_F(PosixFileSystemTest, LeftoversAreLookedForBesideALinksTarget) {
  ASSERT_TRUE(files.CreateFolder(Utf8ToUtf16(folder.File("elsewhere"))));
  WriteFile(folder.File("elsewhere/rf1A2B.tmp"), "another program's backup");
  const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, folder.File("elsewhere/rf1A2B.tmp").c_str(), longAgo, 0), 0);
  WriteFile(folder.File("elsewhere/Real.ini"), "kept");
  WriteFile(folder.File("elsewhere/Real.ini.42.tmp"), "partial");
  WriteFile(folder.File("Config.ini.43.tmp"), "not a temporary of the target");
  ASSERT_EQ(::symlink("elsewhere/Real.ini", folder.File("Config.ini").c_str()), 0);
  EXPECT_EQ(files.RecoverInterruptedReplacements(Utf8ToUtf16(folder.File("Config.ini"))), 1);
  EXPECT_FALSE(files.Exists(Utf8ToUtf16(folder.File("elsewhere/Real.ini.42.tmp"))));
  EXPECT_TRUE(files.Exists(Utf8ToUtf16(folder.File("Config.ini.43.tmp"))));
  // The link's folder is not the program's: an older backup name there may be anyone's.
  EXPECT_TRUE(files.Exists(Utf8ToUtf16(folder.File("elsewhere/rf1A2B.tmp"))));

  // A link to a file beside it stays in the program's folder, where such backups are its own.
  ASSERT_EQ(::symlink("Real.ini", folder.File("elsewhere/Link.ini").c_str()), 0);
  EXPECT_EQ(files.RecoverInterruptedReplacements(Utf8ToUtf16(folder.File("elsewhere/Link.ini"))), 1);
  EXPECT_FALSE(files.Exists(Utf8ToUtf16(folder.File("elsewhere/rf1A2B.tmp"))));
}

TEST_F(PosixFileSystemTest, ReadsExistsDeletesAndCreatesFolders) {
  const std::u16string path = Utf8ToUtf16(folder.File("Setings.ini"));
  EXPECT_FALSE(files.Exists(path));
  EXPECT_EQ(files.ReadAll(path), std::nullopt);
  EXPECT_FALSE(files.Delete(path));
  WriteFile(folder.File("Setings.ini"), "a\0b"s);
  EXPECT_TRUE(files.Exists(path));
  EXPECT_EQ(files.ReadAll(path), "a\0b"s);
  EXPECT_TRUE(files.Delete(path));
  EXPECT_FALSE(files.Exists(path));

  const std::u16string ombrel = Utf8ToUtf16(folder.File("Ombrel/"));
  EXPECT_TRUE(files.CreateFolder(ombrel));
  EXPECT_TRUE(files.CreateFolder(ombrel));  // already there
  EXPECT_EQ(files.ReadAll(ombrel), std::nullopt);
  WriteFile(folder.File("file"), "");
  EXPECT_FALSE(files.CreateFolder(Utf8ToUtf16(folder.File("file"))));
  EXPECT_TRUE(files.CreateFolder(Utf8ToUtf16(folder.File("Ombrel/Quadrelle/"))));
}

}  // namespace
}  // namespace quadrelle
