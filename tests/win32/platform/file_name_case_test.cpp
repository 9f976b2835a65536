// The portable file-name upper case (its table made by scripts/upper-case-table.py) against the
// system's own, over every UTF-16 unit.

#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>

#include "platform/file_name_case.h"

namespace quadrelle::win32 {
namespace {

TEST(FileNameUpperOnWindows, AgreesWithTheInvariantLocalesUpperCase) {
  std::ostringstream differences;
  int count = 0;
  for (unsigned unit = 1; unit <= 0xFFFF; ++unit) {
    if (unit >= 0xD800 && unit <= 0xDFFF) continue;
    const wchar_t in = static_cast<wchar_t>(unit);
    wchar_t system = 0;
    if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, &in, 1, &system, 1, nullptr, nullptr, 0) != 1) continue;
    const char16_t ours = FileNameUpper(static_cast<char16_t>(unit));
    if (static_cast<unsigned>(ours) != static_cast<unsigned>(system)) {
      if (++count <= 40) {
        differences << std::hex << " U+" << unit << ":ours U+" << static_cast<unsigned>(ours) << ",system U+"
                    << static_cast<unsigned>(system);
      }
    }
  }
  EXPECT_EQ(count, 0) << differences.str();
}

}  // namespace
}  // namespace quadrelle::win32
