#include "app/dialog_key_rules.h"

#include <string>

#include <gtest/gtest.h>

namespace quadrelle {
namespace {

constexpr unsigned kKeyDown = 0x100, kKeyUp = 0x101, kChar = 0x102;
constexpr std::uintptr_t kReturn = 13, kEscape = 27, kTab = 9;

struct KeyCase {
  const char* name;
  unsigned message;
  std::uintptr_t key;
  DialogKeyContext context;  // focus on the dialog or its lists, editing, hint bar, renaming, list dropped down
  DialogKeyAction action;
};

class DialogKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(DialogKeys, Decide) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(DecideDialogKey(c.message, c.key, c.context), c.action);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogKeys,
    testing::Values(
        KeyCase{"EnterOnTheListsIsSwallowed", kKeyDown, kReturn, {true, false, false}, DialogKeyAction::Consume},
        KeyCase{"EnterElsewhereGoesOn", kKeyDown, kReturn, {false, false, false}, DialogKeyAction::PassOn},
        KeyCase{"EnterReleaseGoesOn", kKeyUp, kReturn, {true, false, false}, DialogKeyAction::PassOn},
        KeyCase{"EscapeClosesTheSettings", kKeyDown, kEscape, {true, false, false}, DialogKeyAction::CloseSettingsAndConsume},
        KeyCase{"EscapeAimedElsewhereClosesToo", kKeyDown, kEscape, {false, false, false}, DialogKeyAction::CloseSettingsAndConsume},
        KeyCase{"EscapeDuringAnEditEndsIt", kKeyDown, kEscape, {false, true, true}, DialogKeyAction::EndEditingAndConsume},
        KeyCase{"EscapeWithAHintBarIsNotSwallowed", kKeyDown, kEscape, {false, false, true}, DialogKeyAction::CloseSettings},
        KeyCase{"EscapeAsCharacterGoesOn", kChar, kEscape, {true, false, false}, DialogKeyAction::PassOn},
        KeyCase{"OtherKeysGoOn", kKeyDown, kTab, {true, true, false}, DialogKeyAction::PassOn},
        KeyCase{"EscapeDuringARenameCancelsOnlyTheRename", kKeyDown, kEscape, {false, false, false, true},
                DialogKeyAction::PassOn},
        KeyCase{"EnterDuringARenameEndsIt", kKeyDown, kReturn, {false, false, false, true}, DialogKeyAction::PassOn},
        KeyCase{"EnterOnTheDroppedDownMonitorListClosesIt", kKeyDown, kReturn, {true, false, false, false, true},
                DialogKeyAction::PassOn},
        KeyCase{"EscapeOnTheDroppedDownMonitorListStillCloses", kKeyDown, kEscape, {true, false, false, false, true},
                DialogKeyAction::CloseSettingsAndConsume}),
    [](const testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quadrelle
