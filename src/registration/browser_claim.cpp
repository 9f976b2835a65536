#include "registration/browser_claim.h"

namespace quadrelle {

std::optional<BrowserClaim> ClaimBrowserAddress(const CGlobalVariable& registrations, std::u16string_view address) {
  const CGlobalVariable::RegUrlList* longest = nullptr;
  for (const auto& record : registrations.RegisteredUrls) {
    if (!record.specifyUrl || address.find(record.url) == std::u16string_view::npos) continue;
    if (longest == nullptr || record.url.size() > longest->url.size()) longest = &record;
  }
  if (longest != nullptr) return BrowserClaim{longest->monitor, longest->area, longest->pattern, longest->url};

  if (const auto* browser = registrations.WholeBrowser()) {
    return BrowserClaim{browser->monitor, browser->area, browser->pattern, kWholeBrowserUrlText};
  }
  for (const auto& record : registrations.RegisteredUrls) {
    if (!record.specifyUrl) return BrowserClaim{record.monitor, record.area, record.pattern, kWholeBrowserUrlText};
  }
  return std::nullopt;
}

}  // namespace quadrelle
