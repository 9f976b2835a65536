#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grid/grid_overlay.h"

// Grid windows that record what was asked of them in a journal shared with the other fakes, so
// that a test can assert on the order of effects across them.

namespace quadrelle::testing {

using Journal = std::vector<std::string>;

inline std::string Text(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
inline std::string Text(const Rect& r) {
  return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + "]";
}

class FakeGridOverlay : public GridOverlay {
 public:
  FakeGridOverlay(Journal& journal, int displayNumber, Rect monitor)
      : journal_(journal), displayNumber_(displayNumber), monitor_(monitor) {}

  bool visible = false;
  Pattern pattern;
  // The area AreaAtPoint answers, and where it was last asked.
  Rect area;
  std::optional<Point> askedAt;
  // The work area AreaAtPoint answers with the area; the whole monitor unless a test sets it.
  std::optional<Rect> work;
  // The marked area, and whether marking is written to the journal too.
  std::optional<Rect> target;
  bool journalMarks = false;

  int DisplayNumber() const override { return displayNumber_; }
  Rect MonitorRect() const override { return monitor_; }
  bool IsVisible() const override { return visible; }
  void ShowForSnapping() override {
    visible = true;
    journal_.push_back("show grid " + std::to_string(displayNumber_));
  }
  void Hide() override {
    visible = false;
    target.reset();
    journal_.push_back("hide grid " + std::to_string(displayNumber_));
  }
  void MarkTargetArea(const std::optional<Rect>& screenArea) override {
    target = screenArea;
    if (journalMarks) {
      journal_.push_back("mark grid " + std::to_string(displayNumber_) + " " + (screenArea ? Text(*screenArea) : "none"));
    }
  }
  void ApplyPattern(const Pattern& p, bool repaint) override {
    pattern = p;
    journal_.push_back("apply pattern " + std::to_string(p.number) + " on grid " + std::to_string(displayNumber_) +
                       (repaint ? " repainting" : ""));
  }
  void ShowPatternName(const std::u16string& name) override { shownName = name; }
  // The last name ShowPatternName showed.
  std::u16string shownName;
  ScreenArea AreaAtPoint(Point screen) override {
    askedAt = screen;
    return ScreenArea{area, work.value_or(monitor_)};
  }

 private:
  Journal& journal_;
  int displayNumber_;
  Rect monitor_;
};

class FakeGridOverlayList : public GridOverlayList {
 public:
  std::vector<std::unique_ptr<FakeGridOverlay>> grids;
  std::size_t Count() const override { return grids.size(); }
  GridOverlay& At(std::size_t index) override { return *grids.at(index); }
  FakeGridOverlay& Grid(std::size_t index) { return *grids.at(index); }
};

}  // namespace quadrelle::testing
