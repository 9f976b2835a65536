#pragma once

#include <unordered_map>

#include "platform/window_id.h"

namespace quadrelle {

// Whether the system reports windows being shown and hidden (Windows and newer Wine do; Wine 8
// reports windows being created, but never shown or hidden). Found out from what happens: any
// show or hide event says they come; a created window that turned visible without its show
// event a while after it was seen visible says they do not. Until then nothing is known.
//
// The events come through the message queue, after the scan may have seen the window visible,
// so a window seen visible without its event gets a few ticks for the event to arrive.
class ShowEventDetection {
 public:
  enum class Verdict { Unknown, Delivered, Missing };

  Verdict verdict() const { return verdict_; }
  bool Delivered() const { return verdict_ == Verdict::Delivered; }
  bool Missing() const { return verdict_ == Verdict::Missing; }

  // A show or hide event arrived, for any window: they come, for good.
  void EventArrived() {
    verdict_ = Verdict::Delivered;
    shownSilently_.clear();
  }
  // A scan found a created window visible for which no show event arrived yet.
  void CreatedWindowSeenVisible(WindowId window) {
    if (verdict_ == Verdict::Unknown) shownSilently_.emplace(window, kTicksToWaitForEvent);
  }
  // The window's own show event arrived (it also counts as EventArrived).
  void ShownEventArrived(WindowId window) {
    shownSilently_.erase(window);
    EventArrived();
  }
  // A scan timer tick: a window still without its event after the wait says events are missing.
  void Tick() {
    for (auto& entry : shownSilently_) {
      if (--entry.second <= 0) {
        verdict_ = Verdict::Missing;
        shownSilently_.clear();
        return;
      }
    }
  }
  // Ticks are needed to come to a verdict.
  bool Waiting() const { return !shownSilently_.empty(); }

  static constexpr int kTicksToWaitForEvent = 2;

 private:
  Verdict verdict_ = Verdict::Unknown;
  std::unordered_map<WindowId, int> shownSilently_;  // ticks left to wait for the event
};

}  // namespace quadrelle
