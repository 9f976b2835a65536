#pragma once

#include <ostream>

#include "platform/text.h"
#include "registration/global_variable.h"

// Readable failure messages for the registration records.
namespace quadrelle {

inline void PrintTo(const CGlobalVariable::RegAppList& r, std::ostream* out) {
  *out << "{" << Utf16ToUtf8(r.name) << " monitor " << r.monitor << " area " << r.area << " pattern " << r.pattern
       << " browser " << r.browserIndex << "}";
}

inline void PrintTo(const CGlobalVariable::RegUrlList& r, std::ostream* out) {
  *out << "{" << Utf16ToUtf8(r.url) << " monitor " << r.monitor << " area " << r.area << " pattern " << r.pattern
       << " browser " << r.browserIndex << (r.specifyUrl ? " specify" : " whole") << "}";
}

}  // namespace quadrelle
