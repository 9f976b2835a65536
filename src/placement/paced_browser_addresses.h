#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "placement/browser_address_query.h"
#include "placement/browser_address_source.h"

namespace quadrelle {

// Browser addresses for the placement scan, which asks five times a second. A browser that let
// a request time out is not asked again for a while: a hung browser costs the user interface
// one time-out every few seconds instead of one at every scan.
class PacedBrowserAddresses final : public BrowserAddressSource {
 public:
  static constexpr std::uint64_t kQuietMilliseconds = 5000;

  PacedBrowserAddresses(BrowserAddressQuery& query, MillisecondClock& clock) : query_(query), clock_(clock) {}

  std::optional<std::u16string> BrowserUrlOfWindow(WindowId window) override;

 private:
  BrowserAddressQuery& query_;
  MillisecondClock& clock_;
  // Windows that did not answer, with the time until which they are left alone.
  std::vector<std::pair<WindowId, std::uint64_t>> quietUntil_;
};

}  // namespace quadrelle
