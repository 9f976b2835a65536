#include "settings/monitor_set.h"

#include <algorithm>

namespace quadrelle {

std::string MonitorSetText(std::vector<std::string> identities) {
  if (identities.empty() || identities.size() > static_cast<size_t>(kMaxMonitorSlots)) return {};
  std::sort(identities.begin(), identities.end());
  std::string text;
  for (const std::string& identity : identities) {
    if (identity.empty()) return {};
    if (!text.empty()) text += '+';
    text += identity;
  }
  return text;
}

bool IsWellFormedMonitorSet(std::string_view text) {
  if (text.empty() || text.size() > kMaxMonitorSetLength) return false;
  std::vector<std::string> identities;
  for (size_t start = 0;;) {
    const size_t plus = text.find('+', start);
    const std::string_view identity = text.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
    if (!IsWellFormedIdentity(identity)) return false;
    identities.emplace_back(identity);
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  return identities.size() <= static_cast<size_t>(kMaxMonitorSlots) &&
         std::adjacent_find(identities.begin(), identities.end(),
                            [](const std::string& a, const std::string& b) { return a >= b; }) == identities.end();
}

}  // namespace quadrelle
