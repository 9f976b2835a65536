#include "placement/paced_browser_addresses.h"

#include <algorithm>

namespace quadrelle {

std::optional<std::u16string> PacedBrowserAddresses::BrowserUrlOfWindow(WindowId window) {
  const std::uint64_t now = clock_.NowMilliseconds();
  // Quiet times that are over are dropped, so closed windows leave nothing behind.
  quietUntil_.erase(std::remove_if(quietUntil_.begin(), quietUntil_.end(),
                                   [now](const std::pair<WindowId, std::uint64_t>& q) { return q.second <= now; }),
                    quietUntil_.end());
  const bool quiet = std::any_of(quietUntil_.begin(), quietUntil_.end(),
                                 [window](const std::pair<WindowId, std::uint64_t>& q) { return q.first == window; });
  if (quiet) return std::nullopt;

  BrowserAnswer answer = query_.QueryBrowserAddress(window);
  const std::uint64_t answeredAt = clock_.NowMilliseconds();
  if (!answer.answered) {
    quietUntil_.emplace_back(window, answeredAt + kQuietAfterNoAnswerMilliseconds);
    return std::nullopt;
  }
  const std::uint64_t took = answeredAt > now ? answeredAt - now : 0;
  if (took > 0) quietUntil_.emplace_back(window, answeredAt + took * kQuietPerAnswerMillisecond);
  return std::move(answer.address);
}

}  // namespace quadrelle
