// The items of an open popup menu, read by qprobe.dll inside the process that shows it.

#include <string>

#include "../common/console_text.h"
#include "../common/probe_protocol.h"
#include "commands.h"
#include "window_query.h"

namespace quadrelle::e2e {
namespace {

constexpr wchar_t kPopupMenuClass[] = L"#32768";

std::wstring ProbeLibraryPath() {
  wchar_t path[MAX_PATH] = L"";
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder = path;
  folder.erase(folder.find_last_of(L"\\/") + 1);
  return folder + kProbeLibraryName;
}

// Owns what one request needs: the reply mapping, the probe library and the hook.
class ProbeSession {
 public:
  ProbeSession() {
    mapping_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kProbeReplyChars * sizeof(wchar_t),
                                  ProbeReplyMappingName(GetCurrentProcessId()).c_str());
    library_ = LoadLibraryW(ProbeLibraryPath().c_str());
  }
  ~ProbeSession() {
    if (hook_) UnhookWindowsHookEx(hook_);
    if (library_) FreeLibrary(library_);
    if (mapping_) CloseHandle(mapping_);
  }
  ProbeSession(const ProbeSession&) = delete;
  ProbeSession& operator=(const ProbeSession&) = delete;

  std::wstring Ask(HWND window, ProbeRequest request) {
    if (!mapping_ || !library_) throw UsageError{L"cannot load " + ProbeLibraryPath()};
    const auto hookProc = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(library_, kProbeHookProcName)));
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    hook_ = hookProc ? SetWindowsHookExW(WH_CALLWNDPROC, hookProc, library_, thread) : nullptr;
    if (!hook_) return L"";
    DWORD_PTR ignored = 0;
    const UINT message = RegisterWindowMessageW(kProbeRequestMessageName);
    if (!SendMessageTimeoutW(window, message, request, static_cast<LPARAM>(GetCurrentProcessId()), SMTO_ABORTIFHUNG,
                             3000, &ignored)) {
      return L"";
    }
    std::wstring reply;
    if (const auto* view = static_cast<const wchar_t*>(MapViewOfFile(mapping_, FILE_MAP_READ, 0, 0, 0))) {
      reply.assign(view, wcsnlen(view, kProbeReplyChars));
      UnmapViewOfFile(view);
    }
    return reply;
  }

 private:
  HANDLE mapping_ = nullptr;
  HMODULE library_ = nullptr;
  HHOOK hook_ = nullptr;
};

}  // namespace

int ListMenuItems(const Arguments& arguments) {
  WindowFilter filter = WindowFilter::From(arguments);
  filter.className = kPopupMenuClass;
  filter.visible = true;
  std::vector<WindowInfo> menus;
  if (!WaitFor(arguments.Number(L"wait", 0), [&] {
        menus = TopLevelWindows(filter);
        return !menus.empty();
      })) {
    PrintError(L"timed out: no popup menu is open");
    return kNotFound;
  }
  ProbeSession probe;
  const std::wstring reply = probe.Ask(menus.front().handle, kProbeMenuItems);
  if (reply.empty()) {
    PrintError(L"the menu's process did not answer");
    return kNotFound;
  }
  size_t start = 0;
  while (start < reply.size()) {
    const size_t end = reply.find(L'\n', start);
    PrintLine(L"menu=" + HandleText(menus.front().handle) + L"\t" +
              reply.substr(start, (end == std::wstring::npos ? reply.size() : end) - start));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return kFound;
}

}  // namespace quadrelle::e2e
