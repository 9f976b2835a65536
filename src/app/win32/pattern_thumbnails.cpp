#include "app/win32/pattern_thumbnails.h"

#include "app/pattern_thumbnail.h"
#include "platform/win32/win32_boundary.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

namespace {

void Fill(HDC dc, const Rect& rect, ThumbnailColour colour) {
  UniqueBrush brush(CreateSolidBrush(RGB(colour.red, colour.green, colour.blue)));
  if (!brush) return;
  const RECT area = ToRECT(rect);
  FillRect(dc, &area, brush.get());
}

}  // namespace

UniqueBitmap MakeUserPatternThumbnail(HINSTANCE instance, std::u16string_view dividerText, bool framed) {
  UniqueBitmap picture(static_cast<HBITMAP>(LoadImageW(
      instance, MAKEINTRESOURCEW(framed ? IDB_THUMB_NONE_FRAMED : IDB_THUMB_NONE), IMAGE_BITMAP, 0, 0,
      LR_CREATEDIBSECTION)));
  if (!picture) return {};
  UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  if (!dc) return {};
  {
    // The picture leaves the device context before it is handed on.
    const SelectedObject selected(dc.get(), picture.get());
    Fill(dc.get(), kThumbnailScreen, kThumbnailScreenGap);
    for (const ThumbnailBlock& block : ThumbnailBlocks(dividerText)) Fill(dc.get(), block.rect, block.colour);
  }
  return picture;
}

}  // namespace quadrelle::win32
