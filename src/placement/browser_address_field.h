#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registration/browser_claim.h"

namespace quadrelle {

// What the accessibility tree of a browser window tells about one of its elements, as far as
// finding the address field goes. UI Automation gives all of it; Active Accessibility only the
// role and the name (its class and id stay empty). Names are read of text fields only.
struct AccessibleElement {
  enum class Role { Other, Edit, ComboBox, Document, ToolBar, TabList };
  Role role = Role::Other;
  std::u16string name;          // as the user interface shows it: translated
  std::u16string className;     // UI Automation's class name: the toolkit's class of the control
  std::u16string automationId;  // UI Automation's id: the id of a control made of web content
  bool insideToolBar = false;
  bool insideDocument = false;
};

// How far the search for an address field goes through a browser window's tree: elements are
// visited breadth first, at most this many and this deep.
constexpr std::size_t kMaxAccessibleElementsVisited = 400;
constexpr int kMaxAccessibleDepth = 14;

// Whether the search looks at the element's children. Web pages (documents) are not searched,
// except in the families whose row says so (Vivaldi, whose toolbar is itself a document); nor
// are tab strips, which hold no address field and, with many tabs open, most of a window's
// elements.
bool SearchAccessibleChildren(BrowserFamily family, const AccessibleElement& element);

// Whether the element is an editable text or combo box with the class or id that the family's
// row gives its address field.
bool IsKnownAddressField(BrowserFamily family, const AccessibleElement& element);

// Whether the name is one the browsers give their address field in English ("Address and
// search bar", "Address field", "Search … or enter address"); other languages have their own.
bool IsEnglishAddressFieldName(std::u16string_view name);

// Whether the element is an editable text or combo box. Only these are read for their name.
bool IsTextEntry(const AccessibleElement& element);

// The address field among the elements visited, in the order visited: the first known one; else
// the first editable text or combo box outside web pages (also inside where the family's
// search goes into them) with an
// English name of an address field; else the first one inside a toolbar; none when there is
// none of these.
std::optional<std::size_t> ChooseAddressField(BrowserFamily family, const std::vector<AccessibleElement>& elements);

}  // namespace quadrelle
