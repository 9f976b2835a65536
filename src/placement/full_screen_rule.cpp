#include "placement/full_screen_rule.h"

#include <string_view>

namespace quadrelle {

namespace {

// The desktop's windows cover the monitor but are never a program shown full-screen.
constexpr std::u16string_view kDesktopClasses[] = {u"Progman", u"WorkerW"};

}  // namespace

bool IsFullScreen(const ForegroundFacts& facts) {
  for (const std::u16string_view desktop : kDesktopClasses) {
    if (facts.className == desktop) return false;
  }
  const Rect& w = facts.windowRect;
  const Rect& m = facts.monitorRect;
  if (m.Width() <= 0 || m.Height() <= 0) return false;
  const bool coversMonitor = w.left <= m.left && w.top <= m.top && w.right >= m.right && w.bottom >= m.bottom;
  if (!coversMonitor) return false;
  return !(facts.hasCaption && facts.maximized);
}

}  // namespace quadrelle
