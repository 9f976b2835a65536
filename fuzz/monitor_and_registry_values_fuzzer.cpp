// Arbitrary bytes as what the outside hands the program about monitors and older settings: the
// monitor-information library's records and count, the system's device names, and the stored
// registry values. Nothing may read out of range, and the limits must hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "monitors/device_name_text.h"
#include "monitors/monitor_enumeration.h"
#include "platform/posix/iconv_code_page.h"
#include "settings/legacy_registry_values.h"

namespace {

using namespace quadrelle;

void Require(bool condition) {
  if (!condition) std::abort();
}

// The library answers with records cut from the input.
class BytesLibrary final : public MonitorInfoLibrary {
 public:
  BytesLibrary(std::int32_t count, std::string_view records) : count_(count), records_(records) {}
  bool IsAvailable() const override { return true; }
  std::int32_t FindMonitors(std::int32_t& count) override {
    count = count_;
    return 0;
  }
  std::int32_t GetMonitorInfo(std::int32_t index, MonitorInfoRecord& record) override {
    const size_t offset = static_cast<size_t>(index) * MonitorInfoRecord::kSize;
    if (index < 0 || offset >= records_.size()) return -1;
    const size_t length = std::min(MonitorInfoRecord::kSize, records_.size() - offset);
    std::memcpy(record.bytes.data(), records_.data() + offset, length);
    return 0;
  }

 private:
  std::int32_t count_;
  std::string_view records_;
};

// The system lists one monitor per 18 bytes: four 32-bit edges and a short device name.
class BytesSystem final : public SystemMonitorSource {
 public:
  explicit BytesSystem(std::string_view monitors) : monitors_(monitors) {}
  bool IsRemoteSession() const override { return false; }
  bool EnumerateDisplayMonitors(const MonitorReport& report) override {
    for (size_t offset = 0; offset + 18 <= monitors_.size(); offset += 18) {
      int edges[4];
      std::memcpy(edges, monitors_.data() + offset, sizeof edges);
      SystemMonitorInfo info;
      info.monitor = Rect{edges[0], edges[1], edges[2], edges[3]};
      info.deviceName = std::u16string(1, static_cast<char16_t>(static_cast<unsigned char>(monitors_[offset + 16]) | static_cast<unsigned char>(monitors_[offset + 17]) << 8));
      if (!report(&info)) break;
    }
    return true;
  }

 private:
  std::string_view monitors_;
};

std::u16string Units(std::string_view bytes) {
  std::u16string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size < 8) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::int32_t count = 0;
  std::memcpy(&count, data, sizeof count);
  const std::uint32_t type = data[4] % 8;
  const size_t split = std::min<size_t>(size - 8, static_cast<size_t>(data[5]) * 32);
  const std::string_view first = input.substr(8, split);
  const std::string_view second = input.substr(8 + split);

  DisplayNumber(std::string(first));

  static const IconvCodePage kCodePages[] = {IconvCodePage(1252), IconvCodePage(932)};
  const std::string device = DeviceNameText(Units(first), kCodePages[data[6] % 2]);
  Require(device.size() <= kMaxDeviceNameBytes);

  DecodeLegacyRegistryDword(type, first);
  if (const auto text = DecodeLegacyRegistryString(type, second)) {
    Require(text->size() <= kLegacyStringMaxLength);
    Require(text->find(u'\0') == std::u16string::npos);
  }

  BytesLibrary library(count, second);
  BytesSystem system(first);
  DisplayInformation info(system, library, kCodePages[0]);
  MonitorList list;
  int listed = -1;
  if (EnumerateMonitors(listed, info, list) == kMonitorStatusOk) {
    Require(listed >= 0 && static_cast<size_t>(listed) == list.Size());
    for (const MonitorEntry& entry : list.Entries()) {
      Require(entry.width >= 0 && entry.height >= 0);
      MonitorEntry found;
      if (entry.width > 0 && entry.height > 0) Require(list.FindMonitorAt(Point{entry.left, entry.top}, found));
    }
  }
  return 0;
}
