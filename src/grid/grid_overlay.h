#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "patterns/layout_area.h"
#include "patterns/pattern.h"
#include "platform/geometry.h"

namespace quadrelle {

// What the overlay display, the snapping and the main dialog need of one monitor's grid window, so that the
// decisions around it can run without real windows.
class GridOverlay {
 public:
  virtual ~GridOverlay() = default;

  virtual int DisplayNumber() const = 0;
  // The whole monitor the window covers, in screen pixels.
  virtual Rect MonitorRect() const = 0;

  virtual bool IsVisible() const = 0;
  // Topmost, letting every mouse input through, shown without activation, painted at once.
  virtual void ShowForSnapping() = 0;
  // Hidden and the screen under it repainted at once; the marked area is forgotten.
  virtual void Hide() = 0;
  // Marks the area a dragged window would be fitted into (screen pixels), or nothing; only
  // what changes is repainted.
  virtual void MarkTargetArea(const std::optional<Rect>& screenArea) = 0;

  // Shows the pattern's name over the overlay for a moment (the wheel turned to it).
  virtual void ShowPatternName(const std::u16string& name) = 0;

  // Makes the window hold the pattern and recomputes its areas, which go to the area table.
  virtual void ApplyPattern(const Pattern& pattern, bool repaint) = 0;
  // The layout area around a screen point, limited to the work area, with that work area.
  virtual ScreenArea AreaAtPoint(Point screenPoint) = 0;
};

// The main dialog's grid windows in the order of its monitor slots.
class GridOverlayList {
 public:
  virtual ~GridOverlayList() = default;
  virtual std::size_t Count() const = 0;
  virtual GridOverlay& At(std::size_t index) = 0;

  // The first window whose monitor has the display number, or none.
  GridOverlay* Find(int displayNumber) {
    for (std::size_t i = 0; i < Count(); ++i) {
      if (At(i).DisplayNumber() == displayNumber) return &At(i);
    }
    return nullptr;
  }
};

}  // namespace quadrelle
