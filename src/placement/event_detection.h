#pragma once

#include <unordered_map>

#include "platform/window_id.h"

namespace quadrelle {

// Whether the system reports a kind of window event (Windows and newer Wine report windows being
// shown, hidden and coming to the foreground; Wine 8 reports windows being created, but none of
// those). Found out from what happens: any event of the kind says they come; a window seen in
// the state the event would have told of (a created window visible, another window in the
// foreground), still without its event a while after, says they do not. Until then nothing is
// known.
//
// The events come through the message queue, after the scan may have seen the window's new
// state, so a window seen so gets a few ticks for its event to arrive.
class EventDetection {
 public:
  enum class Verdict { Unknown, Delivered, Missing };

  Verdict verdict() const { return verdict_; }
  bool Delivered() const { return verdict_ == Verdict::Delivered; }
  bool Missing() const { return verdict_ == Verdict::Missing; }

  // An event of the kind arrived, for any window: they come, for good.
  void EventArrived() {
    verdict_ = Verdict::Delivered;
    shownSilently_.clear();
  }
  // A scan found a window in the state its event would tell of, and the event did not arrive yet.
  void SeenWithoutEvent(WindowId window) {
    if (verdict_ == Verdict::Unknown) shownSilently_.emplace(window, kTicksToWaitForEvent);
  }
  // The window's own event arrived (it also counts as EventArrived).
  void EventArrivedFor(WindowId window) {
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
