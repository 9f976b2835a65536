#include "model/monitor_slots.h"

#include <algorithm>
#include <utility>

#include "monitors/monitor_enumeration.h"
#include "platform/text.h"

namespace quadrelle {

std::u16string MonitorComboText(std::u16string_view monitorWord, int displayNumber) {
  std::u16string text(monitorWord);
  text += DecimalText(displayNumber);
  return text;
}

namespace {

std::u16string ShownName(std::u16string_view name) {
  std::u16string shown(name.substr(0, std::min(name.find(u'\0'), kMaxShownMonitorNameLength)));
  for (char16_t& c : shown) {
    if (c < 0x20 || c == 0x7F) c = u' ';
  }
  const size_t last = shown.find_last_not_of(u' ');
  shown.erase(last == std::u16string::npos ? 0 : last + 1);
  return shown.substr(std::min(shown.find_first_not_of(u' '), shown.size()));
}

// `format` with "%1" to "%4" replaced by the arguments; any other "%" stays as it is.
std::u16string Formatted(std::u16string_view format, const std::u16string (&arguments)[4]) {
  std::u16string text;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] >= u'1' && format[i + 1] <= u'4') {
      text += arguments[format[i + 1] - u'1'];
      ++i;
    } else {
      text += format[i];
    }
  }
  return text;
}

}  // namespace

std::u16string MonitorComboText(const MonitorItemTexts& texts, const MonitorEntry& monitor) {
  const std::u16string numbered = MonitorComboText(texts.monitorWord, DisplayNumber(monitor));
  const std::u16string name = ShownName(monitor.friendlyName);
  const std::u16string& format = name.empty() ? texts.unnamedFormat : texts.namedFormat;
  if (format.empty()) return numbered;
  return Formatted(format, {numbered, name, DecimalText(monitor.width), DecimalText(monitor.height)});
}

bool FillMonitorSlots(RunningState& dialog, DisplayInformation& info, MonitorList& list,
                      const MonitorItemTexts& itemTexts, std::vector<std::u16string>& comboTexts) {
  int count = 0;
  if (EnumerateMonitors(count, info, list) != kMonitorStatusOk || count <= 0) return false;

  const size_t filled = std::min({static_cast<size_t>(count), list.Size(), dialog.monitorSlots.size()});
  std::vector<std::u16string> texts;
  texts.reserve(filled);
  for (size_t i = 0; i < dialog.monitorSlots.size(); ++i) {
    dialog.monitorSlots[i] = i < filled ? list[i] : MonitorEntry{};
    if (i < filled) texts.push_back(MonitorComboText(itemTexts, dialog.monitorSlots[i]));
  }
  dialog.monitorCount = count;
  comboTexts = std::move(texts);
  return true;
}

}  // namespace quadrelle
