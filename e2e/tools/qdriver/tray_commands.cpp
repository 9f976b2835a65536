// The notification-area icons of Wine's shell. Wine's explorer draws the icons itself, without a
// window per icon, and gives each icon a tooltip control whose one tool carries the icon's tip
// text and its place in the tray; the tool is read through memory lent in explorer's process.
// Wine 8 names an icon's place by the tool's rectangle, empty once the icon is no longer shown;
// Wine 10 by the icon's own window (TTF_IDISHWND), with an empty rectangle.

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "../common/console_text.h"
#include "commands.h"
#include "process_query.h"
#include "window_query.h"

namespace quadrelle::e2e {
namespace {

struct TrayIcon {
  std::wstring tip;
  RECT rect{};  // screen coordinates
};

// A block of memory in another process, freed with its owner.
class RemoteBuffer {
 public:
  RemoteBuffer(HANDLE process, size_t size)
      : process_(process), address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {}
  ~RemoteBuffer() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  void* Address() const { return address_; }
  bool Write(size_t offset, const void* data, size_t size) const {
    return WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, nullptr) != FALSE;
  }
  bool Read(size_t offset, void* data, size_t size) const {
    return ReadProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, nullptr) != FALSE;
  }

 private:
  HANDLE process_;
  void* address_;
};

constexpr size_t kTipChars = 1024;

void ReadTools(const WindowInfo& tooltip, std::vector<TrayIcon>& icons) {
  DWORD_PTR count = 0;
  if (!SendMessageTimeoutW(tooltip.handle, TTM_GETTOOLCOUNT, 0, 0, SMTO_ABORTIFHUNG, 1000, &count)) return;
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION,
                               FALSE, tooltip.processId);
  if (!process) return;
  {
    RemoteBuffer remote(process, sizeof(TTTOOLINFOW) + kTipChars * sizeof(wchar_t));
    for (DWORD_PTR index = 0; remote.Address() && index < count; ++index) {
      TTTOOLINFOW tool{};
      tool.cbSize = sizeof tool;
      tool.lpszText = reinterpret_cast<wchar_t*>(static_cast<char*>(remote.Address()) + sizeof tool);
      const wchar_t empty = L'\0';
      DWORD_PTR found = 0;
      if (!remote.Write(0, &tool, sizeof tool) || !remote.Write(sizeof tool, &empty, sizeof empty)) break;
      if (!SendMessageTimeoutW(tooltip.handle, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(remote.Address()),
                               SMTO_ABORTIFHUNG, 1000, &found) ||
          !found) {
        continue;
      }
      std::vector<wchar_t> tip(kTipChars, L'\0');
      if (!remote.Read(0, &tool, sizeof tool) || !remote.Read(sizeof tool, tip.data(), (kTipChars - 1) * sizeof(wchar_t))) {
        continue;
      }
      TrayIcon icon;
      icon.tip = tip.data();
      if (tool.uFlags & TTF_IDISHWND) {
        // Wine 10 gives each icon a window of its own, named by the tool; a hidden one is gone.
        const HWND iconWindow = reinterpret_cast<HWND>(tool.uId);
        if (!IsWindowVisible(iconWindow) || !GetWindowRect(iconWindow, &icon.rect)) continue;
      } else {
        // Wine 8 keeps the tooltip of a deleted icon, with an empty tool rectangle.
        if (IsRectEmpty(&tool.rect)) continue;
        icon.rect = tool.rect;
        MapWindowPoints(tool.hwnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&icon.rect), 2);
      }
      icons.push_back(icon);
    }
  }
  CloseHandle(process);
}

struct Balloon {
  std::wstring title;
  std::wstring text;
  RECT rect{};
};

