#include "grid/win32/grid_scene_painter.h"

#include <string_view>

#include "grid/registration_text_layout.h"
#include "platform/win32/ui/unique_handles.h"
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

void DrawFrame(HDC dc, const Rect& frame, HPEN pen) {
  SelectedObject selectedPen(dc, pen);
  SelectedObject selectedBrush(dc, GetStockObject(BLACK_BRUSH));
  Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
}

void DrawTexts(HDC dc, const std::vector<LayoutArea>& areas, const AreaTexts& texts, HFONT font) {
  SelectedObject selectedFont(dc, font);
  SetTextColor(dc, kTextColour);
  SetBkMode(dc, TRANSPARENT);
  DcTextMeasure measure(dc);
  for (const AreaTextPlacement& placement : LayoutRegistrationTexts(areas, texts, measure)) {
    RECT rect = ToRECT(placement.rect);
    DrawTextW(dc, reinterpret_cast<const wchar_t*>(placement.summary.data()), static_cast<int>(placement.summary.size()),
              &rect, DT_WORD_ELLIPSIS);
  }
}

void DrawScene(HDC dc, const RECT& update, const GridScene& scene) {
  FillRect(dc, &update, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (scene.dividers != nullptr) DrawDividers(dc, *scene.dividers);
  if (scene.highlightFrame && scene.highlightPen != nullptr) DrawFrame(dc, *scene.highlightFrame, scene.highlightPen);
  if (scene.areas != nullptr && scene.texts != nullptr && scene.textFont != nullptr) {
    DrawTexts(dc, *scene.areas, *scene.texts, scene.textFont);
  }
}

}  // namespace

void PaintGridScene(HDC target, const RECT& update, const GridScene& scene) {
  const int width = update.right - update.left;
  const int height = update.bottom - update.top;
  if (width <= 0 || height <= 0) return;

  UniqueMemoryDc memory(CreateCompatibleDC(target));
  UniqueBitmap bitmap(memory ? CreateCompatibleBitmap(target, width, height) : nullptr);
  if (!memory || !bitmap) {
    // Out of memory for the buffer: paint straight onto the window rather than not at all.
    DrawScene(target, update, scene);
    return;
  }
  {
    SelectedObject selected(memory.get(), bitmap.get());
    // The buffer's (0,0) is the update rectangle's top-left corner.
    SetViewportOrgEx(memory.get(), -update.left, -update.top, nullptr);
    DrawScene(memory.get(), update, scene);
    SetViewportOrgEx(memory.get(), 0, 0, nullptr);
    BitBlt(target, update.left, update.top, width, height, memory.get(), 0, 0, SRCCOPY);
  }
}

}  // namespace quadrelle::win32
