#include "placement/area_neighbours.h"

#include <algorithm>
#include <climits>
#include <cstddef>

namespace quadrelle {

namespace {

Rect ScreenRect(const MonitorAreas& record, const LayoutArea& area) {
  return {record.left + area.left, record.top + area.top, record.left + area.right, record.top + area.bottom};
}

}  // namespace

Rect BoxAround(const MonitorAreas& record) {
  Rect box;
  bool first = true;
  for (const LayoutArea& area : record.areas) {
    const Rect r = ScreenRect(record, area);
    if (first) box = r;
    box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right), std::max(box.bottom, r.bottom)};
    first = false;
  }
  return box;
}

namespace {

long long Overlap(int aLow, int aHigh, int bLow, int bHigh) {
  return std::max(0LL, static_cast<long long>(std::min(aHigh, bHigh)) - std::max(aLow, bLow));
}

// The rectangle seen along the direction: how far into the direction its near and far edges
// lie, and its extent across it.
struct Oriented {
  long long nearEdge;
  long long farEdge;
  int acrossLow;
  int acrossHigh;
};

Oriented Orient(const Rect& r, Direction direction) {
  switch (direction) {
    case Direction::Right: return {r.left, r.right, r.top, r.bottom};
    case Direction::Left: return {-static_cast<long long>(r.right), -static_cast<long long>(r.left), r.top, r.bottom};
    case Direction::Down: return {r.top, r.bottom, r.left, r.right};
    case Direction::Up: break;
  }
  return {-static_cast<long long>(r.bottom), -static_cast<long long>(r.top), r.left, r.right};
}

// Twice the distance of the middle of [low, high) from the stretch [otherLow, otherHigh]; 0 on
// it, so that a middle on the line between two areas is level with both.
long long MiddleDistance(int low, int high, int otherLow, int otherHigh) {
  const long long twiceMiddle = static_cast<long long>(low) + high;
  if (twiceMiddle < 2LL * otherLow) return 2LL * otherLow - twiceMiddle;
  if (twiceMiddle > 2LL * otherHigh) return twiceMiddle - 2LL * otherHigh;
  return 0;
}

// Lexicographic scores: the smallest wins.
struct Score {
  long long gap = LLONG_MAX;
  long long negativeOverlap = 0;
  long long middleDistance = 0;
  int number = INT_MAX;
  bool operator<(const Score& o) const {
    if (gap != o.gap) return gap < o.gap;
    if (negativeOverlap != o.negativeOverlap) return negativeOverlap < o.negativeOverlap;
    if (middleDistance != o.middleDistance) return middleDistance < o.middleDistance;
    return number < o.number;
  }
};

// The area of the monitor that scores best among those `gapTo` accepts: it gives the distance
// of an area (seen along the direction, with its overlap across) or none to pass it over.
template <typename GapTo>
std::optional<AreaRef> BestArea(const MonitorAreas& record, const Rect& from, Direction direction, GapTo gapTo) {
  const Oriented source = Orient(from, direction);
  std::optional<AreaRef> best;
  Score bestScore;
  for (std::size_t i = 0; i < record.areas.size(); ++i) {
    const Oriented candidate = Orient(ScreenRect(record, record.areas[i]), direction);
    const long long overlap = Overlap(source.acrossLow, source.acrossHigh, candidate.acrossLow, candidate.acrossHigh);
    const std::optional<long long> gap = gapTo(source, candidate, overlap);
    if (!gap) continue;
    const Score score{*gap, -overlap,
                      MiddleDistance(source.acrossLow, source.acrossHigh, candidate.acrossLow, candidate.acrossHigh),
                      static_cast<int>(i)};
    if (score < bestScore) {
      bestScore = score;
      best = AreaRef{record.displayNumber, static_cast<int>(i)};
    }
  }
  return best;
}

// An area beyond the edge `from` crosses, sharing a stretch of it.
std::optional<AreaRef> NeighbourOnMonitor(const MonitorAreas& record, const Rect& from, Direction direction) {
  return BestArea(record, from, direction, [](const Oriented& source, const Oriented& candidate, long long overlap) {
    const bool beyond = candidate.nearEdge >= source.farEdge;
    return beyond && overlap > 0 ? std::optional<long long>(candidate.nearEdge - source.farEdge) : std::nullopt;
  });
}

// The area of the monitor along the edge entered, level with (or nearest to level with) `from`.
std::optional<AreaRef> EnteredArea(const MonitorAreas& record, const Rect& from, Direction direction) {
  long long entered = LLONG_MAX;
  for (const LayoutArea& area : record.areas) entered = std::min(entered, Orient(ScreenRect(record, area), direction).nearEdge);
  return BestArea(record, from, direction, [entered](const Oriented&, const Oriented& candidate, long long) {
    return candidate.nearEdge == entered ? std::optional<long long>(0) : std::nullopt;
  });
}

}  // namespace

