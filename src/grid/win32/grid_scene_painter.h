#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "grid/area_texts.h"
#include "patterns/layout_area.h"
#include "patterns/pattern.h"
#include "platform/geometry.h"

namespace quadrelle::win32 {

// Everything one paint of a grid window draws, in client coordinates.
struct GridScene {
  const std::vector<Divider>* dividers = nullptr;
  std::optional<Rect> highlightFrame;
  HPEN highlightPen = nullptr;
  // The registered names, drawn only in registration mode.
  const std::vector<LayoutArea>* areas = nullptr;
  const AreaTexts* texts = nullptr;
  HFONT textFont = nullptr;
};

// Paints the update rectangle: black, the dividers, the frame and the texts. Drawn into a
// memory bitmap of the update rectangle's size and copied at once, so nothing flickers; the
// bitmap lives only during the paint.
void PaintGridScene(HDC target, const RECT& update, const GridScene& scene);

}  // namespace quadrelle::win32
