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

  // Shift-drag state kept from the hook messages.
  bool isTitleDragging = false;
  bool isShiftDown = false;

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
