#include "app/overlay_key_texts.h"

#include <gtest/gtest.h>

#include "model/running_state.h"
#include "resources/resource_ids.h"

namespace quadrelle {
namespace {

struct KeyNameCase {
  const char16_t* stored;  // "Option" / "OverlayKey" as the file has it
  int nameId;
};

// The name told is that of the key the drag really waits for, hand-edited values included.
TEST(OverlayKeyName, NamesTheKeyTheOptionsSet) {
  const KeyNameCase cases[] = {
      {u"Shift", IDS_OVERLAY_KEY_SHIFT}, {u"Ctrl", IDS_OVERLAY_KEY_CTRL}, {u"Alt", IDS_OVERLAY_KEY_ALT},
      {u"ctrl", IDS_OVERLAY_KEY_CTRL},   {u"ALT", IDS_OVERLAY_KEY_ALT},
      // Unreadable values count as [Shift], and so does the text about them.
      {u"", IDS_OVERLAY_KEY_SHIFT},      {u"Win", IDS_OVERLAY_KEY_SHIFT}, {u"Ctrl+Alt", IDS_OVERLAY_KEY_SHIFT},
  };
  for (const KeyNameCase& c : cases) {
    RunningState state;
    state.overlayKey = c.stored;
    EXPECT_EQ(OverlayKeyNameStringId(GestureOptionsOf(state).overlayKey), c.nameId)
        << std::string(state.overlayKey.begin(), state.overlayKey.end());
  }
}

struct InsertCase {
  const char16_t* text;
  const char16_t* expected;
};

TEST(OverlayKeyName, TakesThePlaceOfEveryPlaceholderAndNothingElse) {
  const InsertCase cases[] = {
      {u"with the %1 key held, and keep %1 held", u"with the [Ctrl] key held, and keep [Ctrl] held"},
      {u"%1キーを押しながら", u"[Ctrl]キーを押しながら"},
      {u"ends with %1", u"ends with [Ctrl]"},
      {u"no key named", u"no key named"},
      {u"100% of %2 and %", u"100% of %2 and %"},
      {u"%%1", u"%[Ctrl]"},
      {u"", u""},
  };
  for (const InsertCase& c : cases) {
    EXPECT_EQ(WithOverlayKeyName(c.text, u"[Ctrl]"), c.expected);
  }
}

}  // namespace
}  // namespace quadrelle
