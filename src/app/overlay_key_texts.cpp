#include "app/overlay_key_texts.h"

#include "resources/resource_ids.h"

namespace quadrelle {

int OverlayKeyNameStringId(OverlayKey key) {
  switch (key) {
    case OverlayKey::Ctrl: return IDS_OVERLAY_KEY_CTRL;
    case OverlayKey::Alt: return IDS_OVERLAY_KEY_ALT;
    case OverlayKey::Shift: break;
  }
  return IDS_OVERLAY_KEY_SHIFT;
}

std::u16string WithOverlayKeyName(std::u16string_view text, std::u16string_view keyName) {
  constexpr std::u16string_view kPlaceholder = u"%1";
  std::u16string result;
  size_t from = 0;
  for (size_t at = text.find(kPlaceholder); at != std::u16string_view::npos; at = text.find(kPlaceholder, from)) {
    result.append(text.substr(from, at - from)).append(keyName);
    from = at + kPlaceholder.size();
  }
  return result.append(text.substr(from));
}

}  // namespace quadrelle
