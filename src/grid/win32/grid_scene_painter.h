#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "grid/area_texts.h"
#include "patterns/layout_area.h"
#include "patterns/pattern.h"
#include "platform/geometry.h"
#include "platform/win32/ui/unique_handles.h"

namespace quadrelle::win32 {

// Everything one paint of a grid window draws, in client coordinates, in this order: black, the
// dividers, the frames, the registered names. Whoever adds something to the overlay's picture
// adds it here and to DrawScene, so that every paint of every tile draws all of it.
struct GridScene {
  const std::vector<Divider>* dividers = nullptr;
  // The picked area of registration mode: framed with the highlight pen, black inside.
  std::optional<Rect> highlightFrame;
  // The area a dragged window would be fitted into: framed with the same pen, with nothing
  // drawn inside, so that the dividers and the screen show through as elsewhere.
  std::optional<Rect> targetFrame;
  HPEN highlightPen = nullptr;
  // The registered names, drawn only in registration mode.
  const std::vector<LayoutArea>* areas = nullptr;
  const AreaTexts* texts = nullptr;
  HFONT textFont = nullptr;
  // The areas of a snapping overlay, each with its number (from 1) in its top-left corner, so
  // that the user learns which digit or hotkey picks it; drawn with `textFont`.
  const std::vector<LayoutArea>* numberedAreas = nullptr;
  // A pattern's name, shown for a moment centred in `bannerBox` (the wheel turned to it).
  std::u16string banner;
  Rect bannerBox;
};

// The width of the highlight pen; the frames' repaints are computed with it.
constexpr int kHighlightPenWidth = 3;

// Paints the parts of a grid window that need it. Each part is drawn into a buffer tile by tile
// and each tile copied at once, so that nothing flickers; the buffer holds at most
// kBufferPixels pixels whatever the monitor's size, and lives only while its window is visible.
class GridPainter {
 public:
  static constexpr int kBufferPixels = 256 * 1024;
  static constexpr int kMaxBufferWidth = 2048;

  GridPainter() = default;
  ~GridPainter() { ReleaseBuffer(); }
  GridPainter(const GridPainter&) = delete;
  GridPainter& operator=(const GridPainter&) = delete;

  // Paints `parts` (client rectangles, the update region of a WM_PAINT) onto `target`, a device
  // context already clipped to them. `windowWidth` bounds the buffer's width.
  void Paint(HDC target, const std::vector<Rect>& parts, int windowWidth, const GridScene& scene);
  // Frees the buffer; the next paint makes it again.
  void ReleaseBuffer();
  bool HoldsBuffer() const { return static_cast<bool>(bitmap_); }

 private:
  bool EnsureBuffer(HDC target, int windowWidth);

  UniqueMemoryDc memory_;
  UniqueBitmap bitmap_;
  HGDIOBJ replacedBitmap_ = nullptr;
  int bufferWidth_ = 0;
  int bufferHeight_ = 0;
};

}  // namespace quadrelle::win32
