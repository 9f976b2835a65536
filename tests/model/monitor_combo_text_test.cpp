#include <string>

#include <gtest/gtest.h>

#include "model/monitor_slots.h"

namespace quadrelle {
namespace {

TEST(MonitorComboTextTest, NumberThenNameAndSizeInTheLanguagesOwnForm) {
  const MonitorItemTexts english{u"Monitor", u"%1 \u2014 %2, %3\u00D7%4", u"%1 \u2014 %3\u00D7%4"};
  const MonitorItemTexts japanese{u"\u30E2\u30CB\u30BF\u30FC", u"%1 \u2014 %2\u3001%3\u00D7%4", u"%1 \u2014 %3\u00D7%4"};
  const auto monitor = [](std::u16string name) {
    MonitorEntry entry;
    entry.deviceName = "\\\\.\\DISPLAY2";
    entry.width = 2560;
    entry.height = 1440;
    entry.friendlyName = std::move(name);
    return entry;
  };
  const struct {
    const MonitorItemTexts& texts;
    std::u16string name;
    std::u16string item;
  } cases[] = {
      {english, u"DELL U2720Q", u"Monitor2 \u2014 DELL U2720Q, 2560\u00D71440"},
      {japanese, u"DELL U2720Q", u"\u30E2\u30CB\u30BF\u30FC2 \u2014 DELL U2720Q\u30012560\u00D71440"},
      {english, u"", u"Monitor2 \u2014 2560\u00D71440"},
      {english, u"   ", u"Monitor2 \u2014 2560\u00D71440"},
      {english, u"A\tB\r\n", u"Monitor2 \u2014 A B, 2560\u00D71440"},
      {english, u"%1%2 100%", u"Monitor2 \u2014 %1%2 100%, 2560\u00D71440"},
      {english, std::u16string(100, u'N'), u"Monitor2 \u2014 " + std::u16string(kMaxShownMonitorNameLength, u'N') + u", 2560\u00D71440"},
      {MonitorItemTexts{u"Monitor", {}, {}}, u"DELL", u"Monitor2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.item, MonitorComboText(c.texts, monitor(c.name)));
}

}  // namespace
}  // namespace quadrelle
