// Which element of a browser window's accessibility tree is its address field, from what UI
// Automation (class, id) or Active Accessibility (role and place only) tell about the elements.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "placement/browser_address_field.h"
#include "platform/text.h"
#include "registration/browser_families.h"

namespace quadrelle {
namespace {

using Role = AccessibleElement::Role;

AccessibleElement Element(Role role, bool inToolBar, bool inDocument, std::u16string className = u"",
                          std::u16string automationId = u"", std::u16string name = u"") {
  AccessibleElement e;
  e.role = role;
  e.name = std::move(name);
  e.insideToolBar = inToolBar;
  e.insideDocument = inDocument;
  e.className = std::move(className);
  e.automationId = std::move(automationId);
  return e;
}

struct FieldCase {
  const char* what;
  BrowserFamily family;
  std::vector<AccessibleElement> elements;  // in the order the search visits them
  std::optional<std::size_t> expected;
};

TEST(ChooseAddressField, FindsTheFieldAsEachBrowserExposesIt) {
  const AccessibleElement webPageField = Element(Role::Edit, false, true);
  const AccessibleElement findBarField = Element(Role::Edit, false, false, u"Textfield");
  const AccessibleElement toolBar = Element(Role::ToolBar, false, false);
  const std::vector<FieldCase> cases = {
      {"chromium by its class, after other text fields", BrowserFamily::Chromium,
       {toolBar, findBarField, Element(Role::Edit, true, false, u"Textfield"),
        Element(Role::Edit, true, false, u"OmniboxViewViews")},
       3},
      {"chromium through active accessibility: the first text field of a toolbar", BrowserFamily::Chromium,
       {webPageField, findBarField, Element(Role::Edit, true, false), Element(Role::Edit, true, false)},
       2},
      {"firefox by its id, after the search box", BrowserFamily::Firefox,
       {Element(Role::ComboBox, true, false, u"", u"searchbar"),
        Element(Role::ComboBox, true, false, u"", u"urlbar-input")},
       1},
      {"firefox through active accessibility: an editable combo box in the toolbar", BrowserFamily::Firefox,
       {toolBar, Element(Role::ComboBox, true, false)},
       1},
      {"vivaldi's field is web content", BrowserFamily::Vivaldi,
       {Element(Role::Edit, false, true, u"", u"urlFieldInput")},
       0},
      {"vivaldi through active accessibility: a toolbar inside its document", BrowserFamily::Vivaldi,
       {Element(Role::Edit, true, true)},
       0},
      {"chromium never takes a toolbar field of a web page", BrowserFamily::Chromium,
       {Element(Role::Edit, true, true)},
       std::nullopt},
      {"the class alone does not make a field of another role", BrowserFamily::Chromium,
       {Element(Role::Other, true, false, u"OmniboxViewViews")},
       std::nullopt},
      {"text fields outside any toolbar are not the address", BrowserFamily::Firefox,
       {findBarField, webPageField},
       std::nullopt},
      {"opera outside a toolbar, by its English name, before a toolbar's search box", BrowserFamily::Chromium,
       {Element(Role::Edit, true, false, u"", u"", u"Search"),
        Element(Role::Edit, false, false, u"", u"", u"Address field")},
       1},
      {"firefox's name follows its search engine", BrowserFamily::Firefox,
       {findBarField, Element(Role::ComboBox, false, false, u"", u"", u"Search with DuckDuckGo or enter address")},
       1},
      {"the class beats the name", BrowserFamily::Chromium,
       {Element(Role::Edit, false, false, u"", u"", u"Address and search bar"),
        Element(Role::Edit, true, false, u"OmniboxViewViews")},
       1},
      {"a web page's field named like the address field is not it", BrowserFamily::Chromium,
       {Element(Role::Edit, false, true, u"", u"", u"Address field")},
       std::nullopt},
      {"a name of another role is not a field", BrowserFamily::Firefox,
       {Element(Role::Other, false, false, u"", u"", u"Search or enter address")},
       std::nullopt},
      {"nothing visited", BrowserFamily::Chromium, {}, std::nullopt},
  };
  for (const FieldCase& c : cases) EXPECT_EQ(ChooseAddressField(c.family, c.elements), c.expected) << c.what;
}

TEST(SearchAccessibleChildren, LeavesWebPagesAndTabStripsOutExceptVivaldisOwnToolbar) {
  const AccessibleElement document = Element(Role::Document, false, false);
  EXPECT_FALSE(SearchAccessibleChildren(BrowserFamily::Chromium, document));
  EXPECT_FALSE(SearchAccessibleChildren(BrowserFamily::Firefox, document));
  EXPECT_TRUE(SearchAccessibleChildren(BrowserFamily::Vivaldi, document));
  EXPECT_TRUE(SearchAccessibleChildren(BrowserFamily::Chromium, Element(Role::ToolBar, false, false)));
  EXPECT_TRUE(SearchAccessibleChildren(BrowserFamily::Firefox, Element(Role::Other, true, false)));
  for (const BrowserFamily family : {BrowserFamily::Chromium, BrowserFamily::Vivaldi, BrowserFamily::Firefox}) {
    EXPECT_FALSE(SearchAccessibleChildren(family, Element(Role::TabList, false, false)));
  }
}

// Each browser as its row in kBrowserFamilies makes it: found by its application name, its
// address read from the page or from its field, the field known by its class or id, and web
// pages searched for it or not. A new browser is one row there and one row here.
struct BrowserRowCase {
  const char16_t* appName;
  BrowserFamily family;
  bool fullUrlFromPage;
  AccessibleElement knownField;  // none for a browser read from its page
  bool searchesDocuments;
};

TEST(BrowserFamilies, EachBrowserIsKnownAsItsRowSays) {
  const AccessibleElement noField;
  const AccessibleElement omnibox = Element(Role::Edit, true, false, u"OmniboxViewViews");
  const std::vector<BrowserRowCase> cases = {
      {u"IEXPLORE", BrowserFamily::InternetExplorer, true, noField, false},
      {u"MSEDGE", BrowserFamily::Chromium, false, omnibox, false},
      {u"CHROME", BrowserFamily::Chromium, false, omnibox, false},
      {u"BRAVE", BrowserFamily::Chromium, false, omnibox, false},
      {u"OPERA", BrowserFamily::Chromium, false, omnibox, false},
      {u"VIVALDI", BrowserFamily::Vivaldi, false, Element(Role::Edit, false, true, u"", u"urlFieldInput"), true},
      {u"FIREFOX", BrowserFamily::Firefox, false, Element(Role::ComboBox, true, false, u"", u"urlbar-input"), false},
  };
  const AccessibleElement document = Element(Role::Document, false, false);
  const AccessibleElement plainEdit = Element(Role::Edit, true, false, u"Textfield", u"searchbar");
  for (const BrowserRowCase& c : cases) {
    const std::string name = Utf16ToUtf8(c.appName);
    ASSERT_EQ(BrowserFamilyOfApp(c.appName), c.family) << name;
    EXPECT_EQ(ReadsFullUrlFromPage(c.family), c.fullUrlFromPage) << name;
    EXPECT_EQ(IsKnownAddressField(c.family, c.knownField), !c.fullUrlFromPage) << name;
    EXPECT_FALSE(IsKnownAddressField(c.family, plainEdit)) << name;
    EXPECT_EQ(SearchAccessibleChildren(c.family, document), c.searchesDocuments) << name;
  }
  EXPECT_EQ(BrowserFamilyRowOf(BrowserFamily::None), nullptr);
  EXPECT_FALSE(ReadsFullUrlFromPage(BrowserFamily::None));
  EXPECT_FALSE(IsKnownAddressField(BrowserFamily::None, omnibox));
}

}  // namespace
}  // namespace quadrelle
