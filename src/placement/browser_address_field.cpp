#include "placement/browser_address_field.h"

#include <array>
#include <string_view>

namespace quadrelle {

namespace {

using Role = AccessibleElement::Role;

constexpr std::array<std::u16string_view, 2> kEnglishFieldNames = {u"Address and search bar", u"Address field"};
// Firefox names its field after the search engine: "Search with Google or enter address".
constexpr std::u16string_view kEnglishFirefoxFieldEnd = u"or enter address";

bool SearchesDocuments(BrowserFamily family) {
  const BrowserFamilyRow* row = BrowserFamilyRowOf(family);
  return row != nullptr && row->searchesDocuments;
}

}  // namespace

bool IsTextEntry(const AccessibleElement& element) {
  return element.role == Role::Edit || element.role == Role::ComboBox;
}

bool IsEnglishAddressFieldName(std::u16string_view name) {
  for (const std::u16string_view known : kEnglishFieldNames) {
    if (name == known) return true;
  }
  return name.size() >= kEnglishFirefoxFieldEnd.size() &&
         name.substr(name.size() - kEnglishFirefoxFieldEnd.size()) == kEnglishFirefoxFieldEnd;
}

bool SearchAccessibleChildren(BrowserFamily family, const AccessibleElement& element) {
  if (element.role == Role::TabList) return false;
  return element.role != Role::Document || SearchesDocuments(family);
}

bool IsKnownAddressField(BrowserFamily family, const AccessibleElement& element) {
  const BrowserFamilyRow* row = BrowserFamilyRowOf(family);
  if (row == nullptr || !IsTextEntry(element)) return false;
  switch (row->fieldKey) {
    case AddressFieldKey::ClassName: return element.className == row->fieldValue;
    case AddressFieldKey::AutomationId: return element.automationId == row->fieldValue;
    case AddressFieldKey::None: return false;
  }
  return false;
}

std::optional<std::size_t> ChooseAddressField(BrowserFamily family, const std::vector<AccessibleElement>& elements) {
  std::optional<std::size_t> named;
  std::optional<std::size_t> inToolBar;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const AccessibleElement& e = elements[i];
    if (IsKnownAddressField(family, e)) return i;
    const bool outsidePages = !e.insideDocument || SearchesDocuments(family);
    if (!IsTextEntry(e) || !outsidePages) continue;
    if (!named && IsEnglishAddressFieldName(e.name)) named = i;
    if (!inToolBar && e.insideToolBar) inToolBar = i;
  }
  return named ? named : inToolBar;
}

}  // namespace quadrelle
