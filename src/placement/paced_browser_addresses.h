#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "placement/browser_address_query.h"
#include "placement/browser_address_source.h"

namespace quadrelle {

// Browser addresses for the placement scan, which asks five times a second, each request
// holding up the user-interface thread. A browser that let a request time out is not asked
// again for a while, so a hung browser costs one time-out every few seconds instead of one at
// every scan; a browser that answers slowly is left alone in proportion, so asking it takes at
// most a fifth of the thread's time. While a browser is left alone its address is unknown.
class PacedBrowserAddresses final : public BrowserAddressSource {
 public:
  static constexpr std::uint64_t kQuietAfterNoAnswerMilliseconds = 5000;
  // Quiet milliseconds per millisecond an answer took. Quick answers (up to about 50 ms) are
  // over before the next scan, so such a browser is asked at every scan.
  static constexpr std::uint64_t kQuietPerAnswerMillisecond = 4;

  PacedBrowserAddresses(BrowserAddressQuery& query, MillisecondClock& clock) : query_(query), clock_(clock) {}

  std::optional<std::u16string> BrowserUrlOfWindow(WindowId window) override;

 private:
  BrowserAddressQuery& query_;
  MillisecondClock& clock_;
  // Windows that did not answer, with the time until which they are left alone.
  std::vector<std::pair<WindowId, std::uint64_t>> quietUntil_;
};

}  // namespace quadrelle
