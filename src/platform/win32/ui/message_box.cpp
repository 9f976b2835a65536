#include "platform/win32/ui/message_box.h"

#include "platform/win32/win32_boundary.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

int ShowResourceMessage(HWND owner, HINSTANCE instance, UINT textId, UINT type) {
  const std::u16string caption = LoadResourceText(instance, IDS_APP_TITLE);
  const std::u16string text = LoadResourceText(instance, textId);
  return MessageBoxW(owner, Wide(text), Wide(caption), type);
}

}  // namespace quadrelle::win32
