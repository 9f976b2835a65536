#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "placement/window_rota.h"
#include "platform/window_id.h"
#include "registration/fitted_browser.h"

namespace quadrelle {

// What the placement scan keeps about browser windows: which known windows are browsers, and
// the ones it fitted into an area with the URL of the claim that placed them, in the order they
// were fitted. Every change takes constant time, so that fitting and closing many browser
// windows stays linear.
class BrowserRecords {
 public:
  BrowserRecords() = default;
  // The index points into the list: a copy would point into the original.
  BrowserRecords(const BrowserRecords&) = delete;
  BrowserRecords& operator=(const BrowserRecords&) = delete;
  BrowserRecords(BrowserRecords&&) = default;
  BrowserRecords& operator=(BrowserRecords&&) = default;

  void AddBrowser(WindowId window) { browsers_.Add(window); }
  bool AnyBrowser() const { return !browsers_.Empty(); }
  std::vector<WindowId> Browsers() const { return browsers_.Windows(); }
  // The next `count` browser windows in turn (WindowRota::Turn).
  template <typename Visit>
  void TurnBrowsers(std::size_t count, Visit visit) {
    browsers_.Turn(count, visit);
  }

  // The URL with which the window was fitted; false when it was not.
  bool LookupFitted(WindowId window, std::u16string& url) const;
  bool IsFitted(WindowId window) const { return index_.count(window) != 0; }
  bool AnyFitted() const { return !fitted_.empty(); }
  void Fit(WindowId window, const std::u16string& url);
  void Unfit(WindowId window);
  // The window is no browser window known to the scan any more.
  void Forget(WindowId window) {
    browsers_.Remove(window);
    Unfit(window);
  }
  std::vector<FittedIE> Fitted() const { return {fitted_.begin(), fitted_.end()}; }

 private:
  WindowRota browsers_;
  std::list<FittedIE> fitted_;
  std::unordered_map<WindowId, std::list<FittedIE>::iterator> index_;
};

}  // namespace quadrelle
