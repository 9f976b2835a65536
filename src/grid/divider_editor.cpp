#include "grid/divider_editor.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "grid/divider_snapping.h"

namespace quadrelle {
namespace {

// Pixels around a line that its pen may touch (the pen is 2 pixels wide).
constexpr int kPaintMargin = 2;
// A slanted line is repainted as boxes along it at most this long, so that a diagonal drag
// does not repaint the rectangle it spans.
constexpr int kSlantedPieceLength = 64;

bool IsVertical(const Divider& d) { return OrientationOf(d) == DividerOrientation::Vertical; }
bool IsHorizontal(const Divider& d) { return OrientationOf(d) == DividerOrientation::Horizontal; }

long long Distance(int a, int b) { return std::llabs(static_cast<long long>(a) - b); }

// A point lies on a divider when it is on its line and inside its half-open span.
bool LiesOn(int x, int y, const Divider& d) {
  if (IsVertical(d)) return x == d.x1 && d.y1 <= y && y < d.y2;
  if (IsHorizontal(d)) return y == d.y1 && d.x1 <= x && x < d.x2;
  return false;
}

Divider ShiftedBy(const Divider& d, int dx, int dy) {
  Divider shifted = d;
  shifted.x1 += dx;
  shifted.x2 += dx;
  shifted.y1 += dy;
  shifted.y2 += dy;
  return shifted;
}

Rect Box(int x1, int y1, int x2, int y2) {
  return Rect{std::min(x1, x2) - kPaintMargin, std::min(y1, y2) - kPaintMargin, std::max(x1, x2) + kPaintMargin + 1,
              std::max(y1, y2) + kPaintMargin + 1};
}

void AddLineBoxes(const Divider& d, std::vector<Rect>& boxes) {
  const long long dx = static_cast<long long>(d.x2) - d.x1;
  const long long dy = static_cast<long long>(d.y2) - d.y1;
  const long long length = std::max(std::llabs(dx), std::llabs(dy));
  if (dx == 0 || dy == 0 || length <= kSlantedPieceLength) {
    boxes.push_back(Box(d.x1, d.y1, d.x2, d.y2));
    return;
  }
  const long long pieces = (length + kSlantedPieceLength - 1) / kSlantedPieceLength;
  int fromX = d.x1;
  int fromY = d.y1;
  for (long long i = 1; i <= pieces; ++i) {
    const int toX = static_cast<int>(d.x1 + dx * i / pieces);
    const int toY = static_cast<int>(d.y1 + dy * i / pieces);
    boxes.push_back(Box(fromX, fromY, toX, toY));
    fromX = toX;
    fromY = toY;
  }
}

bool Contains(const std::vector<Divider>& list, const Divider& d) {
  return std::find(list.begin(), list.end(), d) != list.end();
}

Divider Transposed(const Divider& d) {
  Divider t = d;
  t.x1 = d.y1;
  t.y1 = d.x1;
  t.x2 = d.y2;
  t.y2 = d.x2;
  return t;
}

// The vertical divider p follows the horizontal one that moved from `old` to `newY` when one of
// its ends lay on it (the second end also one pixel below it), unless p stands at one of its
// ends: then the moved divider is the one attached to p. An end moved past the other one swaps
// with it, so that y1 <= y2 stays.
void FollowHorizontalMove(const Divider& old, int newY, Divider& p) {
  if (p.x1 == old.x1 || p.x1 == old.x2) return;
  if (LiesOn(p.x1, p.y1, old)) {
    if (newY > p.y2) {
      p.y1 = p.y2;
      p.y2 = newY;
    } else {
      p.y1 = newY;
    }
  } else if (LiesOn(p.x2, p.y2, old) || LiesOn(p.x2, p.y2, ShiftedBy(old, 0, 1))) {
    if (newY < p.y1) {
      p.y2 = p.y1;
      p.y1 = newY;
    } else {
      p.y2 = newY;
    }
  }
}

EditorCursor CursorFor(const Divider& d) {
  return IsVertical(d) ? EditorCursor::SizeWE : EditorCursor::SizeNS;
}

}  // namespace

EditorTolerances TolerancesFor(int dragWidthAt96Dpi, int dragHeightAt96Dpi, int dpi) {
  constexpr int kStandardDpi = 96;
  if (dpi <= 0) dpi = kStandardDpi;
  const auto scaled = [dpi](int pixels) {
    return static_cast<int>((static_cast<long long>(pixels) * dpi + kStandardDpi / 2) / kStandardDpi);
  };
  EditorTolerances tolerances;
  tolerances.dragWidth = std::max(DividerEditor::kShortestDrag, scaled(dragWidthAt96Dpi));
  tolerances.dragHeight = std::max(DividerEditor::kShortestDrag, scaled(dragHeightAt96Dpi));
  tolerances.minimumAreaWidth = scaled(DividerEditor::kMinimumAreaWidthAt96Dpi);
  return tolerances;
}

DividerEditor::DividerEditor(int width, int height, EditorTolerances tolerances)
    : width_(width), height_(height), tolerances_(tolerances) {}

void DividerEditor::Reset(std::vector<Divider> dividers) {
  dividers_ = std::move(dividers);
  saved_ = dividers_;
  moveUnsettled_ = false;
  dragging_ = false;
  limitPressPending_ = false;
  state_ = EditState::Idle;
  current_.reset();
}

bool DividerEditor::HasUnsavedChanges() const {
  const auto samePlace = [](const Divider& a, const Divider& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
  };
  return !std::equal(dividers_.begin(), dividers_.end(), saved_.begin(), saved_.end(), samePlace);
}

bool DividerEditor::IsClick(Point from, Point to) const {
  return Distance(from.x, to.x) < tolerances_.dragWidth && Distance(from.y, to.y) < tolerances_.dragHeight;
}

Divider* DividerEditor::CurrentDivider() {
  if (!current_ || *current_ >= dividers_.size()) return nullptr;
  return &dividers_[*current_];
}

EditorFeedback DividerEditor::Changes(const std::vector<Divider>& before, EditorCursor cursor,
                                      MouseCapture capture) const {
  EditorFeedback feedback;
  feedback.cursor = cursor;
  feedback.capture = capture;
  // Compared by value, so that the dividers after a deleted one do not count as changed.
  for (const Divider& d : before) {
    if (!Contains(dividers_, d)) AddLineBoxes(d, feedback.repaint);
  }
  for (const Divider& d : dividers_) {
    if (!Contains(before, d)) AddLineBoxes(d, feedback.repaint);
  }
  return feedback;
}

EditorFeedback DividerEditor::Press(Point point) {
  const std::vector<Divider> before = dividers_;
  // A release that never arrived (the capture was taken away) leaves a divider being drawn or a
  // move not snapped: finish it first, so that no slanted line or open end is left behind.
  SettleLostRelease();

  state_ = EditState::Drawing;
  current_.reset();
  pressPoint_ = point;
  dragging_ = false;
  limitPressPending_ = false;
  EditorCursor cursor = EditorCursor::Unchanged;
  for (std::size_t i = 0; i < dividers_.size(); ++i) {
    Divider& d = dividers_[i];
    const bool hit = !current_ && ((IsVertical(d) && Distance(point.x, d.x1) <= kHitDistance && d.y1 <= point.y &&
                                    point.y < d.y2) ||
                                   (IsHorizontal(d) && Distance(point.y, d.y1) <= kHitDistance &&
                                    d.x1 <= point.x && point.x < d.x2));
    if (hit) {
      current_ = i;
      d.colour = kDividerSelectedGreen;
      state_ = EditState::Selected;
      cursor = CursorFor(d);
    } else {
      d.colour = kDividerWhite;
    }
  }
  if (state_ == EditState::Drawing) {
    if (dividers_.size() >= static_cast<std::size_t>(kMaxDividers)) {
      state_ = EditState::Idle;
      limitPressPending_ = true;
    } else {
      dividers_.push_back(Divider{point.x, point.y, point.x, point.y, kDividerWhite, kPenSolid});
      current_ = dividers_.size() - 1;
    }
  }
  return Changes(before, cursor, MouseCapture::Take);
}

EditorFeedback DividerEditor::Move(Point point, bool leftHeld) {
  if (point.x < 0 || point.y < 0 || point.x > width_ || point.y > height_) return {};
  if (!leftHeld) return EditorFeedback{{}, CursorNear(point), MouseCapture::Unchanged};

  const std::vector<Divider> before = dividers_;
  if (!dragging_ && !IsClick(pressPoint_, point)) dragging_ = true;
  EditorCursor cursor = EditorCursor::Unchanged;
  if (state_ == EditState::Drawing) {
    if (Divider* d = CurrentDivider()) {
      d->x2 = point.x;
      d->y2 = point.y;
    }
  } else if (state_ == EditState::Selected) {
    if (Divider* d = CurrentDivider()) {
      cursor = CursorFor(*d);
      // Within the click distance the press only selects.
      if (dragging_) MoveSelected(point);
    }
  }
  EditorFeedback feedback = Changes(before, cursor, MouseCapture::Unchanged);
  if (limitPressPending_ && dragging_) {
    limitPressPending_ = false;
    feedback.dividerLimitReached = true;
  }
  return feedback;
}

EditorCursor DividerEditor::CursorNear(Point point) const {
  EditorCursor cursor = EditorCursor::Pencil;
  for (const Divider& d : dividers_) {
    if (IsVertical(d) && Distance(point.x, d.x1) < kNearDistance && d.y1 <= point.y && point.y < d.y2) {
      cursor = EditorCursor::SizeWE;
    } else if (IsHorizontal(d) && Distance(point.y, d.y1) < kNearDistance && d.x1 <= point.x && point.x < d.x2) {
      cursor = EditorCursor::SizeNS;
    }
  }
  return cursor;
}

void DividerEditor::MoveSelected(Point point) {
  Divider& moved = dividers_[*current_];
  const Divider old = moved;
  moveUnsettled_ = true;
  if (IsVertical(moved)) {
    moved.x1 = moved.x2 = SnappedToNeighbour(*current_, point.x);
  } else if (IsHorizontal(moved)) {
    moved.y1 = moved.y2 = SnappedToNeighbour(*current_, point.y);
  } else {
    return;
  }

  // Dividers whose end lies on the old place follow. A vertical move is the horizontal one
  // with x and y exchanged.
  for (std::size_t i = 0; i < dividers_.size(); ++i) {
    if (i == *current_) continue;
    Divider& p = dividers_[i];
    if (IsHorizontal(old) && IsVertical(p)) {
      FollowHorizontalMove(old, moved.y1, p);
    } else if (IsVertical(old) && IsHorizontal(p)) {
      Divider transposed = Transposed(p);
      FollowHorizontalMove(Transposed(old), moved.x1, transposed);
      p = Transposed(transposed);
    }
  }
}

EditorFeedback DividerEditor::Release() {
  const std::vector<Divider> before = dividers_;
  if (!dividers_.empty()) {
    if (state_ == EditState::Drawing) {
      FinishNewDivider();
    } else if (state_ == EditState::Selected) {
      const bool moved = moveUnsettled_;
      ResnapAll();
      if (moved) DropRedundantDividers();
    }
    moveUnsettled_ = false;
  } else if (state_ == EditState::Drawing) {
    state_ = EditState::Idle;
  }
  return Changes(before, EditorCursor::Unchanged, MouseCapture::Release);
}

void DividerEditor::FinishNewDivider() {
  state_ = EditState::Idle;
  Divider* found = CurrentDivider();
  if (found == nullptr) {
    current_.reset();
    return;
  }
  Divider& d = *found;
  if (IsClick(Point{d.x1, d.y1}, Point{d.x2, d.y2})) {
    dividers_.erase(dividers_.begin() + static_cast<std::ptrdiff_t>(*current_));
    current_.reset();
    return;
  }
  int from = 0;
  int to = 0;
  if (Distance(d.y1, d.y2) < Distance(d.x1, d.x2)) {
    // Horizontal, at the height where the drag began.
    from = std::min(d.x1, d.x2);
    to = std::max(d.x1, d.x2);
    d.y2 = d.y1;
  } else {
    // Vertical, also when both ways are equal, at the x where the drag began.
    from = std::min(d.y1, d.y2);
    to = std::max(d.y1, d.y2);
    d.x2 = d.x1;
  }
  const bool vertical = IsVertical(d);
  StretchEnds(d, vertical, from, to);
  const int position = vertical ? d.x1 : d.y1;
  const int snapped = SnappedToNeighbour(*current_, position);
  if (snapped != position) {
    if (vertical) {
      d.x1 = d.x2 = snapped;
    } else {
      d.y1 = d.y2 = snapped;
    }
    StretchEnds(d, vertical, from, to);
  }
  DropRedundantDividers();
  current_.reset();
}

// The ends of a horizontal (vertical) divider, laid from `from` to `to` along its line, each
// stretched to the nearest perpendicular divider or edge that closes it; both are computed
// before either is stored.
void DividerEditor::StretchEnds(Divider& d, bool vertical, int from, int to) const {
  if (!vertical) {
    d.x1 = from;
    d.x2 = to;
    const int left = SnapLeftClosed(dividers_, d.x1, d.y1);
    const int right = SnapRightClosed(dividers_, d.x2, d.y2, width_);
    d.x1 = left;
    d.x2 = right;
  } else {
    d.y1 = from;
    d.y2 = to;
    const int top = SnapUpClosed(dividers_, d.x1, d.y1);
    const int bottom = SnapDownClosed(dividers_, d.x2, d.y2, height_);
    d.y1 = top;
    d.y2 = bottom;
  }
}

// Where the divider at `index` goes when placed at `position` across its line: onto the nearest
// edge or parallel divider whose span overlaps its own when that is closer than the minimum area
// width, so that no sliver of an area is left between them; otherwise `position`.
int DividerEditor::SnappedToNeighbour(std::size_t index, int position) const {
  const int minimum = tolerances_.minimumAreaWidth;
  if (minimum <= 0) return position;
  const Divider& d = dividers_[index];
  const bool vertical = IsVertical(d);
  const int spanStart = vertical ? d.y1 : d.x1;
  const int spanEnd = vertical ? d.y2 : d.x2;
  int best = position;
  long long bestDistance = minimum;
  const auto consider = [&](int candidate) {
    const long long distance = Distance(position, candidate);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  };
  consider(0);
  consider(vertical ? width_ : height_);
  for (std::size_t i = 0; i < dividers_.size(); ++i) {
    const Divider& other = dividers_[i];
    if (i == index || (vertical ? !IsVertical(other) : !IsHorizontal(other))) continue;
    const int otherStart = vertical ? other.y1 : other.x1;
    const int otherEnd = vertical ? other.y2 : other.x2;
    if (std::max(spanStart, otherStart) >= std::min(spanEnd, otherEnd)) continue;  // not face to face
    consider(vertical ? other.x1 : other.y1);
  }
  return best;
}

// After the current divider was drawn or moved with snapping on: a divider that now lies on the
// monitor's edge, or along another one that covers it, divides nothing and goes; so do the
// dividers it now covers. The selection follows its divider, or ends with it.
void DividerEditor::DropRedundantDividers() {
  if (tolerances_.minimumAreaWidth <= 0 || !current_ || *current_ >= dividers_.size()) return;
  const auto line = [](const Divider& d) { return IsVertical(d) ? d.x1 : d.y1; };
  const auto start = [](const Divider& d) { return IsVertical(d) ? d.y1 : d.x1; };
  const auto end = [](const Divider& d) { return IsVertical(d) ? d.y2 : d.x2; };
  const auto covers = [&](const Divider& outer, const Divider& inner) {
    return IsVertical(outer) == IsVertical(inner) && line(outer) == line(inner) && start(outer) <= start(inner) &&
           end(inner) <= end(outer);
  };
  const Divider changed = dividers_[*current_];
  bool dropChanged = line(changed) == 0 || line(changed) == (IsVertical(changed) ? width_ : height_);
  for (std::size_t i = 0; i < dividers_.size() && !dropChanged; ++i) {
    dropChanged = i != *current_ && covers(dividers_[i], changed);
  }
  std::vector<Divider> kept;
  std::optional<std::size_t> current;
  for (std::size_t i = 0; i < dividers_.size(); ++i) {
    const bool isChanged = i == *current_;
    if (isChanged ? dropChanged : (!dropChanged && covers(changed, dividers_[i]))) continue;
    if (isChanged) current = kept.size();
    kept.push_back(dividers_[i]);
  }
  if (kept.size() == dividers_.size()) return;
  dividers_ = std::move(kept);
  current_ = current;
  if (!current_ && state_ == EditState::Selected) state_ = EditState::Idle;
  CloseOpenEnds();
}

void DividerEditor::ResnapAll() {
  moveUnsettled_ = false;
  for (Divider& d : dividers_) {
    if (IsHorizontal(d)) {
      d.x1 = SnapLeftClosed(dividers_, d.x1, d.y1);
      d.x2 = SnapRightClosed(dividers_, d.x2, d.y2, width_);
    } else if (IsVertical(d)) {
      d.y1 = SnapUpClosed(dividers_, d.x1, d.y1);
      d.y2 = SnapDownClosed(dividers_, d.x2, d.y2, height_);
    }
  }
}

EditorFeedback DividerEditor::DeleteSelected() {
  if (state_ != EditState::Selected || CurrentDivider() == nullptr) return {};
  const std::vector<Divider> before = dividers_;
  // [Delete] during a drag: settle the move first, as its release would have, so that the
  // dividers it left unsnapped do not stay open once the selection is gone.
  if (moveUnsettled_) ResnapAll();
  const Divider removed = dividers_[*current_];
  dividers_.erase(dividers_.begin() + static_cast<std::ptrdiff_t>(*current_));
  state_ = EditState::Idle;
  current_.reset();
  ResnapAfterDelete(removed);
  CloseOpenEnds();
  return Changes(before, EditorCursor::Unchanged, MouseCapture::Unchanged);
}

void DividerEditor::ResnapAfterDelete(const Divider& removed) {
  for (Divider& d : dividers_) {
    if (IsVertical(removed) && IsHorizontal(d)) {
      if (d.x1 == removed.x1 && removed.y1 <= d.y1 && d.y1 < removed.y2) {
        d.x1 = SnapLeftClosed(dividers_, d.x1, d.y1);
      } else if (d.x2 == removed.x1 && removed.y1 <= d.y2 && d.y2 < removed.y2) {
        d.x2 = SnapRightClosed(dividers_, d.x2, d.y2, width_);
      }
    } else if (IsHorizontal(removed) && IsVertical(d)) {
      if (d.y1 == removed.y1 && removed.x1 <= d.x1 && d.x1 < removed.x2) {
        // A divider that a move squeezed to no length has both ends on the deleted one: both
        // are stretched, or the second would stay open.
        const bool squeezed = d.y1 == d.y2;
        d.y1 = SnapUpClosed(dividers_, d.x1, d.y1);
        if (squeezed) d.y2 = SnapDownClosed(dividers_, d.x1, d.y2, height_);
      } else if (d.y2 == removed.y1 && removed.x1 <= d.x1 && d.x1 < removed.x2) {
        d.y2 = SnapDownClosed(dividers_, d.x1, d.y2, height_);
      }
    }
  }
}

void DividerEditor::CloseOpenEnds() {
  // An end that did not lie on the deleted divider can still have needed it: it ended where the
  // deleted divider continued its line, or where it and another met on one line.
  for (Divider& d : dividers_) {
    if (IsHorizontal(d)) {
      if (!LeftEndClosed(dividers_, d.x1, d.y1)) d.x1 = SnapLeftClosed(dividers_, d.x1, d.y1);
      if (!RightEndClosed(dividers_, d.x2, d.y2, width_)) d.x2 = SnapRightClosed(dividers_, d.x2, d.y2, width_);
    } else if (IsVertical(d)) {
      if (!TopEndClosed(dividers_, d.x1, d.y1)) d.y1 = SnapUpClosed(dividers_, d.x1, d.y1);
      if (!BottomEndClosed(dividers_, d.x2, d.y2, height_)) d.y2 = SnapDownClosed(dividers_, d.x2, d.y2, height_);
    }
  }
}

void DividerEditor::SettleLostRelease() {
  if (state_ == EditState::Drawing) FinishNewDivider();
  if (moveUnsettled_) ResnapAll();
}

EditorFeedback DividerEditor::Settle() {
  const std::vector<Divider> before = dividers_;
  SettleLostRelease();
  return Changes(before, EditorCursor::Unchanged, MouseCapture::Unchanged);
}

EditorFeedback DividerEditor::FocusLost() {
  if (state_ != EditState::Drawing) return {};
  const std::vector<Divider> before = dividers_;
  FinishNewDivider();
  return Changes(before, EditorCursor::Unchanged, MouseCapture::Release);
}

int SaveMenuMode(int position, int patternCount) {
  const bool userPattern = position >= kBuiltInPatternCount;
  const bool room = patternCount < kMaxPatternCount;
  return (userPattern ? 1 : 0) | (room ? 2 : 0);
}

bool SaveMenuOffersSave(int mode) { return (mode & 1) != 0; }
bool SaveMenuOffersSaveAs(int mode) { return (mode & 2) != 0; }

}  // namespace quadrelle
