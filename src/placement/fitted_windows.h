#pragma once

#include <map>
#include <optional>
#include <vector>

#include "placement/area_neighbours.h"
#include "platform/geometry.h"
#include "platform/window_id.h"

namespace quadrelle {

// The windows the program fitted into an area, while they exist: for each the area, the
// rectangle the fit gave it and its size before its first fit; and per area the window last
// fitted into it.
class FittedWindows {
 public:
  struct Record {
    AreaRef area;
    Rect fittedRect;
    // The window's size before the program first fitted it; later fits keep it, so that a
    // window moved from area to area gets back its own size.
    Size sizeBefore;
  };

  // The window was fitted into the area: `before` is its rectangle just before, `fitted` the
  // one the fit gave it.
  void Note(WindowId window, const AreaRef& area, const Rect& before, const Rect& fitted);
  // The window is gone or was dragged out of its area.
  void Forget(WindowId window);

  const Record* Find(WindowId window) const;
  // The window last fitted into the area, unless it was forgotten since.
  std::optional<WindowId> LastFittedInto(const AreaRef& area) const;
  // Every remembered window with its area, in the order of their window ids.
  std::vector<std::pair<WindowId, AreaRef>> All() const;

 private:
  std::map<WindowId, Record> records_;
  std::map<std::pair<int, int>, WindowId> lastByArea_;
};

}  // namespace quadrelle
