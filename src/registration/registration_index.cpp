#include "registration/registration_index.h"

#include <algorithm>

namespace quadrelle {

namespace {

constexpr std::uint64_t kHashBase = 1000003;

BrowserClaim ClaimOf(const CGlobalVariable::RegUrlList& record, std::u16string recordedText) {
  return BrowserClaim{record.monitor, record.area, record.pattern, std::move(recordedText)};
}

}  // namespace

std::uint64_t RegistrationIndex::Hash(std::u16string_view text) {
  std::uint64_t hash = 0;
  for (const char16_t c : text) hash = hash * kHashBase + c;
  return hash;
}

void RegistrationIndex::Rebuild(const CGlobalVariable& registrations) {
  *this = RegistrationIndex();
  for (const auto& record : registrations.RegisteredApps) apps_.emplace(record.name, record);  // the first wins
  for (std::size_t i = 0; i < registrations.RegisteredUrls.size(); ++i) {
    const auto& record = registrations.RegisteredUrls[i];
    if (!record.specifyUrl) {
      if (!firstWholeBrowserUrl_) firstWholeBrowserUrl_ = ClaimOf(record, kWholeBrowserUrlText);
      continue;
    }
    fullUrls_.Add(record.url, UrlRecord{i, ClaimOf(record, record.url)});
    // A URL that is nothing but a scheme and a "/" names no page in an address field.
    const std::u16string_view page = AddressForMatching(record.url);
    if (!page.empty()) fieldUrls_.Add(std::u16string(page), UrlRecord{i, ClaimOf(record, record.url)});
  }
  fullUrls_.FinishAdding();
  fieldUrls_.FinishAdding();
}

const CGlobalVariable::RegAppList* RegistrationIndex::FindApp(const std::u16string& name) const {
  const auto found = apps_.find(name);
  return found == apps_.end() ? nullptr : &found->second;
}

void RegistrationIndex::UrlTexts::Add(std::u16string key, UrlRecord record) {
  byHash[Hash(key)].push_back(records.size());
  lengths.push_back(key.size());
  keys.push_back(std::move(key));
  records.push_back(std::move(record));
}

void RegistrationIndex::UrlTexts::FinishAdding() {
  std::sort(lengths.begin(), lengths.end(), std::greater<>());
  lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
}

const RegistrationIndex::UrlRecord* RegistrationIndex::UrlTexts::LongestIn(std::u16string_view text) const {
  // Each key length once: a rolling hash over every piece of the text that long, so that the
  // cost depends on the text and on how many lengths there are, not on how many records.
  for (const std::size_t length : lengths) {
    if (length > text.size()) continue;
    std::uint64_t power = 1;  // kHashBase to the length - 1
    for (std::size_t i = 1; i < length; ++i) power *= kHashBase;
    const UrlRecord* first = nullptr;
    std::uint64_t hash = Hash(text.substr(0, length));
    for (std::size_t start = 0;; ++start) {
      const auto candidates = byHash.find(hash);
      if (candidates != byHash.end()) {
        for (const std::size_t index : candidates->second) {
          const UrlRecord& record = records[index];
          if ((first == nullptr || record.position < first->position) && keys[index] == text.substr(start, length)) {
            first = &record;
          }
        }
      }
      if (start + length >= text.size()) break;
      if (length == 0) break;
      hash = (hash - text[start] * power) * kHashBase + text[start + length];
    }
    if (first != nullptr) return first;
  }
  return nullptr;
}

std::optional<BrowserClaim> RegistrationIndex::ClaimBrowserWindow(std::u16string_view appName,
                                                                  std::u16string_view address) const {
  const BrowserFamily family = BrowserFamilyOfApp(appName);
  const bool fullUrl = ReadsFullUrlFromPage(family);
  const UrlRecord* longest =
      fullUrl ? fullUrls_.LongestIn(address) : fieldUrls_.LongestIn(AddressForMatching(address));
  if (longest != nullptr) return longest->claim;

  if (!fullUrl) {
    const CGlobalVariable::RegAppList* own = FindApp(std::u16string(appName));
    if (own == nullptr) return std::nullopt;
    return BrowserClaim{own->monitor, own->area, own->pattern, kWholeBrowserUrlText};
  }
  if (const auto* browser = FindApp(kBrowserAppName)) {
    return BrowserClaim{browser->monitor, browser->area, browser->pattern, kWholeBrowserUrlText};
  }
  return firstWholeBrowserUrl_;
}

}  // namespace quadrelle
