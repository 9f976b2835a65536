#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "patterns/pattern.h"

namespace quadrelle {

// What one deletion of a pattern changed for one monitor.
struct AppliedPatternChange {
  int displayNumber = 0;
  // The applied pattern fell back to "None" or took its new, lower number: store its number.
  bool appliedChanged = false;
  // The grid window must hold the pattern at ShownPosition again (its copy is outdated).
  bool shownChanged = false;

  friend bool operator==(const AppliedPatternChange& a, const AppliedPatternChange& b) {
    return a.displayNumber == b.displayNumber && a.appliedChanged == b.appliedChanged &&
           a.shownChanged == b.shownChanged;
  }
};

// The pattern each monitor has applied and the position of the pattern its grid window shows,
// by display number. The two differ while a grid window shows a registered pattern instead of
// the applied one; the applied pattern is a copy, so a deletion renumbers it here, where the
// positions are renumbered too. Positions are those of the running state's pattern list.
class AppliedPatterns {
 public:
  // The monitor applies the pattern at `position`, and its grid window shows it. An empty list
  // or a position outside it sets only the shown position.
  void Apply(int displayNumber, const std::vector<Pattern>& patterns, int position);
  // The grid window shows the pattern at `position`; the applied pattern stays.
  void Show(int displayNumber, int position) { shown_[displayNumber] = position; }
  // A monitor without an applied pattern gets "None", the pattern at position 0 (when the list
  // has one); its shown position stays.
  void FallBackToNone(int displayNumber, const std::vector<Pattern>& patterns);

  // The applied pattern, or nullptr.
  const Pattern* Applied(int displayNumber) const;
  // The number of the applied pattern; 0 ("None") when the monitor has none.
  int AppliedNumber(int displayNumber) const;
  // The position of the pattern the grid window shows; 0 when none was set.
  int ShownPosition(int displayNumber) const;

  // After the pattern numbered `deletedNumber` left `patterns` and the later ones were numbered
  // down (numbers equal positions again): monitors that applied it fall back to "None", grid
  // windows that showed it show the monitor's applied pattern, and applied patterns and shown
  // positions above it move down by one. Returns, in display-number order, each monitor whose
  // applied pattern or shown pattern changed.
  std::vector<AppliedPatternChange> RemovePattern(int deletedNumber, const std::vector<Pattern>& patterns);

  // Every monitor's applied pattern and shown position go from number `from` to `to` for each
  // pair of `moves`, all at once (one monitor's new number may be another's old one).
  void Renumber(const std::map<int, int>& moves);

  void Clear();

  const std::map<int, Pattern>& AppliedByMonitor() const { return applied_; }
  const std::unordered_map<int, int>& ShownByMonitor() const { return shown_; }

 private:
  std::map<int, Pattern> applied_;          // display number -> applied pattern
  std::unordered_map<int, int> shown_;      // display number -> position in the pattern list
};

}  // namespace quadrelle
