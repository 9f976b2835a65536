#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "patterns/pattern.h"
#include "platform/geometry.h"

namespace quadrelle {

// What the editor is doing: nothing, drawing a new divider with the left button held, or
// holding a selected (green) divider, which follows the mouse while the button is held.
enum class EditState { Idle = 0, Drawing = 1, Selected = 2 };

// The cursor the grid window shows after an event.
enum class EditorCursor {
  Unchanged,
  Pencil,  // the window class's own cursor
  SizeWE,  // over or moving a vertical divider
  SizeNS,  // over or moving a horizontal divider
};

enum class MouseCapture { Unchanged, Take, Release };

// What one event asks of the window: the client rectangles whose look changed (the old and
// the new place of every line that moved or changed colour), the cursor and the mouse capture.
// `dividerLimitReached` is set once when the user drags away from every divider while six
// already exist: the seventh is refused, and the user should be told why.
struct EditorFeedback {
  std::vector<Rect> repaint;
  EditorCursor cursor = EditorCursor::Unchanged;
  MouseCapture capture = MouseCapture::Unchanged;
  bool dividerLimitReached = false;
};

// The editor's distances in the monitor's own pixels, which the window scales for the
// monitor's DPI.
struct EditorTolerances {
  // A press and release that moved less than this both ways is a click: it adds no divider and
  // moves none.
  int dragWidth = 5;
  int dragHeight = 5;
  // No area may be narrower: a divider drawn or moved closer than this to a parallel divider
  // (whose span overlaps its own) or to the monitor's edge is snapped onto it. 0 snaps nothing.
  int minimumAreaWidth = 0;
};

// The tolerances for a monitor of that DPI: the system's drag distance at 96 DPI scaled to it
// (never below the 5 pixels under which a drag was always too short) and a minimum area of 48
// pixels at 96 DPI, scaled, so that an area stays wide enough to hold a window's caption buttons.
EditorTolerances TolerancesFor(int dragWidthAt96Dpi, int dragHeightAt96Dpi, int dpi);

// The divider editor of one grid window, driven by its mouse and key events in pixels relative
// to the monitor's top-left corner. The user draws a divider by dragging, selects one by
// pressing on it, moves it by dragging and deletes it with [Delete]. Every finished divider is
// made horizontal or vertical and its ends are stretched to the nearest perpendicular divider or
// monitor edge; dividers whose ends lie on a moved divider follow it.
class DividerEditor {
 public:
  // Pixels within which a press takes a divider.
  static constexpr int kHitDistance = 4;
  // Pixels within which the cursor over a divider shows which way it moves.
  static constexpr int kNearDistance = 5;
  // A drag shorter than this both ways is always a click, whatever the system's drag distance.
  static constexpr int kShortestDrag = 5;
  // The narrowest area at 96 DPI.
  static constexpr int kMinimumAreaWidthAt96Dpi = 48;

  // The monitor's whole width and height.
  DividerEditor(int width, int height, EditorTolerances tolerances = {});

  // Holds these dividers, idle, nothing selected; they are what "unsaved changes" compare with.
  void Reset(std::vector<Divider> dividers);
  // The dividers differ from those of the last Reset in place or number (not in colour).
  bool HasUnsavedChanges() const;

  EditorFeedback Press(Point point);
  // `leftHeld` is whether the left button is down. A point outside the monitor (right and
  // bottom edges still inside) changes nothing.
  EditorFeedback Move(Point point, bool leftHeld);
  EditorFeedback Release();
  // [Delete]: removes the selected divider.
  EditorFeedback DeleteSelected();
  // The window lost the keyboard focus: a divider being drawn is finished as by a release.
  EditorFeedback FocusLost();
  // Finishes what a lost release left: a divider being drawn, or the snapping after a move.
  // Before saving, and by every press.
  EditorFeedback Settle();

  const std::vector<Divider>& Dividers() const { return dividers_; }
  EditState State() const { return state_; }
  std::optional<std::size_t> Current() const { return current_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  EditorCursor CursorNear(Point point) const;
  void MoveSelected(Point point);
  bool IsClick(Point from, Point to) const;
  int SnappedToNeighbour(std::size_t index, int position) const;
  void StretchEnds(Divider& d, bool vertical, int from, int to) const;
  void DropRedundantDividers();
  void FinishNewDivider();
  void SettleLostRelease();
  void ResnapAll();
  void ResnapAfterDelete(const Divider& removed);
  void CloseOpenEnds();
  EditorFeedback Changes(const std::vector<Divider>& before, EditorCursor cursor, MouseCapture capture) const;
  Divider* CurrentDivider();

  int width_;
  int height_;
  EditorTolerances tolerances_;
  std::vector<Divider> dividers_;
  std::vector<Divider> saved_;  // as Reset gave them
  EditState state_ = EditState::Idle;
  std::optional<std::size_t> current_;
  // The selected divider moved since the last release: the others are not snapped yet.
  bool moveUnsettled_ = false;
  // Where the left button went down; the selected divider moves only once the drag has left
  // the click distance around it.
  Point pressPoint_{};
  bool dragging_ = false;
  // A press away from every divider with six of them: refused, told once it becomes a drag.
  bool limitPressPending_ = false;
};

// The save commands the editor's menu offers, from the position of the edited pattern in the
// pattern list and the number of patterns: "Save" for the user's patterns, "Save as" while the
// list has room. The mode is 0..3 (bit 0 "Save", bit 1 "Save as").
int SaveMenuMode(int position, int patternCount);
bool SaveMenuOffersSave(int mode);
bool SaveMenuOffersSaveAs(int mode);

}  // namespace quadrelle
