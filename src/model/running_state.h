#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/applied_patterns.h"
#include "monitors/monitor_entry.h"
#include "patterns/pattern.h"

namespace quadrelle {

// The running system's state: the patterns, which one each monitor shows, the monitor slots and
// the session's flags. The main dialog owns the one instance; the loading and saving sequences,
// the grid windows and the snapping decisions work on it without Windows.
struct RunningState {
  std::vector<Pattern> patterns;                 // built-in 0..7, then the user's; at most 13
  AppliedPatterns appliedPatterns;  // what each monitor applied and its grid window shows
  bool hideHintMessage = false;

  std::array<MonitorEntry, kMaxMonitorSlots> monitorSlots{};
  int monitorCount = 0;  // as the last enumeration reported it; may exceed the slots
  // monitorCount of the enumeration before the last one; a drop means a monitor was lost.
  int previousMonitorCount = 0;

  bool isRemoteSession = false;
  // The set of monitors of the slots (see MonitorSetText) when the monitors were last followed;
  // empty while a monitor has no identity.
  std::string monitorSet;
  bool savePending = false;
  // "ResetOnMonitorLost"="1" in "Option": a monitor going away resets the applied patterns and
  // drops every registration, and registrations of absent monitors are dropped at start-up.
  // Otherwise (the default) nothing is deleted: they wait for their monitor to come back.
  bool resetOnMonitorLost = false;
  bool isEditing = false;
  // "Option": the hotkeys as the file holds them ("Win+Ctrl+Alt+1", empty: off; kept as
  // written, also when unreadable), in the order of HotkeyAction.
  std::u16string hotkeyArea1 = u"Win+Ctrl+Alt+1";
  std::u16string hotkeyArea2 = u"Win+Ctrl+Alt+2";
  std::u16string hotkeyArea3 = u"Win+Ctrl+Alt+3";
  std::u16string hotkeyArea4 = u"Win+Ctrl+Alt+4";
  std::u16string hotkeyArea5 = u"Win+Ctrl+Alt+5";
  std::u16string hotkeyArea6 = u"Win+Ctrl+Alt+6";
  std::u16string hotkeyArea7 = u"Win+Ctrl+Alt+7";
  std::u16string hotkeyArea8 = u"Win+Ctrl+Alt+8";
  std::u16string hotkeyArea9 = u"Win+Ctrl+Alt+9";
  std::u16string hotkeyLeft = u"Win+Ctrl+Alt+Left";
  std::u16string hotkeyRight = u"Win+Ctrl+Alt+Right";
  std::u16string hotkeyUp = u"Win+Ctrl+Alt+Up";
  std::u16string hotkeyDown = u"Win+Ctrl+Alt+Down";
  std::u16string hotkeyFront1 = u"";
  std::u16string hotkeyFront2 = u"";
  std::u16string hotkeyFront3 = u"";
  std::u16string hotkeyFront4 = u"";
  std::u16string hotkeyFront5 = u"";
  std::u16string hotkeyFront6 = u"";
  std::u16string hotkeyFront7 = u"";
  std::u16string hotkeyFront8 = u"";
  std::u16string hotkeyFront9 = u"";
  std::u16string hotkeyPutBack = u"Win+Ctrl+Alt+Home";
  // "RestoreSizeOnDragOut": a window the program fitted gets back its size from before when it
  // is dragged out of its area without the overlay key.
  bool restoreSizeOnDragOut = true;
  // "OverlayKey": "Shift", "Ctrl" or "Alt"; anything else counts as "Shift".
  std::u16string overlayKey = u"Shift";

  // Number of monitor slots in use.
  int SlotCount() const { return monitorCount < kMaxMonitorSlots ? (monitorCount < 0 ? 0 : monitorCount) : kMaxMonitorSlots; }

  // Display numbers of the monitor slots in use, in slot order.
  std::vector<int> PresentDisplayNumbers() const {
    std::vector<int> numbers;
    for (int slot = 0; slot < SlotCount(); ++slot) numbers.push_back(DisplayNumber(monitorSlots[static_cast<size_t>(slot)]));
    return numbers;
  }
};

}  // namespace quadrelle
