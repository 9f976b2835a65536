#include "monitors/monitor_identity.h"

#include <map>

#include "monitors/edid.h"

namespace quadrelle {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendHex(std::string& text, unsigned value, int digits) {
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) text += kHexDigits[(value >> shift) & 0xF];
}

bool IsIdentityCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '%' || c == '#' || c == '-' || c == '@';
}

// The serial's letters, digits, "." and "_" as they are, every other byte as "%XX", so that no
// serial can be mistaken for the separators or break a line of the file.
std::string EscapedSerial(std::string_view serial) {
  std::string text;
  for (const char c : serial) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    if (plain) {
      text += c;
    } else {
      text += '%';
      AppendHex(text, static_cast<unsigned char>(c), 2);
    }
  }
  return text;
}

// "DEL" and "A0B1"; a manufacturer id without letters is written as "#" and four hex digits.
std::string ModelText(std::uint16_t manufacturerId, std::uint16_t productCode) {
  std::string text = ManufacturerLetters(manufacturerId);
  if (text.empty()) {
    text = "#";
    AppendHex(text, manufacturerId, 4);
  }
  AppendHex(text, productCode, 4);
  return text;
}

std::u16string AsciiToWide(std::string_view text) { return std::u16string(text.begin(), text.end()); }

MonitorDescription DescribeOne(const DisplayTarget& target) {
  std::optional<EdidBaseBlock> edid;
  if (target.edid) edid = ParseEdidBaseBlock(*target.edid);
  // The system's documentation leaves the byte order of its manufacturer id open; the bytes
  // decide, and the id matches them in either order.
  const auto swapped = [](std::uint16_t id) { return static_cast<std::uint16_t>((id & 0xFF) << 8 | id >> 8); };
  const bool edidMatchesIds =
      edid && (!target.edidIdsValid || ((edid->manufacturerId == target.edidManufacturerId ||
                                         edid->manufacturerId == swapped(target.edidManufacturerId)) &&
                                        edid->productCode == target.edidProductCode));
  MonitorDescription description;
  description.friendlyName = target.friendlyName;
  if (edidMatchesIds) {
    description.identity = ModelText(edid->manufacturerId, edid->productCode);
    if (!edid->serialText.empty()) {
      description.identity += "-" + EscapedSerial(edid->serialText);
    } else if (edid->serialNumber != 0) {
      description.identity += "-";
      AppendHex(description.identity, edid->serialNumber, 8);
    }
    if (description.friendlyName.empty()) description.friendlyName = AsciiToWide(edid->monitorName);
  } else if (target.edidIdsValid) {
    description.identity = ModelText(target.edidManufacturerId, target.edidProductCode);
  }
  if (description.identity.size() > kMaxIdentityLength) description.identity.clear();
  return description;
}

}  // namespace

std::vector<MonitorDescription> DescribeMonitors(const std::vector<DisplayTarget>& targets) {
  std::vector<MonitorDescription> descriptions;
  descriptions.reserve(targets.size());
  for (const DisplayTarget& target : targets) descriptions.push_back(DescribeOne(target));

  std::map<std::string, int> uses;
  for (const MonitorDescription& description : descriptions) {
    if (!description.identity.empty()) ++uses[description.identity];
  }
  for (size_t i = 0; i < descriptions.size(); ++i) {
    std::string& identity = descriptions[i].identity;
    if (identity.empty() || uses[identity] < 2) continue;
    const std::string& connector = targets[i].connector;
    bool usable = !connector.empty();
    for (const char c : connector) usable = usable && IsIdentityCharacter(c) && c != '@' && c != '-';
    identity = usable ? identity + "@" + connector : std::string();
  }
  // A pair still alike (the same connector reported twice) is told apart by nothing.
  std::map<std::string, int> stillAlike;
  for (const MonitorDescription& description : descriptions) {
    if (!description.identity.empty()) ++stillAlike[description.identity];
  }
  for (MonitorDescription& description : descriptions) {
    if (!description.identity.empty() && stillAlike[description.identity] > 1) description.identity.clear();
    if (description.identity.size() > kMaxIdentityLength) description.identity.clear();
  }
  return descriptions;
}

bool IsWellFormedIdentity(std::string_view text) {
  if (text.empty() || text.size() > kMaxIdentityLength) return false;
  for (const char c : text) {
    if (!IsIdentityCharacter(c)) return false;
  }
  return true;
}

}  // namespace quadrelle
