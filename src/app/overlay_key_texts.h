#pragma once

#include <string>
#include <string_view>

#include "model/gesture_options.h"

namespace quadrelle {

// The string of the resources naming the key (strings 2322-2324: "[Shift]", "[Ctrl]", "[Alt]"),
// as the keyboard page lists them and the texts about holding the key insert them.
int OverlayKeyNameStringId(OverlayKey key);

// A text of the resources that tells the user to hold the overlay key: each "%1" becomes
// `keyName`; any other "%" stays as it is.
std::u16string WithOverlayKeyName(std::u16string_view text, std::u16string_view keyName);

}  // namespace quadrelle
