#include "patterns/area_table.h"

#include <algorithm>
#include <utility>

#include "patterns/saturating_int.h"

namespace quadrelle {

void AreaTable::Replace(MonitorAreas record) {
  const int displayNumber = record.displayNumber;
  records_.erase(std::remove_if(records_.begin(), records_.end(),
                                [displayNumber](const MonitorAreas& r) { return r.displayNumber == displayNumber; }),
                 records_.end());
  records_.push_back(std::move(record));
}

const MonitorAreas* AreaTable::Find(int displayNumber) const {
  for (const MonitorAreas& record : records_) {
    if (record.displayNumber == displayNumber) return &record;
  }
  return nullptr;
}

std::optional<ScreenArea> AreaTable::ScreenAreaOf(int displayNumber, int areaNumber) const {
  const MonitorAreas* record = Find(displayNumber);
  if (record == nullptr || areaNumber < 0 || static_cast<size_t>(areaNumber) >= record->areas.size()) {
    return std::nullopt;
  }
  const LayoutArea& area = record->areas[static_cast<size_t>(areaNumber)];
  const long long left = static_cast<long long>(record->left) + area.left;
  const long long top = static_cast<long long>(record->top) + area.top;
  const long long width = static_cast<long long>(area.right) - area.left;
  const long long height = static_cast<long long>(area.bottom) - area.top;
  return ScreenArea{
      Rect{SaturateToInt(left), SaturateToInt(top), SaturateToInt(left + width), SaturateToInt(top + height)},
      record->work};
}

}  // namespace quadrelle
