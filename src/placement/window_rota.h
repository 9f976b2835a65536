#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/window_id.h"

namespace quadrelle {

// Windows looked at in turn, a few at a time, so that a tick costs the same however many there
// are; adding and removing take constant time.
class WindowRota {
 public:
  void Add(WindowId window);
  void Remove(WindowId window);
  void Clear();
  bool Empty() const { return windows_.empty(); }
  // In no particular order.
  const std::vector<WindowId>& Windows() const { return windows_; }
  // Up to `count` windows, each at most once, starting where the last turn ended; `visit`
  // returns false to end the turn early.
  template <typename Visit>
  void Turn(std::size_t count, Visit visit);

 private:
  std::vector<WindowId> windows_;
  std::unordered_map<WindowId, std::size_t> slots_;
  std::size_t next_ = 0;
};

template <typename Visit>
void WindowRota::Turn(std::size_t count, Visit visit) {
  // Each window at most once a turn. A visit may remove the window visited: the one moved into
  // its slot is visited next.
  const std::size_t turn = std::min(count, windows_.size());
  for (std::size_t visited = 0; visited < turn && !windows_.empty(); ++visited) {
    if (next_ >= windows_.size()) next_ = 0;
    const WindowId window = windows_[next_];
    const bool goOn = visit(window);
    if (next_ < windows_.size() && windows_[next_] == window) ++next_;
    if (!goOn) return;
  }
}

}  // namespace quadrelle
