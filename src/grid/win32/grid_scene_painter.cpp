#include "grid/win32/grid_scene_painter.h"

#include <algorithm>
#include <string_view>

#include "grid/grid_repaint.h"
#include "grid/registration_text_layout.h"
#include "platform/text.h"
#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

namespace {

constexpr int kDividerPenWidth = 2;
constexpr COLORREF kTextColour = RGB(255, 255, 255);

class DcTextMeasure : public TextMeasure {
 public:
  explicit DcTextMeasure(HDC dc) : dc_(dc) {}
  int TextWidth(std::u16string_view text) override {
    SIZE size{};
    if (!GetTextExtentPoint32W(dc_, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()),
                               &size)) {
      return 0;
    }
    return size.cx;
  }

 private:
  HDC dc_;
};

void DrawDividers(HDC dc, const std::vector<Divider>& dividers) {
  for (const Divider& divider : dividers) {
    UniquePen pen(CreatePen(static_cast<int>(divider.penStyle), kDividerPenWidth, divider.colour));
    if (!pen) continue;
    SelectedObject selected(dc, pen.get());
    MoveToEx(dc, divider.x1, divider.y1, nullptr);
    LineTo(dc, divider.x2, divider.y2);
  }
}

// The one way the overlay frames an area: the highlight pen around it, the brush inside.
void DrawFrame(HDC dc, const Rect& frame, HPEN pen, HGDIOBJ brush) {
  SelectedObject selectedPen(dc, pen);
  SelectedObject selectedBrush(dc, brush);
  Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
}

void DrawTexts(HDC dc, const std::vector<AreaTextPlacement>& placements, HFONT font) {
  SelectedObject selectedFont(dc, font);
  SetTextColor(dc, kTextColour);
  SetBkMode(dc, TRANSPARENT);
  for (const AreaTextPlacement& placement : placements) {
    RECT rect = ToRECT(placement.rect);
    DrawTextW(dc, reinterpret_cast<const wchar_t*>(placement.summary.data()), static_cast<int>(placement.summary.size()),
              &rect, DT_WORD_ELLIPSIS);
  }
}

// The registered names' places, measured once for all tiles of a paint.
std::vector<AreaTextPlacement> PlaceTexts(HDC dc, const GridScene& scene) {
  if (scene.areas == nullptr || scene.texts == nullptr || scene.textFont == nullptr) return {};
  SelectedObject selectedFont(dc, scene.textFont);
  DcTextMeasure measure(dc);
  return LayoutRegistrationTexts(*scene.areas, *scene.texts, measure);
}

// Where a number or the banner goes: inside the area, clear of the highlight frame.
constexpr int kNumberInset = 10;
constexpr int kNumberBoxWidth = 60;
constexpr int kNumberBoxHeight = 40;

void DrawLabel(HDC dc, std::u16string_view text, RECT rect, UINT format) {
  DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &rect,
            format | DT_SINGLELINE | DT_NOPREFIX);
}

void DrawNumbersAndBanner(HDC dc, const GridScene& scene) {
  if (scene.textFont == nullptr) return;
  SelectedObject selectedFont(dc, scene.textFont);
  SetTextColor(dc, kTextColour);
  SetBkMode(dc, TRANSPARENT);
  if (scene.numberedAreas != nullptr) {
    for (std::size_t i = 0; i < scene.numberedAreas->size(); ++i) {
      const LayoutArea& area = (*scene.numberedAreas)[i];
      const RECT box{area.left + kNumberInset, area.top + kNumberInset,
                     std::min(area.right, area.left + kNumberInset + kNumberBoxWidth),
                     std::min(area.bottom, area.top + kNumberInset + kNumberBoxHeight)};
      DrawLabel(dc, DecimalText(static_cast<long long>(i) + 1), box, DT_LEFT | DT_TOP);
    }
  }
  if (!scene.banner.empty()) DrawLabel(dc, scene.banner, ToRECT(scene.bannerBox), DT_CENTER | DT_VCENTER);
}

void DrawScene(HDC dc, const Rect& part, const GridScene& scene, const std::vector<AreaTextPlacement>& texts) {
  const RECT rect = ToRECT(part);
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (scene.dividers != nullptr) DrawDividers(dc, *scene.dividers);
  if (scene.highlightPen != nullptr) {
    if (scene.highlightFrame) DrawFrame(dc, *scene.highlightFrame, scene.highlightPen, GetStockObject(BLACK_BRUSH));
    if (scene.targetFrame) DrawFrame(dc, *scene.targetFrame, scene.highlightPen, GetStockObject(NULL_BRUSH));
  }
  if (!texts.empty()) DrawTexts(dc, texts, scene.textFont);
  DrawNumbersAndBanner(dc, scene);
}

}  // namespace

bool GridPainter::EnsureBuffer(HDC target, int windowWidth) {
  const int width = std::clamp(windowWidth, 1, kMaxBufferWidth);
  if (bitmap_ && bufferWidth_ == width) return true;
  ReleaseBuffer();
  const int height = std::max(1, kBufferPixels / width);
  memory_.reset(CreateCompatibleDC(target));
  if (!memory_) return false;
  bitmap_.reset(CreateCompatibleBitmap(target, width, height));
  if (!bitmap_) {
    memory_.reset();
    return false;
  }
  replacedBitmap_ = SelectObject(memory_.get(), bitmap_.get());
  bufferWidth_ = width;
  bufferHeight_ = height;
  return true;
}

void GridPainter::ReleaseBuffer() {
  if (memory_ && replacedBitmap_ != nullptr) SelectObject(memory_.get(), replacedBitmap_);
  replacedBitmap_ = nullptr;
  bitmap_.reset();
  memory_.reset();
  bufferWidth_ = 0;
  bufferHeight_ = 0;
}

void GridPainter::Paint(HDC target, const std::vector<Rect>& parts, int windowWidth, const GridScene& scene) {
  if (!EnsureBuffer(target, windowWidth)) {
    // No memory for the buffer: paint straight onto the window rather than not at all.
    const std::vector<AreaTextPlacement> texts = PlaceTexts(target, scene);
    for (const Rect& part : parts) DrawScene(target, part, scene, texts);
    return;
  }
  const HDC memory = memory_.get();
  const std::vector<AreaTextPlacement> texts = PlaceTexts(memory, scene);
  for (const Rect& part : parts) {
    for (const Rect& tile : PaintTiles(part, bufferWidth_, bufferHeight_)) {
      // The buffer's (0,0) is the tile's top-left corner.
      SetViewportOrgEx(memory, -tile.left, -tile.top, nullptr);
      DrawScene(memory, tile, scene, texts);
      SetViewportOrgEx(memory, 0, 0, nullptr);
      BitBlt(target, tile.left, tile.top, tile.Width(), tile.Height(), memory, 0, 0, SRCCOPY);
    }
  }
}

}  // namespace quadrelle::win32
