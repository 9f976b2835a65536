#pragma once

#include <string>

#include "platform/geometry.h"

namespace quadrelle {

// One monitor as the enumeration reports it. Texts are 8-bit, in the system's code page.
struct MonitorEntry {
  std::string modelName;  // empty when the system source listed the monitor
  int width = 0;
  int height = 0;
  int left = 0;  // virtual-screen pixels
  int top = 0;
  std::string deviceName;  // "\\.\DISPLAY" followed by a number
  // How the monitor is known whatever its display number (see MonitorDescription); empty when
  // nothing tells it apart, as in a remote session.
  std::string identity;
  std::u16string friendlyName;  // the system's name of the monitor; may be empty

  Rect Bounds() const { return Rect{left, top, left + width, top + height}; }
};

// The integer that identifies a monitor everywhere: the device name after its first
// 11 characters, read as a decimal number (0 when nothing numeric follows).
int DisplayNumber(const std::string& deviceName);
inline int DisplayNumber(const MonitorEntry& entry) { return DisplayNumber(entry.deviceName); }

// The system handles at most this many monitors; later ones get no slot.
constexpr int kMaxMonitorSlots = 10;

}  // namespace quadrelle
