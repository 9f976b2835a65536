#include "app/monitor_number_mark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quadrelle {
namespace {

MonitorEntry Monitor(int left, int top, int width, int height, const char* device) {
  MonitorEntry entry;
  entry.left = left;
  entry.top = top;
  entry.width = width;
  entry.height = height;
  entry.deviceName = device;
  return entry;
}

struct MarkCase {
  const char* what;
  MonitorEntry monitor;
  std::u16string text;
  Rect rect;
  int fontHeight;
};

TEST(MonitorNumberMark, ASquareInTheMonitorsMiddleWithItsNumber) {
  for (const MarkCase& c : std::vector<MarkCase>{
           {"the first monitor", Monitor(0, 0, 1920, 1080, "\\\\.\\DISPLAY1"), u"1", {825, 405, 1095, 675}, 202},
           {"a second one to the right", Monitor(1920, 0, 1280, 1024, "\\\\.\\DISPLAY2"), u"2", {2432, 384, 2688, 640},
            192},
           {"left of and above the primary", Monitor(-2560, -1440, 2560, 1440, "\\\\.\\DISPLAY10"), u"10",
            {-1460, -900, -1100, -540}, 270},
           {"a tiny monitor: the smallest mark", Monitor(0, 0, 160, 120, "\\\\.\\DISPLAY3"), u"3", {48, 28, 112, 92}, 48},
           {"smaller still: the whole shorter side", Monitor(0, 0, 50, 40, "\\\\.\\DISPLAY4"), u"4", {5, 0, 45, 40}, 30},
           {"no size: nothing to show", Monitor(100, 100, 0, 1080, "\\\\.\\DISPLAY5"), u"5", {100, 100, 100, 100}, 0},
       }) {
    const MonitorNumberMark mark = MarkFor(c.monitor);
    EXPECT_EQ(mark.text, c.text) << c.what;
    EXPECT_EQ(mark.rect, c.rect) << c.what;
    EXPECT_EQ(mark.fontHeight, c.fontHeight) << c.what;
  }
}

struct WindowCase {
  const char* what;
  std::vector<std::string> shownBefore;
  std::vector<bool> showing;
  std::string device;
  int window;
  std::vector<std::string> shownAfter;
};

TEST(MonitorNumberMark, EachMonitorKeepsItsWindowAndTheMarksOfMonitorsGoneDoNotUseThemUp) {
  constexpr std::size_t kWindows = 3;
  for (const WindowCase& c : std::vector<WindowCase>{
           {"the first monitor takes the first window", {}, {}, "D1", 0, {"D1"}},
           {"a monitor shown before gets its window again", {"D1", "D2"}, {false, true}, "D2", 1, {"D1", "D2"}},
           {"a new monitor takes a window not used yet, even beside hidden ones",
            {"D1", "D2"}, {false, false}, "D3", 2, {"D1", "D2", "D3"}},
           {"every window used: a new monitor takes the first one whose mark is hidden",
            {"D1", "D2", "D3"}, {true, false, false}, "D7", 1, {"D1", "D7", "D3"}},
           {"every window shows another monitor's mark: none",
            {"D1", "D2", "D3"}, {true, true, true}, "D7", -1, {"D1", "D2", "D3"}},
       }) {
    std::vector<std::string> shown = c.shownBefore;
    EXPECT_EQ(MarkWindowFor(shown, c.showing, kWindows, c.device), c.window) << c.what;
    EXPECT_EQ(shown, c.shownAfter) << c.what;
  }
}

}  // namespace
}  // namespace quadrelle
