#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "registration/browser_families.h"
#include "registration/global_variable.h"

namespace quadrelle {

// What a browser window is recorded with when a whole-browser registration placed it.
inline const std::u16string kWholeBrowserUrlText = u"[nothing]";


// The part of an address field's text, or of a registered URL, that is compared for a browser
// with an address field: without a leading "https://" or "http://" (in any letter case, as
// schemes are) and without one trailing "/".
std::u16string_view AddressForMatching(std::u16string_view text);

// Whether the registered URL claims a page by its address: for Internet Explorer the URL occurs
// in the full address (case-sensitive); for the other browsers the same test on both texts
// without what an address field may hide. A URL that is nothing but a scheme and a "/" names
// no page there and claims nothing.
bool UrlClaimsAddress(BrowserFamily family, std::u16string_view url, std::u16string_view address);

// The registration that claims a browser window, with the text the placement scan records.
struct BrowserClaim {
  int monitor = -1;
  int area = -1;
  int pattern = -1;
  std::u16string recordedText;  // the claiming URL, or "[nothing]"
};

// The claim for a window of the browser `appName` showing `address`: the longest specifyUrl URL
// that claims the address, its length taken as compared (the first in list order among equally
// long ones); else the
// whole-browser registration: for Internet Explorer the "IEXPLORE" record, else the first URL
// record without specifyUrl; for the other browsers the application registration of their own
// name ("CHROME"); else none.
std::optional<BrowserClaim> ClaimBrowserWindow(const CGlobalVariable& registrations, std::u16string_view appName,
                                               std::u16string_view address);

}  // namespace quadrelle
