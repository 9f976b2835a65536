#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "registration/browser_claim.h"
#include "registration/global_variable.h"

namespace quadrelle {

// The registrations looked up instead of walked: applications by name, and the URL records that
// claim by address by the text that is matched, so that finding a window's registration costs
// the same with ten registrations and with twenty thousand. It holds copies, not pointers into
// the lists, so that an index built before the lists changed gives old answers, never a
// dangling one; it is built anew whenever they change.
class RegistrationIndex {
 public:
  void Rebuild(const CGlobalVariable& registrations);

  // The first application record of that name, as CGlobalVariable::FindApp finds it.
  const CGlobalVariable::RegAppList* FindApp(const std::u16string& name) const;
  // Some URL record claims by address: only then does a browser's page make a difference.
  bool AnyUrlClaimsByAddress() const { return !fullUrls_.records.empty(); }
  // The same claim as ClaimBrowserWindow over the indexed lists.
  std::optional<BrowserClaim> ClaimBrowserWindow(std::u16string_view appName, std::u16string_view address) const;

 private:
  struct UrlRecord {
    std::size_t position = 0;  // in the list of URL records: the first of equally long claims wins
    BrowserClaim claim;
  };
  // The URL records that claim by address, keyed by the text that must occur in the address:
  // the URL itself where the full URL is read from the page, the URL without what an address
  // field hides for the other browsers. Found by hashing every piece of the address as long as some key.
  struct UrlTexts {
    std::vector<UrlRecord> records;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> byHash;  // into records
    std::vector<std::size_t> lengths;  // of the keys, longest first, each once
    std::vector<std::u16string> keys;  // of records, in the same order
    void Add(std::u16string key, UrlRecord record);
    void FinishAdding();
    const UrlRecord* LongestIn(std::u16string_view text) const;
  };
  static std::uint64_t Hash(std::u16string_view text);

  std::unordered_map<std::u16string, CGlobalVariable::RegAppList> apps_;
  UrlTexts fullUrls_;
  UrlTexts fieldUrls_;
  std::optional<BrowserClaim> firstWholeBrowserUrl_;  // the first URL record without specifyUrl
};

}  // namespace quadrelle
