#include "placement/window_rota.h"

namespace quadrelle {

void WindowRota::Add(WindowId window) {
  if (slots_.emplace(window, windows_.size()).second) windows_.push_back(window);
}

void WindowRota::Remove(WindowId window) {
  const auto found = slots_.find(window);
  if (found == slots_.end()) return;
  const std::size_t slot = found->second;
  slots_.erase(found);
  if (slot + 1 != windows_.size()) {
    windows_[slot] = windows_.back();
    slots_[windows_[slot]] = slot;
  }
  windows_.pop_back();
}

void WindowRota::Clear() {
  windows_.clear();
  slots_.clear();
  next_ = 0;
}

}  // namespace quadrelle
