#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "memory_file_system.h"
#include "platform/posix/iconv_code_page.h"
#include "platform/text.h"
#include "settings/ini_engine.h"
#include "settings/settings_store.h"

namespace quadrelle {
namespace {

using namespace std::string_literals;

const std::u16string kFile = u"C:\\Quadrelle\\Config.ini";

std::string Utf16LE(std::u16string_view text) {
  std::string bytes;
  for (char16_t unit : text) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  return bytes;
}

std::string Utf16BE(std::u16string_view text) {
  std::string bytes;
  for (char16_t unit : text) bytes += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
  return bytes;
}

// "ゾーン" is 83 5D 81 5B 83 93 in Shift-JIS: its trail bytes are "]" and "[".
const std::u16string kJapaneseFile = u"[ゾーン]\r\nk=表計算\r\n";
const std::u16string kJapaneseFileWritten = u"[ゾーン]\r\nk=表計算\r\nn=パターン\r\n";
const std::string kShiftJisFile = "[\x83\x5D\x81\x5B\x83\x93]\r\nk=\x95\x5C\x8C\x76\x8E\x5A\r\n";
const std::string kShiftJisFileWritten = kShiftJisFile + "n=\x83\x70\x83\x5E\x81\x5B\x83\x93\r\n";

TEST(IniEncodings, ReadsEachEncodingAndWritesItBackInTheSameOne) {
  const struct {
    const char* what;
    std::string before;
    std::string after;
  } cases[] = {
      {"UTF-16LE", "\xFF\xFE" + Utf16LE(kJapaneseFile), "\xFF\xFE" + Utf16LE(kJapaneseFileWritten)},
      {"UTF-16BE", "\xFE\xFF" + Utf16BE(kJapaneseFile), "\xFE\xFF" + Utf16BE(kJapaneseFileWritten)},
      {"UTF-8", "\xEF\xBB\xBF" u8"[ゾーン]\r\nk=表計算\r\n", "\xEF\xBB\xBF" u8"[ゾーン]\r\nk=表計算\r\nn=パターン\r\n"},
      {"Shift-JIS", kShiftJisFile, kShiftJisFileWritten},
  };
  for (const auto& c : cases) {
    testing::MemoryFileSystem files;
    IconvCodePage shiftJis(932);
    IniEngine ini(files, shiftJis);
    files.files[kFile] = c.before;
    EXPECT_EQ(ini.SectionNames(kFile), std::vector<std::u16string>{u"ゾーン"}) << c.what;
    EXPECT_EQ(ini.ReadString(kFile, u"ゾーン", u"k", u"", 64), u"表計算") << c.what;
    ASSERT_TRUE(ini.WriteString(kFile, u"ゾーン", u"n", u"パターン")) << c.what;
    EXPECT_EQ(files.files[kFile], c.after) << c.what;
  }
}

TEST(IniEncodings, AUtf16FileWithoutByteOrderMarkIsNeverWrittenIntoAsAnsi) {
  const struct {
    const char* what;
    std::string before;
    bool written;     // false: the file is too doubtful to write, and stays as it was
    std::string after;
  } cases[] = {
      {"an ASCII first line: UTF-16LE, written back with the mark",
       Utf16LE(u"[Monitor1]\r\nSetPattern=3\r\n[ゾーン]\r\nk=表計算\r\n"), true,
       "\xFF\xFE" + Utf16LE(u"[Monitor1]\r\nSetPattern=3\r\n[ゾーン]\r\nk=表計算\r\nn=パターン\r\n")},
      {"one ASCII line without a line end", Utf16LE(u"[A]"), true,
       "\xFF\xFE" + Utf16LE(u"[A]\r\n[ゾーン]\r\nn=パターン\r\n")},
      {"a first line with a character beyond ASCII", Utf16LE(u"[ゾーン]\r\nk=表計算\r\n"), false,
       Utf16LE(u"[ゾーン]\r\nk=表計算\r\n")},
      {"an odd number of bytes", Utf16LE(u"[A]\r\n") + "x", false, Utf16LE(u"[A]\r\n") + "x"},
      {"ANSI text that cannot hold the value becomes UTF-16LE as a whole", "[A]\r\nk=1\r\n", true,
       "\xFF\xFE" + Utf16LE(u"[A]\r\nk=1\r\n[ゾーン]\r\nn=パターン\r\n")},
  };
  for (const auto& c : cases) {
    testing::MemoryFileSystem files;
    IconvCodePage westernEuropean(1252);
    IniEngine ini(files, westernEuropean);
    files.files[kFile] = c.before;
    EXPECT_EQ(ini.WriteString(kFile, u"ゾーン", u"n", u"パターン"), c.written) << c.what;
    EXPECT_EQ(files.files[kFile], c.after) << c.what;
    if (c.written) {
      EXPECT_EQ(ini.ReadString(kFile, u"ゾーン", u"n", u"", 64), u"パターン") << c.what;
    }
  }
  // Read, the ASCII-first-line file gives its values as they are.
  testing::MemoryFileSystem files;
  IconvCodePage westernEuropean(1252);
  IniEngine ini(files, westernEuropean);
  files.files[kFile] = Utf16LE(u"[Monitor1]\r\nSetPattern=3\r\n[ゾーン]\r\nk=表計算\r\n");
  EXPECT_EQ(ini.ReadInt(kFile, u"Monitor1", u"SetPattern", 0), 3);
  EXPECT_EQ(ini.ReadString(kFile, u"ゾーン", u"k", u"", 64), u"表計算");
}

class AnsiFileTest : public ::testing::Test {
 protected:
  testing::MemoryFileSystem files;
  IconvCodePage westernEuropean{1252};
  IniEngine ini{files, westernEuropean};
};

TEST_F(AnsiFileTest, KeepsTheCodePageWhenTheNewTextFitsIt) {
  files.files[kFile] = "[Caf\xE9]\r\nk=\xE9t\xE9\r\n";
  EXPECT_EQ(ini.ReadString(kFile, u"Café", u"k", u"", 64), u"été");
  ASSERT_TRUE(ini.WriteString(kFile, u"Café", u"n", u"Noël"));
  EXPECT_EQ(files.files[kFile], "[Caf\xE9]\r\nk=\xE9t\xE9\r\nn=No\xEBl\r\n");
}

TEST_F(AnsiFileTest, BecomesUtf16WhenTheCodePageCannotHoldAValue) {
  files.files[kFile] = "[Caf\xE9]\r\nk=\xE9t\xE9\r\n";
  ASSERT_TRUE(ini.WriteString(kFile, u"Café", u"n", u"メモ帳"));
  EXPECT_EQ(files.files[kFile], "\xFF\xFE" + Utf16LE(u"[Café]\r\nk=été\r\nn=メモ帳\r\n"));
  EXPECT_EQ(ini.ReadString(kFile, u"Café", u"n", u"", 64), u"メモ帳");
}

TEST_F(AnsiFileTest, KeepsBytesTheCodePageDoesNotKnow) {
  // 0x81 is undefined in code page 1252; a lone lead byte ends the Shift-JIS line below.
  files.files[kFile] = "[A]\r\nk=\x81\x8D\r\n";
  EXPECT_EQ(ini.ReadString(kFile, u"A", u"k", u"", 64), u"\u0081\u008D");  // as Windows reads them
  ASSERT_TRUE(ini.WriteString(kFile, u"A", u"n", u"1"));
  EXPECT_EQ(files.files[kFile], "[A]\r\nk=\x81\x8D\r\nn=1\r\n");

  IconvCodePage shiftJis(932);
  IniEngine japanese(files, shiftJis);
  files.files[kFile] = "[A]\r\nk=\x83\r\nj=\x83\x5D\r\n";
  EXPECT_EQ(japanese.ReadString(kFile, u"A", u"j", u"", 64), u"ゾ");
  ASSERT_TRUE(japanese.WriteString(kFile, u"A", u"n", u"1"));
  EXPECT_EQ(files.files[kFile], "[A]\r\nk=\x83\r\nj=\x83\x5D\r\nn=1\r\n");
}

TEST_F(AnsiFileTest, BytesWindowsReadsAsControlCharactersSurviveASectionMove) {
  // Pattern 9 moves down to 8: its lines are read as text and written again.
  files.files[kFile] = "[Pattern8]\r\nPatternName=x\r\n[Pattern9]\r\nPatternName=a\x81\x9D\xE9\r\n";
  SettingsStore store(ini, files);
  ASSERT_TRUE(store.RemovePatternSection(kFile, 8, 10));
  EXPECT_EQ(files.files[kFile], "[Pattern8]\r\nPatternName=a\x81\x9D\xE9\r\n");
}

TEST(ShiftJisFile, KeepsTheCharactersWindowsKeeps) {
  testing::MemoryFileSystem files;
  IconvCodePage shiftJis(932);
  IniEngine ini(files, shiftJis);
  // "～" (U+FF5E) is 0x8160 in both directions; "〜" (U+301C) and "¥" have no form of their own, so
  // the file becomes UTF-16 rather than reading back "～" and "\".
  files.files[kFile] = "[A]\r\nk=\x81\x60\r\n";
  EXPECT_EQ(ini.ReadString(kFile, u"A", u"k", u"", 64), u"～");
  ASSERT_TRUE(ini.WriteString(kFile, u"A", u"n", u"～"));
  EXPECT_EQ(files.files[kFile], "[A]\r\nk=\x81\x60\r\nn=\x81\x60\r\n");
  ASSERT_TRUE(ini.WriteString(kFile, u"A", u"wave", u"〜 ¥100"));
  EXPECT_EQ(ini.ReadString(kFile, u"A", u"wave", u"", 64), u"〜 ¥100");
  EXPECT_EQ(files.files[kFile].substr(0, 2), "\xFF\xFE");

  // Bytes without a character read as Windows reads them, and unedited lines keep them.
  files.files[kFile] = "[A]\r\nk=\xEF\x40\xA0\r\n";
  EXPECT_EQ(ini.ReadString(kFile, u"A", u"k", u"", 64), u"\u30FB\uF8F0");
  ASSERT_TRUE(ini.WriteString(kFile, u"A", u"n", u"1"));
  EXPECT_EQ(files.files[kFile], "[A]\r\nk=\xEF\x40\xA0\r\nn=1\r\n");
}

TEST(IconvCodePage, ConvertsAsWindowsConverts) {
  // Each row as MultiByteToWideChar and WideCharToMultiByte (no best fit, default character
  // checked) give it under Wine 8, whose tables for 932 and 1252 it matches in every single
  // byte, every pair of bytes and every character of the Basic Multilingual Plane.
  const struct {
    int codePage;
    std::string bytes;
    std::u16string text;
  } decoded[] = {
      {932, "\x81\x60", u"\uFF5E"}, {932, "\x5C", u"\\"},           {932, "\x81", u"\u30FB"},
      {932, "\x81\x01", u"\u30FB"}, {932, std::string("\x81\0", 2), std::u16string(u"\u30FB\0", 2)},
      {932, "\x80", u"\u0080"},     {932, "\xA0\xFD\xFE\xFF", u"\uF8F0\uF8F1\uF8F2\uF8F3"},
      {932, "\xEF\x40", u"\u30FB"}, {932, "\xF0\x40", u"\uE000"},      {932, "\xFC\x4B", u"\u9ED1"},
      {1252, "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
  };
  for (const auto& row : decoded) {
    const IconvCodePage page(row.codePage);
    EXPECT_EQ(page.Decode(row.bytes), row.text) << row.codePage << " " << row.bytes;
  }
  const struct {
    int codePage;
    std::u16string text;
    std::optional<std::string> bytes;
  } encoded[] = {
      {932, u"\u301C", std::nullopt}, {932, u"\u00A5", std::nullopt}, {932, u"\u2016", std::nullopt},
      {932, u"\u2212", std::nullopt}, {932, u"\u00A2", std::nullopt}, {932, u"\uFF5E", "\x81\x60"},
      {932, u"\u2225", "\x81\x61"},  {932, u"\uF8F0\u0080", "\xA0\x80"}, {932, u"\u0081", std::nullopt},
      {1252, u"\u0081\u009D", "\x81\x9D"}, {1252, u"\u0080", std::nullopt},
  };
  for (const auto& row : encoded) {
    const IconvCodePage page(row.codePage);
    EXPECT_EQ(page.Encode(row.text), row.bytes) << row.codePage << " " << Utf16ToUtf8(row.text);
  }
}

TEST_F(AnsiFileTest, NewFilesAreUtf16WithByteOrderMark) {
  ASSERT_TRUE(ini.WriteString(kFile, u"Pattern8", u"PatternName", u"Café"));
  EXPECT_EQ(files.files[kFile], "\xFF\xFE" + Utf16LE(u"[Pattern8]\r\nPatternName=Café\r\n"));
}

TEST_F(AnsiFileTest, ReadsAUtf16FileWithAnOddLastByte) {
  files.files[kFile] = "\xFF\xFE" + Utf16LE(u"[A]\r\nk=1\r\n") + "\x41";
  EXPECT_EQ(ini.ReadString(kFile, u"A", u"k", u"", 64), u"1");
}

TEST(IconvCodePage, ConvertsWithTheWindowsCodePageNumber) {
  IconvCodePage shiftJis(932);
  EXPECT_EQ(shiftJis.CodePage(), 932);
  EXPECT_EQ(shiftJis.Decode("\x83\x70\x83\x5E\x81\x5B\x83\x93 3"), u"パターン 3");
  EXPECT_EQ(shiftJis.Encode(u"メモ帳"), std::optional<std::string>("\x83\x81\x83\x82\x92\xA0"));
  EXPECT_EQ(shiftJis.Encode(u"é"), std::nullopt);
  EXPECT_EQ(shiftJis.Decode("a\x83"), u"a\u30FB");  // cut in the middle of a character

  IconvCodePage westernEuropean(1252);
  EXPECT_EQ(westernEuropean.Decode("\x80\x81z"), u"€\u0081z");
  EXPECT_EQ(westernEuropean.Encode(u"€uro"), std::optional<std::string>("\x80uro"));
  EXPECT_EQ(westernEuropean.Encode(u"ゾ"), std::nullopt);
  EXPECT_EQ(westernEuropean.Encode(std::u16string(1, char16_t{0xD800})), std::nullopt);

  IconvCodePage unknown(123456);
  EXPECT_EQ(unknown.Decode("ab\xE9"), u"ab\uFFFD");
  EXPECT_EQ(unknown.Encode(u"ab"), std::optional<std::string>("ab"));
  EXPECT_EQ(unknown.Encode(u"é"), std::nullopt);
}

}  // namespace
}  // namespace quadrelle
