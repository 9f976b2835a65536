#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quadrelle::test_names {

// A test name made of a case's own text: every run of characters other than ASCII letters and
// digits becomes one '_', as GoogleTest allows only those in a name; "empty" for no text.
template <class Char>
std::string TestNameOf(std::basic_string_view<Char> text) {
  std::string name;
  bool separatorDue = false;
  for (const Char c : text) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) {
      separatorDue = !name.empty();
      continue;
    }
    if (separatorDue) name += '_';
    separatorDue = false;
    name += static_cast<char>(c);
  }
  return name.empty() ? "empty" : name;
}

template <class Text>
std::string TestNameOfText(const Text& text) {
  if constexpr (std::is_convertible_v<const Text&, std::u16string_view>) {
    return TestNameOf(std::u16string_view(text));
  } else {
    return TestNameOf(std::string_view(text));
  }
}

// Names each case of a parameterised suite by one of its text members, so that a run lists
// "Suite.Test/first_area" instead of a dump of the case's bytes. The member must tell the cases
// of its suite apart.
template <auto Member>
struct CaseNamedBy {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return TestNameOfText(info.param.*Member);
  }
};

// For members that need not stay unique once cut down to letters and digits (inputs such as
// "0.5" and "0,5"): the case's index first, then the member.
template <auto Member>
struct CaseNumberedWith {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::to_string(info.index) + "_" + TestNameOfText(info.param.*Member);
  }
};

}  // namespace quadrelle::test_names
