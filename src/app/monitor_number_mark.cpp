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

int MarkWindowFor(std::vector<std::string>& shownDevices, const std::vector<bool>& showing, std::size_t windowCount,
                  const std::string& device) {
  const auto known = std::find(shownDevices.begin(), shownDevices.end(), device);
  if (known != shownDevices.end()) return static_cast<int>(known - shownDevices.begin());
  if (shownDevices.size() < windowCount) {
    shownDevices.push_back(device);
    return static_cast<int>(shownDevices.size() - 1);
  }
  for (std::size_t window = 0; window < shownDevices.size(); ++window) {
    if (window >= showing.size() || !showing[window]) {
      shownDevices[window] = device;
      return static_cast<int>(window);
    }
  }
  return -1;
}

}  // namespace quadrelle
