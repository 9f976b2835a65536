#include "app/start_with_windows.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/fake_run_key.h"
#include "support/case_names.h"

namespace quadrelle {
namespace {

const std::u16string kProgram = u"C:\\Users\\Ann Lee\\AppData\\Local\\Programs\\Ombrel Quadrelle\\Quadrelle.exe";

TEST(RunCommandLine, QuotesThePathSoThatFoldersWithSpacesStayOnePath) {
  EXPECT_EQ(RunCommandLineFor(kProgram), u"\"" + kProgram + u"\"");
  EXPECT_EQ(RunCommandLineFor(u"D:\\Tools\\Quadrelle.exe"), u"\"D:\\Tools\\Quadrelle.exe\"");
  const std::u16string japanese = u"C:\\Users\\\u7530\u4E2D\\\u30C4\u30FC\u30EB\\Quadrelle.exe";
  EXPECT_EQ(RunCommandLineFor(japanese), u"\"" + japanese + u"\"");
  const std::u16string deep = u"C:\\" + std::u16string(300, u'a') + u"\\Quadrelle.exe";
  EXPECT_EQ(ProgramOfCommandLine(RunCommandLineFor(deep)), deep);
}

TEST(RunCommandLine, RefusesPathsThatCannotBeQuoted) {
  EXPECT_EQ(RunCommandLineFor(u""), u"");
  EXPECT_EQ(RunCommandLineFor(u"C:\\a\"b\\Quadrelle.exe"), u"");
}

struct ProgramCase {
  const char* commandLine;
  const char* program;
};

class ProgramOfCommandLineCases : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramOfCommandLineCases, FindsTheProgramAsTheSystemStartsIt) {
  EXPECT_EQ(Utf16ToUtf8(ProgramOfCommandLine(Utf8ToUtf16(GetParam().commandLine))), GetParam().program);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramOfCommandLineCases,
    testing::Values(ProgramCase{R"("C:\Program Files\Q\Quadrelle.exe")", R"(C:\Program Files\Q\Quadrelle.exe)"},
                    ProgramCase{R"(  "C:\Q\Quadrelle.exe" /minimised )", R"(C:\Q\Quadrelle.exe)"},
                    ProgramCase{R"("C:\Q\Quadrelle.exe)", R"(C:\Q\Quadrelle.exe)"},  // quote never closed
                    ProgramCase{R"(C:\Q\Quadrelle.exe)", R"(C:\Q\Quadrelle.exe)"},
                    ProgramCase{R"(C:\My Tools\Quadrelle.EXE)", R"(C:\My Tools\Quadrelle.EXE)"},
                    ProgramCase{R"(C:\Q\Quadrelle.exe /x)", R"(C:\Q\Quadrelle.exe)"},
                    ProgramCase{"", ""}, ProgramCase{"   ", ""}, ProgramCase{R"("")", ""}),
    test_names::CaseNumberedWith<&ProgramCase::commandLine>());

TEST(StartsWithWindows, ChecksTheItemOnlyForAValueThatStartsThisProgram) {
  EXPECT_FALSE(StartsWithWindows(std::nullopt, kProgram));
  EXPECT_FALSE(StartsWithWindows(std::u16string(), kProgram));
  EXPECT_TRUE(StartsWithWindows(RunCommandLineFor(kProgram), kProgram));
  // Paths are compared as Windows compares them: any case, either slash, arguments ignored.
  EXPECT_TRUE(StartsWithWindows(u"\"c:/users/ann lee/appdata/local/programs/ombrel quadrelle/QUADRELLE.EXE\" /x",
                                kProgram));
  // Another copy of the program (the portable one beside the installed one) is not this one.
  EXPECT_FALSE(StartsWithWindows(u"\"D:\\Portable\\Quadrelle.exe\"", kProgram));
  EXPECT_FALSE(StartsWithWindows(u"\"" + kProgram + u".old\"", kProgram));
  EXPECT_FALSE(StartsWithWindows(RunCommandLineFor(kProgram), u""));
}

struct ToggleCase {
  const char* name;
  std::optional<std::u16string> before;
  bool refuseChanges;
  bool succeeds;
  std::optional<std::u16string> after;
  std::vector<std::string> calls;
};

class ToggleStartWithWindowsCases : public testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleStartWithWindowsCases, WritesOrRemovesTheValue) {
  const ToggleCase& c = GetParam();
  FakeRunKey key;
  key.value = c.before;
  key.refuseChanges = c.refuseChanges;
  EXPECT_EQ(ToggleStartWithWindows(key, kProgram), c.succeeds);
  EXPECT_EQ(key.value, c.after);
  EXPECT_EQ(key.calls, c.calls);
}

const std::u16string kThisProgram = u"\"" + kProgram + u"\"";
const std::u16string kOtherCopy = u"\"D:\\Portable\\Quadrelle.exe\"";

INSTANTIATE_TEST_SUITE_P(
    Cases, ToggleStartWithWindowsCases,
    testing::Values(
        ToggleCase{"Off", std::nullopt, false, true, kThisProgram, {"read", "write"}},
        ToggleCase{"OnForThisProgram", kThisProgram, false, true, std::nullopt, {"read", "remove"}},
        ToggleCase{"OnForAnotherCopy", kOtherCopy, false, true, kThisProgram, {"read", "write"}},
        ToggleCase{"RegistryRefusesTheWrite", std::nullopt, true, false, std::nullopt, {"read", "write"}},
        ToggleCase{"RegistryRefusesTheRemoval", kThisProgram, true, false, kThisProgram, {"read", "remove"}}),
    [](const testing::TestParamInfo<ToggleCase>& param) { return std::string(param.param.name); });

TEST(ToggleStartWithWindows, WritesNothingForAPathThatCannotBeQuoted) {
  FakeRunKey key;
  EXPECT_FALSE(ToggleStartWithWindows(key, u"C:\\a\"b\\Quadrelle.exe"));
  EXPECT_EQ(key.value, std::nullopt);
  EXPECT_EQ(key.calls, std::vector<std::string>{"read"});
}

}  // namespace
}  // namespace quadrelle
