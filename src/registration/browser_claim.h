#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "registration/global_variable.h"

namespace quadrelle {

// What a browser window is recorded with when a whole-browser registration placed it.
inline const std::u16string kWholeBrowserUrlText = u"[nothing]";

// The registration that claims a browser window, with the text the placement scan records.
struct BrowserClaim {
  int monitor = -1;
  int area = -1;
  int pattern = -1;
  std::u16string recordedText;  // the claiming URL, or "[nothing]"
};

// The claim for a browser showing `address`: the longest specifyUrl URL contained in the
// address (case-sensitive; the first in list order among equally long ones); else the
// whole-browser registration; else the first URL record without specifyUrl; else none.
std::optional<BrowserClaim> ClaimBrowserAddress(const CGlobalVariable& registrations, std::u16string_view address);

}  // namespace quadrelle
