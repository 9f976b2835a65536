#include "grid/area_texts.h"

#include <cstddef>

namespace quadrelle {

namespace {

template <std::size_t N>
void PutInNextSlot(std::array<std::u16string, N>& slots, std::u16string_view text) {
  for (std::u16string& slot : slots) {
    if (slot.empty()) {
      slot = std::u16string(text);
      return;
    }
  }
  // Full: the registration dialogs keep areas within the limits; a hand-edited configuration
  // that exceeds them still shows every name in the summary.
}

}  // namespace

AreaTexts BuildAreaTexts(const CGlobalVariable& registrations, int displayNumber, int patternNumber, int areaCount,
                         std::u16string_view unregisteredText) {
  AreaTexts texts;
  const int count = areaCount < 0 ? 0 : areaCount > kMaxAreaCount ? kMaxAreaCount : areaCount;
  const auto shown = [&](const auto& record) {
    return record.monitor == displayNumber && record.pattern == patternNumber && record.area >= 0 &&
           record.area < count;
  };
  std::array<bool, kMaxAreaCount> hasBrowserEntry{};
  std::array<bool, kMaxAreaCount> hasName{};

  for (const CGlobalVariable::RegAppList& app : registrations.RegisteredApps) {
    if (!shown(app)) continue;
    const auto area = static_cast<std::size_t>(app.area);
    texts.summaries[area] += app.name;
    texts.summaries[area] += u'\n';
    PutInNextSlot(texts.names[area], app.name);
    hasName[area] = true;
    if (app.name == kBrowserAppName) hasBrowserEntry[area] = true;
  }
  for (const CGlobalVariable::RegUrlList& url : registrations.RegisteredUrls) {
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
