#pragma once

#include <windows.h>

#include <string>

// How qdriver asks qprobe.dll, loaded into another process by a WH_CALLWNDPROC hook, for what
// only that process can read (menu handles are process-local under Wine). The driver creates a
// named file mapping, hooks the thread of the target window and sends it the request message;
// the hook writes its answer as zero-terminated UTF-16 text into the mapping before the send
// returns.

namespace quadrelle::e2e {

inline constexpr wchar_t kProbeRequestMessageName[] = L"QuadrelleProbeRequest";
inline constexpr char kProbeHookProcName[] = "QuadrelleProbeCallWndProc";
inline constexpr wchar_t kProbeLibraryName[] = L"qprobe.dll";

// wParam of the request message.
enum ProbeRequest : WPARAM {
  kProbeMenuItems = 1,  // the items of the popup menu shown by the "#32768" window addressed
};

// Characters the reply mapping holds, terminating zero included.
inline constexpr DWORD kProbeReplyChars = 32768;

// The mapping's name; lParam of the request carries the driver's process id.
inline std::wstring ProbeReplyMappingName(DWORD driverProcessId) {
  return L"QuadrelleProbeReply-" + std::to_wstring(driverProcessId);
}

}  // namespace quadrelle::e2e
