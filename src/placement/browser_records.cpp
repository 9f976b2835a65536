#include "placement/browser_records.h"

#include <iterator>

namespace quadrelle {

bool BrowserRecords::LookupFitted(WindowId window, std::u16string& url) const {
  const auto found = index_.find(window);
  if (found == index_.end()) return false;
  url = found->second->url;
  return true;
}

void BrowserRecords::Fit(WindowId window, const std::u16string& url) {
  const auto found = index_.find(window);
  if (found != index_.end()) {
    found->second->url = url;  // keeps its place in the order
    return;
  }
  fitted_.push_back(FittedIE{window, url});
  index_.emplace(window, std::prev(fitted_.end()));
}

void BrowserRecords::Unfit(WindowId window) {
  const auto found = index_.find(window);
  if (found == index_.end()) return;
  fitted_.erase(found->second);
  index_.erase(found);
}

}  // namespace quadrelle
