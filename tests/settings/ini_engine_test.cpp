#include "settings/ini_engine.h"

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "memory_file_system.h"
#include "platform/posix/iconv_code_page.h"
#include "platform/text.h"

namespace quadrelle {
namespace {

using namespace std::string_literals;

const std::u16string kFile = u"C:\\Users\\u\\AppData\\Roaming\\Ombrel\\Quadrelle\\Config.ini";
const std::u16string kOtherFile = u"C:\\Users\\u\\AppData\\Roaming\\Ombrel\\Quadrelle\\ConfigRemote.ini";

// The UTF-16LE bytes of an ASCII text.
std::string Utf16Bytes(const std::string& ascii) {
  std::string bytes;
  for (char c : ascii) bytes += {c, '\0'};
  return bytes;
}

class IniEngineTest : public ::testing::Test {
 protected:
  // ASCII text in an ANSI file is its own bytes, so the expected files can be written plainly.
  void Put(const std::string& bytes) { files.files[kFile] = bytes; }
  std::string Bytes() const { return files.files.at(kFile); }

  testing::MemoryFileSystem files;
  IconvCodePage ansi{1252};
  IniEngine ini{files, ansi};
};

struct ReadCase {
  const char* what;
  std::string file;
  std::u16string section;
  std::u16string key;
  size_t buffer;
  std::u16string expected;  // "?" is the fallback: the key was not found
};

TEST_F(IniEngineTest, ReadsValuesAsThePrivateProfileFunctions) {
  const ReadCase cases[] = {
      {"names ignore ASCII case", "[Monitor2]\r\nSetPattern=3\r\n", u"MONITOR2", u"setpattern", 64, u"3"},
      {"first section of a name wins", "[A]\nk=1\n[B]\nk=2\n[a]\nk=3\nj=4\n", u"A", u"k", 64, u"1"},
      {"a later duplicate section is not searched", "[A]\nk=1\n[a]\nj=4\n", u"A", u"j", 64, u"?"},
      {"first key of a name wins", "[A]\nk=1\nK=2\n", u"A", u"k", 64, u"1"},
      {"blanks and tabs around key and value", "[A]\n \t k \t= \t v a l \t\r\n", u"A", u"k", 64, u"v a l"},
      {"blanks inside the brackets", "[ \tA\t ]\nk=1\n", u"A", u"k", 64, u"1"},
      {"blanks around the asked names", "[A]\nk=1\n", u" A\t", u" k ", 64, u"1"},
      {"text after the bracket", "[A] ; note\nk=1\n", u"A", u"k", 64, u"1"},
      {"the name runs to the last ]", "[A]B]\nk=1\n", u"A]B", u"k", 64, u"1"},
      {"absent key", "[A]\nk=1\n", u"A", u"j", 64, u"?"},
      {"absent section", "[A]\nk=1\n", u"B", u"k", 64, u"?"},
      {"empty value is not absent", "[A]\nk=\n", u"A", u"k", 64, u""},
      {"value keeps its equals signs", "[A]\nURL=http://x/?a=b\n", u"A", u"URL", 64, u"http://x/?a=b"},
      {"cut to the buffer size minus one", "[A]\nk=abcdef\n", u"A", u"k", 4, u"abc"},
      {"buffer of one holds only the terminator", "[A]\nk=abcdef\n", u"A", u"k", 1, u""},
      {"the fallback is cut too", "", u"A", u"k", 1, u""},
      {"keys before the first section belong to none", "k=1\n[A]\n", u"A", u"k", 64, u"?"},
      {"comment line is no key", "[A]\n;k=1\n", u"A", u"k", 64, u"?"},
      {"header without ] opens no section", "[A]\nk=1\n[B\nj=2\n", u"B", u"j", 64, u"?"},
      {"lines after a broken header stay in the section", "[A]\nk=1\n[B\nj=2\n", u"A", u"j", 64, u"2"},
      {"lone CR ends a line", "[A]\rk=1\r[B]\r\nk=2", u"A", u"k", 64, u"1"},
      {"last line without line break", "[A]\rk=1\r[B]\r\nk=2", u"B", u"k", 64, u"2"},
      {"NUL inside a value", "[A]\nk=a\0b\n"s, u"A", u"k", 64, u"a\0b"s},
  };
  for (const ReadCase& c : cases) {
    Put(c.file);
    EXPECT_EQ(ini.ReadString(kFile, c.section, c.key, u"?", c.buffer), c.expected) << c.what;
  }
}

TEST_F(IniEngineTest, ReadsIntegersAsGetPrivateProfileInt) {
  const struct {
    std::string line;
    int expected;
  } cases[] = {
      {"k=12", 12},           {"k=-3", -3},      {"k=+4", 4},       {"k=7x", 7},
      {"k=0012", 12},         {"k=abc", 0},      {"k=- 5", 0},      {"k=", 99},
      {"j=1", 99},            {"k=99999999999", 1215752191},       {"k=-99999999999", -1215752191},
  };
  for (const auto& c : cases) {
    Put("[A]\r\n" + c.line + "\r\n");
    EXPECT_EQ(ini.ReadInt(kFile, u"A", u"k", 99), c.expected) << c.line;
  }
}

TEST_F(IniEngineTest, ReadsSeeWhatOtherProgramsWroteMeanwhile) {
  Put("[A]\r\nk=1\r\n");
  EXPECT_EQ(ini.ReadInt(kFile, u"A", u"k", 0), 1);
  Put("[A]\r\nk=2\r\n");
  EXPECT_EQ(ini.ReadInt(kFile, u"A", u"k", 0), 2);
  files.files[kOtherFile] = "[A]\r\nk=3\r\n";
  EXPECT_EQ(ini.ReadInt(kOtherFile, u"A", u"k", 0), 3);
  files.files.erase(kFile);
  EXPECT_EQ(ini.ReadInt(kFile, u"A", u"k", 0), 0);
}

TEST_F(IniEngineTest, MissingFileReadsAsDefaults) {
  EXPECT_EQ(ini.ReadString(kFile, u"A", u"k", u"fallback", 64), u"fallback");
  EXPECT_EQ(ini.ReadInt(kFile, u"A", u"k", -1), -1);
  EXPECT_TRUE(ini.ReadSection(kFile, u"A").empty());
  EXPECT_TRUE(ini.SectionNames(kFile).empty());
}

struct EditCase {
  const char* what;
  std::string before;
  std::function<bool(IniEngine&)> edit;
  std::string after;
};

TEST_F(IniEngineTest, WritesChangeOnlyTheirOwnLines) {
  const EditCase cases[] = {
      {"a replaced value keeps comments, blank lines, unknown keys and mixed line endings",
       "; top comment\r\n\r\n[Monitor1]\r\nSetPattern=1\r\nUnknown=x\r\n\r\n[Option]\nIsHideMessage=0\n",
       [](IniEngine& e) { return e.WriteString(kFile, u"monitor1", u"SetPattern", u"4"); },
       "; top comment\r\n\r\n[Monitor1]\r\nSetPattern=4\r\nUnknown=x\r\n\r\n[Option]\nIsHideMessage=0\n"},
      {"a replaced key keeps its spelling, and its line its ending",
       "[a]\n  SETPATTERN = 1\r\nx=y\n",
       [](IniEngine& e) { return e.WriteString(kFile, u"A", u"SetPattern", u"2"); },
       "[a]\nSETPATTERN=2\r\nx=y\n"},
      {"a new key follows the section's last key, before its trailing comment and blank line",
       "[A]\r\nk=1\r\n; about B\r\n\r\n[B]\r\nj=2\r\n",
       [](IniEngine& e) { return e.WriteString(kFile, u"A", u"n", u"5"); },
       "[A]\r\nk=1\r\nn=5\r\n; about B\r\n\r\n[B]\r\nj=2\r\n"},
      {"a new key of an empty section follows its header",
       "[A]\r\n\r\n[B]\r\n",
       [](IniEngine& e) { return e.WriteString(kFile, u"A", u"n", u"5"); },
       "[A]\r\nn=5\r\n\r\n[B]\r\n"},
      {"a new section goes to the end in the file's own line ending, after a last line without one",
       "[A]\nk=1",
       [](IniEngine& e) { return e.WriteString(kFile, u"B", u"j", u"2"); },
       "[A]\nk=1\n[B]\nj=2\n"},
      {"a value is written unchanged, blanks included",
       "[A]\r\n",
       [](IniEngine& e) { return e.WriteString(kFile, u"A", u"k", u" a=b "); },
       "[A]\r\nk= a=b \r\n"},
      {"removing a section removes every section of that name with all its lines",
       "[A]\r\nk=1\r\n; c\r\n[B]\r\nj=2\r\n[a]\r\nm=3\r\n",
       [](IniEngine& e) { return e.RemoveSection(kFile, u"A"); },
       "[B]\r\nj=2\r\n"},
      {"a section block replaces the key lines and keeps what follows them",
       "[P9]\r\nPatternData=x\r\n; c\r\n\r\n[P10]\r\n",
       [](IniEngine& e) { return e.WriteSection(kFile, u"P9", {u"PatternData=y", u"PatternName=n"}); },
       "[P9]\r\nPatternData=y\r\nPatternName=n\r\n; c\r\n\r\n[P10]\r\n"},
      {"an empty block leaves an empty header",
       "[P9]\r\nPatternData=x\r\n[P10]\r\n",
       [](IniEngine& e) { return e.WriteSection(kFile, u"P9", {}); },
       "[P9]\r\n[P10]\r\n"},
      {"a block for a missing section adds it at the end",
       "[A]\r\n",
       [](IniEngine& e) { return e.WriteSection(kFile, u"B", {u"k=1"}); },
       "[A]\r\n[B]\r\nk=1\r\n"},
  };
  for (const EditCase& c : cases) {
    Put(c.before);
    EXPECT_TRUE(c.edit(ini)) << c.what;
    EXPECT_EQ(Bytes(), c.after) << c.what;
  }
}

TEST_F(IniEngineTest, FirstWriteCreatesTheFileAndTheSection) {
  ASSERT_TRUE(ini.WriteString(kFile, u"Option", u"IsHideMessage", u"1"));
  EXPECT_EQ(ini.ReadString(kFile, u"Option", u"IsHideMessage", u"", 8), u"1");
  EXPECT_EQ(files.replaced, std::vector<std::u16string>{kFile});
}

TEST_F(IniEngineTest, ChangesNothingWhenTheFileAlreadySaysSo) {
  Put("[A]\r\nk=1\r\n");
  EXPECT_TRUE(ini.WriteString(kFile, u"A", u"k", u"1"));
  EXPECT_TRUE(ini.RemoveSection(kFile, u"B"));
  EXPECT_TRUE(ini.WriteSection(kFile, u"A", {u"k=1"}));
  EXPECT_TRUE(ini.RemoveSection(kOtherFile, u"A"));
  EXPECT_TRUE(files.replaced.empty());
  EXPECT_EQ(files.files.count(kOtherFile), 0u);  // removing from a missing file creates none
}

TEST_F(IniEngineTest, ReadsASectionAsItsVisibleLines) {
  Put("[A]\r\n k = 1 \r\n;c\r\n\r\nodd line\r\nj=\r\n[B]\r\nm=2\r\n");
  EXPECT_EQ(ini.ReadSection(kFile, u"a"), (std::vector<std::u16string>{u"k=1", u"odd line", u"j="}));
  EXPECT_EQ(ini.SectionNames(kFile), (std::vector<std::u16string>{u"A", u"B"}));
}

TEST_F(IniEngineTest, RefusesTextsThatWouldChangeTheFilesStructure) {
  Put("[A]\r\nk=1\r\n");
  const struct {
    std::u16string section;
    std::u16string key;
    std::u16string value;
  } refused[] = {
      {u"A\r\n[B", u"k", u"1"}, {u"", u"k", u"1"},       {u"  ", u"k", u"1"},
      {u"A", u"k=x", u"1"}, {u"A", u"", u"1"},        {u"A", u";k", u"1"},     {u"A", u"[k]", u"1"},
      {u"A", u"k\n", u"1"}, {u"A", u"k", u"a\r\nb"},  {u"A", u"k", u"a\nb=2"}, {u"A", u"k", u"a\0b"s},
  };
  files.calls = 0;
  for (const auto& r : refused) {
    EXPECT_FALSE(ini.WriteString(kFile, r.section, r.key, r.value)) << Utf16ToUtf8(r.section + u"/" + r.key);
  }
  EXPECT_FALSE(ini.RemoveSection(kFile, u"A\n"));
  EXPECT_FALSE(ini.WriteSection(kFile, u"A", {u"k=1", u" [Monitor1] "}));
  EXPECT_FALSE(ini.WriteSection(kFile, u"A", {u"k=1\r\n[Monitor1]"}));
  EXPECT_EQ(files.calls, 0);
  EXPECT_EQ(Bytes(), "[A]\r\nk=1\r\n");
}

TEST_F(IniEngineTest, FailedReplacementReportsFalseAndKeepsTheOldFile) {
  Put("[A]\r\nk=1\r\n");
  files.failingReplacements.insert(kFile);
  EXPECT_FALSE(ini.WriteString(kFile, u"A", u"k", u"2"));
  EXPECT_FALSE(ini.RemoveSection(kFile, u"A"));
  EXPECT_FALSE(ini.WriteSection(kFile, u"A", {u"j=3"}));
  EXPECT_EQ(Bytes(), "[A]\r\nk=1\r\n");
}

TEST_F(IniEngineTest, NeverWritesOverAFileItCouldNotRead) {
  Put("[A]\r\nk=1\r\n[B]\r\nkept=yes\r\n");
  files.unreadable.insert(kFile);
  EXPECT_FALSE(ini.WriteString(kFile, u"A", u"k", u"2"));
  EXPECT_FALSE(ini.RemoveSection(kFile, u"A"));
  ini.BeginGroupedWrite();
  EXPECT_FALSE(ini.WriteString(kFile, u"A", u"k", u"2"));
  files.unreadable.clear();  // readable again before the group ends: still nothing of it is written
  EXPECT_FALSE(ini.WriteString(kFile, u"B", u"kept", u"no"));
  EXPECT_FALSE(ini.EndGroupedWrite());
  files.unreadable.insert(kFile);
  EXPECT_EQ(ini.ReadString(kFile, u"B", u"kept", u"default", 8), u"default");
  EXPECT_TRUE(files.replaced.empty());
}

TEST_F(IniEngineTest, EmptyPathWritesNothingAndReadsDefaults) {
  files.calls = 0;
  EXPECT_FALSE(ini.WriteString(u"", u"A", u"k", u"1"));
  EXPECT_FALSE(ini.RemoveSection(u"", u"A"));
  EXPECT_FALSE(ini.WriteSection(u"", u"A", {u"k=1"}));
  ini.BeginGroupedWrite();
  EXPECT_FALSE(ini.WriteString(u"", u"A", u"k", u"1"));
  EXPECT_TRUE(ini.EndGroupedWrite());
  EXPECT_EQ(ini.ReadString(u"", u"A", u"k", u"d", 8), u"d");
  EXPECT_EQ(ini.ReadInt(u"", u"A", u"k", 5), 5);
  EXPECT_EQ(files.calls, 0);
}

TEST_F(IniEngineTest, GroupedWritesReplaceEachTouchedFileOnce) {
  Put("; mine\r\n[Keep]\r\nk=1\r\n");
  ini.BeginGroupedWrite();
  for (int i = 0; i < 500; ++i) {
    ASSERT_TRUE(ini.WriteString(kFile, u"Monitor" + DecimalText(i % 10), u"Key" + DecimalText(i), DecimalText(i)));
  }
  ASSERT_TRUE(ini.WriteString(kOtherFile, u"Option", u"IsHideMessage", u"1"));
  ASSERT_TRUE(ini.RemoveSection(kFile, u"Keep"));
  // Reads inside the group see the pending changes; the files do not have them yet.
  EXPECT_EQ(ini.ReadString(kFile, u"Monitor9", u"Key499", u"", 8), u"499");
  EXPECT_EQ(ini.ReadString(kFile, u"Keep", u"k", u"gone", 8), u"gone");
  EXPECT_EQ(Bytes(), "; mine\r\n[Keep]\r\nk=1\r\n");
  EXPECT_TRUE(files.replaced.empty());

  ASSERT_TRUE(ini.EndGroupedWrite());
  EXPECT_EQ(files.replaced.size(), 2u);
  EXPECT_EQ(ini.ReadString(kFile, u"Monitor3", u"Key123", u"", 8), u"123");
  EXPECT_EQ(ini.ReadString(kOtherFile, u"Option", u"IsHideMessage", u"", 8), u"1");
  EXPECT_EQ(Bytes().substr(0, 8), "; mine\r\n");
}

TEST_F(IniEngineTest, NestedGroupsWriteWhenTheOutermostEnds) {
  ini.BeginGroupedWrite();
  ini.BeginGroupedWrite();
  ASSERT_TRUE(ini.WriteString(kFile, u"A", u"k", u"1"));
  EXPECT_TRUE(ini.EndGroupedWrite());
  EXPECT_TRUE(files.replaced.empty());
  ASSERT_TRUE(ini.WriteString(kFile, u"A", u"j", u"2"));
  EXPECT_TRUE(ini.EndGroupedWrite());
  EXPECT_EQ(files.replaced.size(), 1u);
  EXPECT_EQ(Bytes(), "\xFF\xFE" + Utf16Bytes("[A]\r\nk=1\r\nj=2\r\n"));
}

TEST_F(IniEngineTest, GroupKeepsAChangeAnotherProgramMadeMeanwhile) {
  Put("[A]\r\nk=1\r\n");
  ini.BeginGroupedWrite();
  ASSERT_TRUE(ini.WriteString(kFile, u"A", u"k", u"2"));
  Put("[A]\r\nk=1\r\n[Theirs]\r\nx=1\r\n");  // written by someone else before the group ends
  ASSERT_TRUE(ini.EndGroupedWrite());
  EXPECT_EQ(Bytes(), "[A]\r\nk=2\r\n[Theirs]\r\nx=1\r\n");
}

TEST_F(IniEngineTest, GroupReportsAFailedReplacementAndKeepsTheOldFile) {
  Put("[A]\r\nk=1\r\n");
  files.failingReplacements.insert(kFile);
  ini.BeginGroupedWrite();
  ASSERT_TRUE(ini.WriteString(kFile, u"A", u"k", u"2"));
  ASSERT_TRUE(ini.WriteString(kOtherFile, u"A", u"k", u"2"));
  EXPECT_FALSE(ini.EndGroupedWrite());
  EXPECT_EQ(Bytes(), "[A]\r\nk=1\r\n");
  EXPECT_EQ(ini.ReadString(kOtherFile, u"A", u"k", u"", 8), u"2");  // the other file was written
  // Nothing of the failed group lingers.
  EXPECT_EQ(ini.ReadString(kFile, u"A", u"k", u"", 8), u"1");
}

TEST_F(IniEngineTest, AWriteRefusedInsideAGroupDropsTheWholeGroupOfThatFile) {
  const std::string before = "[A]\r\nk=1\r\n[B]\r\nj=1\r\n";
  const struct {
    const char* what;
    std::function<bool(IniEngine&)> refusedWrite;
  } refusals[] = {
      {"a value with a NUL", [](IniEngine& e) { return e.WriteString(kFile, u"B", u"j", u"a\0b"s); }},
      {"a section line with a NUL", [](IniEngine& e) { return e.WriteSection(kFile, u"B", {u"j=2", u"Note=a\0b"s}); }},
      {"a section line that reads as a header", [](IniEngine& e) { return e.WriteSection(kFile, u"B", {u"[C]"}); }},
      {"a section name with a line break", [](IniEngine& e) { return e.RemoveSection(kFile, u"A\r\n[B"); }},
  };
  for (const auto& r : refusals) {
    Put(before);
    files.files.erase(kOtherFile);
    files.replaced.clear();
    ini.BeginGroupedWrite();
    ASSERT_TRUE(ini.WriteString(kFile, u"A", u"k", u"2")) << r.what;
    ASSERT_TRUE(ini.WriteString(kOtherFile, u"A", u"k", u"2")) << r.what;
    EXPECT_FALSE(r.refusedWrite(ini)) << r.what;
    // Later writes to that file are refused too, and reads see the file as it is.
    EXPECT_FALSE(ini.WriteString(kFile, u"A", u"later", u"3")) << r.what;
    EXPECT_EQ(ini.ReadString(kFile, u"A", u"k", u"", 8), u"1") << r.what;
    EXPECT_FALSE(ini.EndGroupedWrite()) << r.what;
    EXPECT_EQ(Bytes(), before) << r.what;
    EXPECT_EQ(files.replaced, std::vector<std::u16string>{kOtherFile}) << r.what;
    EXPECT_EQ(ini.ReadString(kFile, u"A", u"k", u"", 8), u"1") << r.what;
    // The next group starts afresh.
    ini.BeginGroupedWrite();
    ASSERT_TRUE(ini.WriteString(kFile, u"A", u"k", u"4")) << r.what;
    EXPECT_TRUE(ini.EndGroupedWrite()) << r.what;
    EXPECT_EQ(ini.ReadString(kFile, u"A", u"k", u"", 8), u"4") << r.what;
  }
}

TEST_F(IniEngineTest, MovedSectionLinesAreCarriedOverAsRead) {
  // A hand edit left a NUL in a line: WriteSection refuses such a line, a move carries it.
  Put("[P9]\r\nName=Nine\r\nNote=a\0b\r\n odd line \r\n;comment\r\n"s);
  ini.BeginGroupedWrite();
  ASSERT_TRUE(ini.MoveSectionLines(kFile, u"P8", ini.ReadSectionForMove(kFile, u"P9")));
  ASSERT_TRUE(ini.RemoveSection(kFile, u"P9"));
  ASSERT_TRUE(ini.EndGroupedWrite());
  EXPECT_EQ(Bytes(), "[P8]\r\nName=Nine\r\nNote=a\0b\r\nodd line\r\n"s);
  EXPECT_FALSE(ini.MoveSectionLines(kFile, u"P\n7", ini.ReadSectionForMove(kFile, u"P8")));
}

TEST_F(IniEngineTest, SurvivesAnyBytesAndKeepsThemWhenWriting) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
  const std::string longLine(1 << 20, 'x');
  const std::string contents[] = {
      everyByte,
      everyByte + "\r\n[Quadrelle]\r\nk=old\r\n" + everyByte,
      longLine,
      "[" + longLine,
      "[A]\r\nk=" + longLine + "\r\n",
      "\0\0[A]\0\r\n\0k=1"s,
      "[A]\r\nk=1\r\n[A]\r\nk=2\r\n[]\r\n=3\r\n[",
      "\xEF\xBB\xBF[A]\xC3\r\nk=\xFF\xFE\r\n",
  };
  for (const std::string& content : contents) {
    Put(content);
    ini.ReadString(kFile, u"A", u"k", u"", 2048);
    ini.ReadSection(kFile, u"A");
    ini.SectionNames(kFile);
    ASSERT_TRUE(ini.WriteString(kFile, u"Quadrelle", u"k", u"new"));
    EXPECT_EQ(ini.ReadString(kFile, u"Quadrelle", u"k", u"", 8), u"new");
    // Only the written key changed: everything before its section is kept byte for byte.
    const std::string written = Bytes();
    const size_t kept = std::min(content.find("[Quadrelle]"), content.size());
    EXPECT_EQ(written.substr(0, kept), content.substr(0, kept));
  }
}

}  // namespace
}  // namespace quadrelle
