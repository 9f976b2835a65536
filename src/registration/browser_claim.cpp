#include "registration/browser_claim.h"

#include <array>

#include "registration/registration_index.h"

namespace quadrelle {

namespace {

constexpr std::array<std::u16string_view, 2> kHiddenSchemes = {u"https://", u"http://"};

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool StartsWithIgnoringAsciiCase(std::u16string_view text, std::u16string_view lowerPrefix) {
  if (text.size() < lowerPrefix.size()) return false;
  for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
    if (AsciiLower(text[i]) != lowerPrefix[i]) return false;
  }
  return true;
}

}  // namespace

std::u16string_view AddressForMatching(std::u16string_view text) {
  for (const std::u16string_view scheme : kHiddenSchemes) {
    if (StartsWithIgnoringAsciiCase(text, scheme)) {
      text.remove_prefix(scheme.size());
      break;
    }
  }
  if (!text.empty() && text.back() == u'/') text.remove_suffix(1);
  return text;
}

bool UrlClaimsAddress(BrowserFamily family, std::u16string_view url, std::u16string_view address) {
  if (ReadsFullUrlFromPage(family)) return address.find(url) != std::u16string_view::npos;
  const std::u16string_view page = AddressForMatching(url);
  return !page.empty() && AddressForMatching(address).find(page) != std::u16string_view::npos;
}

std::optional<BrowserClaim> ClaimBrowserWindow(const CGlobalVariable& registrations, std::u16string_view appName,
                                               std::u16string_view address) {
  RegistrationIndex index;
  index.Rebuild(registrations);
  return index.ClaimBrowserWindow(appName, address);
}

}  // namespace quadrelle
