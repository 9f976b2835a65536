#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_snapping.h"
#include "hook/hook_messages.h"
#include "placement/shift_drag_snapping.h"

// The snapping's state table: each row starts from a state of the two hook flags, the shown
// overlay and a blocking mode, delivers one hook message and checks the flags and the effects.

namespace quadrelle {
namespace {

using testing::SnapFixture;

enum class Block { None, Editing, RegistrationPicking, RegistrationSuspended };
enum class Overlay { None, Monitor1, Monitor2 };

struct HookEvent {
  bool isKey;
  std::uintptr_t wParam;
  std::intptr_t lParam;
};

HookEvent Mouse(std::uintptr_t message) { return HookEvent{false, message, 0}; }
HookEvent Key(std::uintptr_t virtualKey, bool pressed) {
  // A release has bit 31 of the key lParam set (transition state), as the hook library posts it.
  return HookEvent{true, virtualKey, pressed ? std::intptr_t{0x001E0001} : std::intptr_t{0xC02A0001}};
}
constexpr std::uintptr_t kKeyA = 0x41;

struct StateRow {
  const char* name;
  bool dragging;
  bool shift;
  Overlay overlay;
  Block block;
  Point cursor;  // where a mouse event happens
  HookEvent event;
  // Expected afterwards.
  bool draggingAfter;
  bool shiftAfter;
  Overlay overlayAfter;
  bool fitted;
  bool timerStarted;
  // The dragged window's move loop still runs when the event arrives.
  bool moveLoopRuns = false;
};

constexpr Point kOnMonitor1{400, 10};
constexpr Point kOnMonitor2{2500, 10};

const StateRow kRows[] = {
    {"press with shift shows the cursor's overlay", false, true, Overlay::None, Block::None, kOnMonitor1,
     Mouse(kMouseNonClientLeftDown), true, true, Overlay::Monitor1, false, false},
    {"press on the second monitor shows its overlay only", false, true, Overlay::None, Block::None, kOnMonitor2,
     Mouse(kMouseNonClientLeftDown), true, true, Overlay::Monitor2, false, false},
    {"press without shift only starts the drag", false, false, Overlay::None, Block::None, kOnMonitor1,
     Mouse(kMouseNonClientLeftDown), true, false, Overlay::None, false, false},
    {"move onto the other monitor swaps the overlays", true, true, Overlay::Monitor1, Block::None, kOnMonitor2,
     Mouse(kMouseMove), true, true, Overlay::Monitor2, false, false},
    {"move within the monitor keeps the overlay", true, true, Overlay::Monitor1, Block::None, kOnMonitor1,
     Mouse(kMouseMove), true, true, Overlay::Monitor1, false, false},
    {"move without a shown overlay shows none (shift came after the press)", true, true, Overlay::None,
     Block::None, kOnMonitor1, Mouse(kMouseMove), true, true, Overlay::None, false, false},
    {"move while not dragging shows nothing", false, true, Overlay::Monitor1, Block::None, kOnMonitor2,
     Mouse(kMouseMove), false, true, Overlay::Monitor1, false, false},
    {"button up with shift held fits the window", true, true, Overlay::Monitor1, Block::None, kOnMonitor1,
     Mouse(kMouseLeftUp), false, true, Overlay::None, true, true},
    {"button up while the window's move loop runs keeps the overlay", true, true, Overlay::Monitor1, Block::None,
     kOnMonitor1, Mouse(kMouseLeftUp), false, true, Overlay::Monitor1, false, false, true},
    {"button up without shift only ends the drag", true, false, Overlay::None, Block::None, kOnMonitor1,
     Mouse(kMouseLeftUp), false, false, Overlay::None, false, false},
    {"other mouse messages are ignored", true, true, Overlay::Monitor1, Block::None, kOnMonitor2, Mouse(0x201),
     true, true, Overlay::Monitor1, false, false},
    {"shift repeat after the button went up snaps", false, true, Overlay::Monitor1, Block::None, kOnMonitor1,
     Key(kVirtualKeyShift, true), false, true, Overlay::None, true, true},
    {"shift repeat during the drag waits", true, true, Overlay::Monitor1, Block::None, kOnMonitor1,
     Key(kVirtualKeyShift, true), true, true, Overlay::Monitor1, false, false},
    {"shift released cancels", true, true, Overlay::Monitor1, Block::None, kOnMonitor1,
     Key(kVirtualKeyShift, false), true, false, Overlay::None, false, false},
    {"shift released after the button cancels too", false, true, Overlay::Monitor2, Block::None, kOnMonitor2,
     Key(kVirtualKeyShift, false), false, false, Overlay::None, false, false},
    {"another key with shift held snaps", false, true, Overlay::Monitor1, Block::None, kOnMonitor1,
     Key(kKeyA, true), false, true, Overlay::None, true, true},
    {"another key with shift up cancels", false, false, Overlay::Monitor1, Block::None, kOnMonitor1,
     Key(kKeyA, true), false, false, Overlay::None, false, false},
    {"shift without a shown overlay only sets the flag", false, false, Overlay::None, Block::None, kOnMonitor1,
     Key(kVirtualKeyShift, true), false, true, Overlay::None, false, false},
    {"editing: a press with shift shows nothing", false, true, Overlay::None, Block::Editing, kOnMonitor1,
     Mouse(kMouseNonClientLeftDown), true, true, Overlay::None, false, false},
    {"editing: shift released keeps the editor's window", false, true, Overlay::Monitor1, Block::Editing,
     kOnMonitor1, Key(kVirtualKeyShift, false), false, false, Overlay::Monitor1, false, false},
    {"registration mode: a press with shift shows nothing", false, true, Overlay::None,
     Block::RegistrationPicking, kOnMonitor1, Mouse(kMouseNonClientLeftDown), true, true, Overlay::None, false,
     false},
    {"registration mode: shift repeat fits nothing", false, true, Overlay::Monitor1, Block::RegistrationPicking,
     kOnMonitor1, Key(kVirtualKeyShift, true), false, true, Overlay::Monitor1, false, false},
    {"registration dialog open: button up still ends the drag", true, true, Overlay::Monitor1,
     Block::RegistrationSuspended, kOnMonitor1, Mouse(kMouseLeftUp), false, true, Overlay::Monitor1, false, false},
};

void PrintTo(const StateRow& row, std::ostream* out) { *out << row.name; }

class SnappingStateTable : public ::testing::TestWithParam<StateRow> {};

TEST_P(SnappingStateTable, UpdatesFlagsAndOverlays) {
  const StateRow& row = GetParam();
  SnapFixture f;
  ShiftDragSnapping snapping(f.state, f.windows, f.grids, f.display, f.host);
  // The flags come from the hook messages before: a press without [Shift] starts a drag and
  // shows nothing, a key sets [Shift] while no overlay is shown.
  if (row.dragging) snapping.OnHookMouse(testing::TitlePress(kOnMonitor1));
  snapping.OnHookKey(testing::ShiftKey(row.shift));
  ASSERT_EQ(snapping.IsTitleDragging(), row.dragging);
  ASSERT_EQ(snapping.IsShiftDown(), row.shift);
  f.journal.clear();
  f.state.isEditing = row.block == Block::Editing;
  f.registrations.RegistrationDisplayState = row.block == Block::RegistrationPicking     ? RegistrationDisplayState::Picking
                                             : row.block == Block::RegistrationSuspended ? RegistrationDisplayState::Suspended
                                                                                         : RegistrationDisplayState::Off;
  f.grids.Grid(0).visible = row.overlay == Overlay::Monitor1;
  f.grids.Grid(1).visible = row.overlay == Overlay::Monitor2;
  f.windows.Window(SnapFixture::kDragged).beingMoved = row.moveLoopRuns;

  // Through the decoding the main dialog does: the table speaks the hook library's messages,
  // and a message that decodes to no event does not reach the snapping.
  if (row.event.isKey) {
    snapping.OnHookKey(DecodeHookKey(row.event.wParam, row.event.lParam));
  } else if (const auto event = DecodeHookMouse(row.event.wParam, PackScreenPoint(row.cursor))) {
    snapping.OnHookMouse(*event);
  }

  EXPECT_EQ(snapping.IsTitleDragging(), row.draggingAfter);
  EXPECT_EQ(snapping.IsShiftDown(), row.shiftAfter);
  EXPECT_EQ(f.grids.Grid(0).visible, row.overlayAfter == Overlay::Monitor1);
  EXPECT_EQ(f.grids.Grid(1).visible, row.overlayAfter == Overlay::Monitor2);
  const auto has = [&](const std::string& prefix) {
    return std::any_of(f.journal.begin(), f.journal.end(),
                       [&](const std::string& entry) { return entry.rfind(prefix, 0) == 0; });
  };
  EXPECT_EQ(has("move "), row.fitted);
  EXPECT_EQ(has("start snap timer"), row.timerStarted);
}

std::string RowName(const ::testing::TestParamInfo<StateRow>& row) {
  std::string name = row.param.name;
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, SnappingStateTable, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace quadrelle
