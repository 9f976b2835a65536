#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quadrelle::e2e {

// A subcommand's arguments: positional words, and options written "--name=value" or "--flag".
class Arguments {
 public:
  Arguments(int argc, wchar_t** argv, int first);

  const std::vector<std::wstring>& Positional() const { return positional_; }
  bool Has(const std::wstring& name) const { return options_.count(name) != 0; }
  std::optional<std::wstring> Text(const std::wstring& name) const;
  // A decimal or 0x-hexadecimal number; the fallback when absent. Throws UsageError when malformed.
  long long Number(const std::wstring& name, long long fallback) const;
  long long PositionalNumber(size_t index) const;

 private:
  std::vector<std::wstring> positional_;
  std::map<std::wstring, std::wstring> options_;
};

struct UsageError {
  std::wstring message;
};

long long ParseNumber(const std::wstring& text);

}  // namespace quadrelle::e2e
