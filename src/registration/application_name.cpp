#include "registration/application_name.h"

#include "platform/file_name_case.h"

namespace quadrelle {

std::u16string ApplicationNameOfExecutable(std::u16string_view executablePath) {
  std::u16string_view name = executablePath;
  if (const size_t separator = name.find_last_of(u"\\/"); separator != std::u16string_view::npos) {
    name.remove_prefix(separator + 1);
  }
  if (const size_t dot = name.rfind(u'.'); dot != std::u16string_view::npos) name = name.substr(0, dot);
  return ToFileNameUpper(name);
}

}  // namespace quadrelle
