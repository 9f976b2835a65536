#include <string>
#include <vector>

#include "../common/console_text.h"
#include "commands.h"
#include "process_query.h"
#include "window_query.h"

namespace quadrelle::e2e {
namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM lines) {
  MONITORINFOEXW info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  reinterpret_cast<std::vector<std::wstring>*>(lines)->push_back(
      L"device=" + Escaped(info.szDevice) + L"\trect=" + RectText(info.rcMonitor) + L"\twork=" +
      RectText(info.rcWork) + L"\tprimary=" + std::to_wstring((info.dwFlags & MONITORINFOF_PRIMARY) ? 1 : 0));
  return TRUE;
}

}  // namespace

int ListProcesses(const Arguments& arguments) {
  const auto exe = arguments.Text(L"exe");
  const bool gone = arguments.Has(L"gone");
  std::vector<ProcessInfo> found;
  const bool met = WaitFor(arguments.Number(L"wait", 0), [&] {
    found.clear();
    for (const ProcessInfo& process : RunningProcesses()) {
      if (!exe || SameExeName(*exe, process.exe)) found.push_back(process);
    }
    return gone ? found.empty() : !found.empty();
  });
  for (const ProcessInfo& process : found) {
    PrintLine(L"pid=" + std::to_wstring(process.processId) + L"\tparent=" + std::to_wstring(process.parentId) +
              L"\texe=" + Escaped(process.exe));
  }
  return met ? kFound : kNotFound;
}

int ListMonitors(const Arguments&) {
  std::vector<std::wstring> lines;
  EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&lines));
  for (const std::wstring& line : lines) PrintLine(line);
  return lines.empty() ? kNotFound : kFound;
}

}  // namespace quadrelle::e2e
