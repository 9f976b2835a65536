#pragma once

#include <windows.h>

#include <string>

#include "patterns/area_table.h"
#include "patterns/monitor_queries.h"
#include "registration/global_variable.h"

namespace quadrelle::win32 {

// What every grid window shares with the main dialog. All of it outlives the grid windows.
struct GridWindowServices {
  HINSTANCE instance = nullptr;
  CGlobalVariable& registrations;
  AreaTable& areaTable;
  const MonitorQueries& monitors;
  // The text of string 2003 and the face of string 2006, in the user-interface language.
  std::u16string unregisteredText;
  std::u16string fontFace;
};

}  // namespace quadrelle::win32
