#pragma once

#include <array>
#include <string_view>

namespace quadrelle {

// The browsers whose windows are claimed by the address of their page. Each family is one row
// of kBrowserFamilies: adding a browser is adding its application name to a row (or a row).
enum class BrowserFamily {
  None,              // not a browser: an ordinary application
  InternetExplorer,  // "IEXPLORE"
  Chromium,          // "MSEDGE", "CHROME", "BRAVE", "OPERA": a native toolbar
  Vivaldi,           // "VIVALDI": Chromium with a toolbar made of web content
  Firefox,           // "FIREFOX"
};

// What a family's address field is known by in the window's accessibility tree.
enum class AddressFieldKey {
  None,          // no field: the address is read from the page itself
  ClassName,     // UI Automation's class name (a control of the browser's own toolkit)
  AutomationId,  // UI Automation's id (a control made of web content)
};

struct BrowserFamilyRow {
  BrowserFamily family;
  // The application names, after the shell's rules (upper case, no extension); unused slots
  // stay empty.
  std::array<std::u16string_view, 4> appNames;
  // True: the address is the page's full URL, asked of the document pane, and matched as it is
  // (Internet Explorer, whose whole-browser claim also comes from URL records without an
  // address). False: the address is what the address field shows, which may hide the scheme and
  // a trailing "/".
  bool fullUrlFromPage;
  AddressFieldKey fieldKey;
  std::u16string_view fieldValue;
  // The search for the address field goes into web pages (documents): the toolbar itself is one.
  bool searchesDocuments;
};

inline constexpr std::array<BrowserFamilyRow, 4> kBrowserFamilies = {{
    {BrowserFamily::InternetExplorer, {u"IEXPLORE"}, true, AddressFieldKey::None, u"", false},
    {BrowserFamily::Chromium, {u"MSEDGE", u"CHROME", u"BRAVE", u"OPERA"}, false, AddressFieldKey::ClassName,
     u"OmniboxViewViews", false},
    {BrowserFamily::Vivaldi, {u"VIVALDI"}, false, AddressFieldKey::AutomationId, u"urlFieldInput", true},
    {BrowserFamily::Firefox, {u"FIREFOX"}, false, AddressFieldKey::AutomationId, u"urlbar-input", false},
}};

// The row of a family; null for BrowserFamily::None.
constexpr const BrowserFamilyRow* BrowserFamilyRowOf(BrowserFamily family) {
  for (const BrowserFamilyRow& row : kBrowserFamilies) {
    if (row.family == family) return &row;
  }
  return nullptr;
}

// The family of an application name; None for an ordinary application.
constexpr BrowserFamily BrowserFamilyOfApp(std::u16string_view appName) {
  if (appName.empty()) return BrowserFamily::None;
  for (const BrowserFamilyRow& row : kBrowserFamilies) {
    for (const std::u16string_view name : row.appNames) {
      if (name == appName) return row.family;
    }
  }
  return BrowserFamily::None;
}

// The address is the page's full URL, matched as it is (see BrowserFamilyRow::fullUrlFromPage).
constexpr bool ReadsFullUrlFromPage(BrowserFamily family) {
  const BrowserFamilyRow* row = BrowserFamilyRowOf(family);
  return row != nullptr && row->fullUrlFromPage;
}

}  // namespace quadrelle