// A balloon of the shell is a visible balloon tooltip of explorer's with one tracking tool.
bool ReadBalloon(const WindowInfo& tooltip, Balloon& balloon) {
  if ((GetWindowLongW(tooltip.handle, GWL_STYLE) & TTS_BALLOON) == 0) return false;
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION,
                               FALSE, tooltip.processId);
  if (!process) return false;
  bool read = false;
  {
    RemoteBuffer remote(process, sizeof(TTTOOLINFOW) + sizeof(TTGETTITLE) + 2 * kTipChars * sizeof(wchar_t));
    char* base = static_cast<char*>(remote.Address());
    const size_t titleOffset = sizeof(TTTOOLINFOW);
    const size_t textOffset = titleOffset + sizeof(TTGETTITLE);
    const size_t titleTextOffset = textOffset + kTipChars * sizeof(wchar_t);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.lpszText = reinterpret_cast<wchar_t*>(base + textOffset);
    TTGETTITLE title{};
    title.dwSize = sizeof title;
    title.cch = kTipChars;
    title.pszTitle = reinterpret_cast<wchar_t*>(base + titleTextOffset);
    const wchar_t empty = L'\0';
    DWORD_PTR found = 0;
    DWORD_PTR ignored = 0;
    std::vector<wchar_t> text(kTipChars, L'\0');
    std::vector<wchar_t> heading(kTipChars, L'\0');
    read = base != nullptr && remote.Write(0, &tool, sizeof tool) && remote.Write(titleOffset, &title, sizeof title) &&
           remote.Write(textOffset, &empty, sizeof empty) && remote.Write(titleTextOffset, &empty, sizeof empty) &&
           SendMessageTimeoutW(tooltip.handle, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(base), SMTO_ABORTIFHUNG,
                               1000, &found) &&
           found &&
           SendMessageTimeoutW(tooltip.handle, TTM_GETTITLE, 0, reinterpret_cast<LPARAM>(base + titleOffset),
                               SMTO_ABORTIFHUNG, 1000, &ignored) &&
           remote.Read(textOffset, text.data(), (kTipChars - 1) * sizeof(wchar_t)) &&
           remote.Read(titleTextOffset, heading.data(), (kTipChars - 1) * sizeof(wchar_t));
    if (read) {
      balloon.text = text.data();
      balloon.title = heading.data();
      GetWindowRect(tooltip.handle, &balloon.rect);
    }
  }
  CloseHandle(process);
  return read;
}

std::vector<TrayIcon> TrayIcons() {
  WindowFilter filter;
  filter.className = TOOLTIPS_CLASSW;
  filter.exe = L"explorer.exe";
  std::vector<TrayIcon> icons;
  for (const WindowInfo& tooltip : TopLevelWindows(filter)) ReadTools(tooltip, icons);
  return icons;
}

}  // namespace

int ListTrayIcons(const Arguments& arguments) {
  const auto tip = arguments.Text(L"tip");
  const bool gone = arguments.Has(L"gone");
  std::vector<TrayIcon> found;
  const long long wait = arguments.Number(L"wait", 0);
  const bool met = WaitFor(wait, [&] {
    found.clear();
    for (const TrayIcon& icon : TrayIcons()) {
      if (!tip || *tip == icon.tip) found.push_back(icon);
    }
    return gone ? found.empty() : !found.empty();
  });
  for (const TrayIcon& icon : found) {
    PrintLine(L"tip=" + Escaped(icon.tip) + L"\trect=" + RectText(icon.rect) + L"\tcenter=" +
              std::to_wstring((icon.rect.left + icon.rect.right) / 2) + L"," +
              std::to_wstring((icon.rect.top + icon.rect.bottom) / 2));
  }
  if (!met && wait > 0) PrintError(gone ? L"timed out: the tray icon remains" : L"timed out: no such tray icon");
  return met ? kFound : kNotFound;
}

int ListBalloons(const Arguments& arguments) {
  const auto text = arguments.Text(L"text");
  std::vector<Balloon> found;
  const bool met = WaitFor(arguments.Number(L"wait", 0), [&] {
    found.clear();
    WindowFilter filter;
    filter.className = TOOLTIPS_CLASSW;
    filter.exe = L"explorer.exe";
    filter.visible = true;
    for (const WindowInfo& tooltip : TopLevelWindows(filter)) {
      Balloon balloon;
      if (ReadBalloon(tooltip, balloon) && (!text || *text == balloon.text)) found.push_back(balloon);
    }
    return !found.empty();
  });
  for (const Balloon& balloon : found) {
    PrintLine(L"title=" + Escaped(balloon.title) + L"\ttext=" + Escaped(balloon.text) + L"\trect=" +
              RectText(balloon.rect) + L"\tcenter=" + std::to_wstring((balloon.rect.left + balloon.rect.right) / 2) +
              L"," + std::to_wstring((balloon.rect.top + balloon.rect.bottom) / 2));
  }
  return met ? kFound : kNotFound;
}

// The shell names an icon by its window and id, whoever asks: this is how a test takes away
// a program's icon as a restarting shell does, before it announces "TaskbarCreated".
int DeleteTrayIcon(const Arguments& arguments) {
  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof icon;
  icon.hWnd = WindowArgument(arguments, 0);
  icon.uID = arguments.Positional().size() > 1 ? static_cast<UINT>(arguments.PositionalNumber(1)) : 0;
  return Shell_NotifyIconW(NIM_DELETE, &icon) ? kFound : kNotFound;
}

}  // namespace quadrelle::e2e
