#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quadrelle {

// The texts a grid window keeps per layout area for registration mode: the names of the software
// registered there, the registered browser addresses and the summary drawn into the area.
struct AreaTexts {
  static constexpr std::size_t kMaxAreas = 16;
  static constexpr std::size_t kNamesPerArea = 5;
  static constexpr std::size_t kUrlsPerArea = 10;

  std::array<std::array<std::u16string, kNamesPerArea>, kMaxAreas> names;
  std::array<std::array<std::u16string, kUrlsPerArea>, kMaxAreas> urls;
  std::array<std::u16string, kMaxAreas> summaries;
};

// The browser's application name, which its address registrations are listed under.
constexpr std::u16string_view kBrowserAppName = u"IEXPLORE";

namespace area_texts_detail {

template <std::size_t N>
void PutInNextSlot(std::array<std::u16string, N>& slots, std::u16string_view text) {
  for (std::u16string& slot : slots) {
    if (slot.empty()) {
      slot = std::u16string(text);
      return;
    }
  }
  // Full: the registration dialogs keep areas within the limits; a hand-edited configuration
  // that exceeds them still shows the names in the summary.
}

}  // namespace area_texts_detail

// Builds the texts of the first `areaCount` areas of a window showing pattern `patternNumber` on
// monitor `displayNumber`, from the registered applications and browser addresses in list order
// (records with `name` or `url`, and `monitor`, `pattern`, `area`). Registrations of other
// patterns or of areas the layout does not have are left out; an area without any gets
// `unregisteredText` as its summary and first name.
template <typename AppList, typename UrlList>
AreaTexts BuildAreaTexts(const AppList& apps, const UrlList& urls, int displayNumber, int patternNumber,
                         int areaCount, std::u16string_view unregisteredText) {
  using area_texts_detail::PutInNextSlot;
  AreaTexts texts;
  const int count = areaCount < 0 ? 0 : areaCount > int{AreaTexts::kMaxAreas} ? int{AreaTexts::kMaxAreas} : areaCount;
  const auto shown = [&](const auto& record) {
    return record.monitor == displayNumber && record.pattern == patternNumber && record.area >= 0 &&
           record.area < count;
  };
  std::array<bool, AreaTexts::kMaxAreas> hasBrowserEntry{};
  std::array<bool, AreaTexts::kMaxAreas> hasName{};

  for (const auto& app : apps) {
    if (!shown(app)) continue;
    const auto area = static_cast<std::size_t>(app.area);
    texts.summaries[area] += app.name;
    texts.summaries[area] += u'\n';
    PutInNextSlot(texts.names[area], app.name);
    hasName[area] = true;
    if (app.name == kBrowserAppName) hasBrowserEntry[area] = true;
  }
  for (const auto& url : urls) {
    if (!shown(url)) continue;
    const auto area = static_cast<std::size_t>(url.area);
    if (!hasBrowserEntry[area]) {
      texts.summaries[area] += kBrowserAppName;
      texts.summaries[area] += u'\n';
      PutInNextSlot(texts.names[area], kBrowserAppName);
      hasName[area] = true;
      hasBrowserEntry[area] = true;
    }
    PutInNextSlot(texts.urls[area], url.url);
  }
  for (std::size_t area = 0; area < static_cast<std::size_t>(count); ++area) {
    if (hasName[area]) continue;
    texts.summaries[area] = std::u16string(unregisteredText);
    texts.names[area][0] = std::u16string(unregisteredText);
  }
  return texts;
}

}  // namespace quadrelle
