#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace quadrelle {

// A MonitorEntry's device name holds at most this many bytes.
constexpr size_t kMaxDeviceNameBytes = 31;

// The system's wide device name as 8-bit text in the code page: up to the first zero unit,
// a character without a form in the code page written as "?", and cut after the last whole
// character that fits in kMaxDeviceNameBytes (a double-byte character is never split).
std::string DeviceNameText(std::u16string_view wide, const AnsiCodePage& codePage);

}  // namespace quadrelle
