#include "app/monitor_number_mark.h"

#include <algorithm>
#include <string>

namespace quadrelle {

MonitorNumberMark MarkFor(const MonitorEntry& monitor) {
  MonitorNumberMark mark;
  const std::string number = std::to_string(DisplayNumber(monitor));
  mark.text.assign(number.begin(), number.end());
  const int shorter = std::min(monitor.width, monitor.height);
  if (shorter <= 0) {
    mark.rect = Rect{monitor.left, monitor.top, monitor.left, monitor.top};
    return mark;
  }
  const int side = std::min(shorter, std::max(kSmallestMonitorNumberMark, shorter / 4));
  const long long centreX = static_cast<long long>(monitor.left) + monitor.width / 2;
  const long long centreY = static_cast<long long>(monitor.top) + monitor.height / 2;
  const int left = static_cast<int>(centreX - side / 2);
  const int top = static_cast<int>(centreY - side / 2);
  mark.rect = Rect{left, top, left + side, top + side};
  mark.fontHeight = side * 3 / 4;
  return mark;
}

}  // namespace quadrelle
