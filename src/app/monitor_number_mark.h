#pragma once

#include <string>
#include <vector>

#include "monitors/monitor_entry.h"
#include "platform/geometry.h"

namespace quadrelle {

// While the pattern settings dialog is open, each monitor can show its number large in its
// middle for a moment, so that the user knows which monitor an item of the monitor list is.
struct MonitorNumberMark {
  std::u16string text;  // the display number, as the monitor list names the monitor
  Rect rect;            // screen pixels: a square in the monitor's middle
  int fontHeight = 0;   // pixels
};

// The square's side: a quarter of the monitor's shorter side, at least this many pixels but
// never beyond the monitor.
constexpr int kSmallestMonitorNumberMark = 64;
// How long the marks stay.
constexpr unsigned kMonitorNumberMarkMilliseconds = 2000;

// The mark of one monitor; a monitor without a width or height gets an empty rectangle.
MonitorNumberMark MarkFor(const MonitorEntry& monitor);

// Which mark window shows the monitor named `device`: `shownDevices` holds, by window, the
// monitor each showed last (at most `windowCount`), `showing` whether each shows its mark now.
// The window that showed this monitor before, else a window not used yet, else one whose mark
// is hidden: device names come and go with display changes, and those of monitors gone must
// not use up the windows. The choice is noted in `shownDevices`; -1 when every window shows the
// mark of another monitor.
int MarkWindowFor(std::vector<std::string>& shownDevices, const std::vector<bool>& showing, std::size_t windowCount,
                  const std::string& device);

}  // namespace quadrelle
