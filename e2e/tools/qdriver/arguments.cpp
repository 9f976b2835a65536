#include "arguments.h"

#include <cwchar>

namespace quadrelle::e2e {

Arguments::Arguments(int argc, wchar_t** argv, int first) {
  for (int i = first; i < argc; ++i) {
    const std::wstring word = argv[i];
    if (word.rfind(L"--", 0) == 0) {
      const size_t equals = word.find(L'=');
      if (equals == std::wstring::npos) {
        options_[word.substr(2)] = L"";
      } else {
        options_[word.substr(2, equals - 2)] = word.substr(equals + 1);
      }
    } else {
      positional_.push_back(word);
    }
  }
}

std::optional<std::wstring> Arguments::Text(const std::wstring& name) const {
  const auto found = options_.find(name);
  if (found == options_.end()) return std::nullopt;
  return found->second;
}

long long Arguments::Number(const std::wstring& name, long long fallback) const {
  const auto text = Text(name);
  if (!text) return fallback;
  try {
    return ParseNumber(*text);
  } catch (const UsageError&) {
    throw UsageError{L"--" + name + L" needs a number, not \"" + *text + L"\""};
  }
}

long long Arguments::PositionalNumber(size_t index) const {
  if (index >= positional_.size()) throw UsageError{L"missing argument " + std::to_wstring(index + 1)};
  return ParseNumber(positional_[index]);
}

long long ParseNumber(const std::wstring& text) {
  if (text.empty()) throw UsageError{L"empty number"};
  wchar_t* end = nullptr;
  const long long value = std::wcstoll(text.c_str(), &end, 0);
  if (*end != L'\0') throw UsageError{L"not a number: " + text};
  return value;
}

}  // namespace quadrelle::e2e
