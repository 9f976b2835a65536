#include "placement/fitted_windows.h"

namespace quadrelle {

void FittedWindows::Note(WindowId window, const AreaRef& area, const Rect& before, const Rect& fitted) {
  const auto known = records_.find(window);
  const Size sizeBefore = known != records_.end() ? known->second.sizeBefore : Size{before.Width(), before.Height()};
  records_[window] = Record{area, fitted, sizeBefore};
  lastByArea_[{area.displayNumber, area.areaNumber}] = window;
}

void FittedWindows::Forget(WindowId window) {
  records_.erase(window);
  for (auto it = lastByArea_.begin(); it != lastByArea_.end();) {
    it = it->second == window ? lastByArea_.erase(it) : std::next(it);
  }
}

const FittedWindows::Record* FittedWindows::Find(WindowId window) const {
  const auto found = records_.find(window);
  return found == records_.end() ? nullptr : &found->second;
}

std::optional<WindowId> FittedWindows::LastFittedInto(const AreaRef& area) const {
  const auto found = lastByArea_.find({area.displayNumber, area.areaNumber});
  if (found == lastByArea_.end()) return std::nullopt;
  return found->second;
}

std::vector<std::pair<WindowId, AreaRef>> FittedWindows::All() const {
  std::vector<std::pair<WindowId, AreaRef>> all;
  for (const auto& [window, record] : records_) all.emplace_back(window, record.area);
  return all;
}

}  // namespace quadrelle
