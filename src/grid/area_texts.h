#pragma once

#include <array>
#include <string>
#include <string_view>

#include "registration/area_text_tables.h"
#include "registration/global_variable.h"

namespace quadrelle {

// The texts a grid window keeps per layout area for registration mode: the names of the software
// registered there, the registered browser addresses and the summary drawn into the area.
struct AreaTexts {
  AreaNameTable names;
  AreaUrlTable urls;
  std::array<std::u16string, kMaxAreaCount> summaries;
};

// Builds the texts of the first `areaCount` areas of a window showing pattern `patternNumber` on
// monitor `displayNumber`, from the registered applications and browser addresses in list order.
// Registrations of other patterns or of areas the layout does not have are left out; an area
// without any gets `unregisteredText` as its summary and first name.
AreaTexts BuildAreaTexts(const CGlobalVariable& registrations, int displayNumber, int patternNumber, int areaCount,
                         std::u16string_view unregisteredText);

}  // namespace quadrelle
