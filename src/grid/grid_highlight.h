#pragma once

#include <optional>

#include "platform/geometry.h"

namespace quadrelle {

// The green frame around the picked area in registration mode. It is drawn by the first paint
// after it was asked for, not by later ones.
class GridHighlight {
 public:
  void SetRect(const Rect& area) { rect_ = area; }
  const Rect& rect() const { return rect_; }
  // A click picked an area (or picked none and the last one is shown again).
  void RequestFromClick() { clickRequested_ = true; }
  // Registration mode starts on this window.
  void RequestForRegistrationStart() { registrationRequested_ = true; }

  // The frame to draw in this paint, if one was asked for; clears both requests.
  std::optional<Rect> TakeFrameToPaint() {
    if (!clickRequested_ && !registrationRequested_) return std::nullopt;
    clickRequested_ = false;
    registrationRequested_ = false;
    return rect_;
  }

 private:
  Rect rect_;
  bool clickRequested_ = false;
  bool registrationRequested_ = false;
};

}  // namespace quadrelle