std::optional<AreaRef> AreaByNumber(const AreaTable& table, int displayNumber, int areaNumber) {
  const MonitorAreas* record = table.Find(displayNumber);
  if (record == nullptr || areaNumber < 0 || static_cast<std::size_t>(areaNumber) >= record->areas.size()) return std::nullopt;
  return AreaRef{displayNumber, areaNumber};
}

std::optional<Rect> ScreenRectOf(const AreaTable& table, const AreaRef& area) {
  if (!AreaByNumber(table, area.displayNumber, area.areaNumber)) return std::nullopt;
  const MonitorAreas& record = *table.Find(area.displayNumber);
  return ScreenRect(record, record.areas[static_cast<std::size_t>(area.areaNumber)]);
}

std::optional<AreaRef> AreaOfWindow(const AreaTable& table, const Rect& window) {
  const Point centre = window.Centre();
  std::optional<AreaRef> mostOverlapped;
  long long largest = 0;
  for (const MonitorAreas& record : table.Records()) {
    for (std::size_t i = 0; i < record.areas.size(); ++i) {
      const Rect area = ScreenRect(record, record.areas[i]);
      const AreaRef ref{record.displayNumber, static_cast<int>(i)};
      if (area.Contains(centre)) return ref;
      const long long overlap = Overlap(window.left, window.right, area.left, area.right) *
                                Overlap(window.top, window.bottom, area.top, area.bottom);
      if (overlap > largest) {
        largest = overlap;
        mostOverlapped = ref;
      }
    }
  }
  return mostOverlapped;
}

std::optional<AreaRef> NeighbourArea(const AreaTable& table, const AreaRef& from, Direction direction) {
  const auto fromRect = ScreenRectOf(table, from);
  if (!fromRect) return std::nullopt;
  const MonitorAreas& own = *table.Find(from.displayNumber);
  if (auto same = NeighbourOnMonitor(own, *fromRect, direction)) return same;

  // The nearest monitor beyond this one's edge; among equally near ones the one that shares the
  // longest stretch with the area, then the one level with it.
  const Oriented ownBox = Orient(BoxAround(own), direction);
  const MonitorAreas* next = nullptr;
  Score nextScore;
  for (const MonitorAreas& record : table.Records()) {
    if (record.displayNumber == from.displayNumber || record.areas.empty()) continue;
    const Oriented box = Orient(BoxAround(record), direction);
    if (box.nearEdge < ownBox.farEdge) continue;
    const Oriented source = Orient(*fromRect, direction);
    const Score score{box.nearEdge - ownBox.farEdge, -Overlap(source.acrossLow, source.acrossHigh, box.acrossLow, box.acrossHigh),
                      MiddleDistance(source.acrossLow, source.acrossHigh, box.acrossLow, box.acrossHigh), record.displayNumber};
    if (score < nextScore) {
      nextScore = score;
      next = &record;
    }
  }
  if (next == nullptr) return std::nullopt;
  return EnteredArea(*next, *fromRect, direction);
}

}  // namespace quadrelle
