// qdriver: the end-to-end tests' eyes and hands inside Wine. Each subcommand prints
// machine-readable records (tab-separated key=value fields, UTF-8) and ends with 0 when it
// found or did what was asked, 1 when not (or when its --wait time ran out), 2 on bad usage.

#include <windows.h>

#include <exception>
#include <string>

#include "../common/console_text.h"
#include "commands.h"

namespace {

using quadrelle::e2e::Arguments;

struct Command {
  const wchar_t* name;
  int (*run)(const Arguments&);
  const wchar_t* usage;
};

const Command kCommands[] = {
    {L"windows", quadrelle::e2e::ListWindows,
     L"windows [--class=C] [--title=T] [--exe=E] [--pid=N] [--visible|--hidden] [--wait=MS [--gone]] [--count=N]"},
    {L"find", quadrelle::e2e::FindWindows, L"find <filters as for windows>   (prints handles only)"},
    {L"window", quadrelle::e2e::ShowWindowRecord, L"window HWND"},
    {L"rect", quadrelle::e2e::PrintRect, L"rect HWND   -> left top right bottom"},
    {L"frame", quadrelle::e2e::PrintVisibleFrame,
     L"frame HWND   -> left top right bottom of the visible frame (DWMWA_EXTENDED_FRAME_BOUNDS), or none"},
    {L"foreground", quadrelle::e2e::PrintForeground, L"foreground"},
    {L"close", quadrelle::e2e::CloseWindow, L"close HWND   (posts WM_CLOSE)"},
    {L"move", quadrelle::e2e::MoveWindowTo, L"move HWND LEFT TOP RIGHT BOTTOM"},
    {L"post", quadrelle::e2e::PostToWindow, L"post HWND MESSAGE [WPARAM [LPARAM]]   (MESSAGE a number or a registered name)"},
    {L"send", quadrelle::e2e::SendToWindow,
     L"send HWND MESSAGE [WPARAM [LPARAM]]   (SendMessageTimeoutW, 2 s; prints result=N)"},
    {L"display-refresh", quadrelle::e2e::RefreshDisplays,
     L"display-refresh   (ChangeDisplaySettingsExW with no mode: Wine reads the X monitors again)"},
    {L"broadcast", quadrelle::e2e::BroadcastToWindows,
     L"broadcast MESSAGE [WPARAM [LPARAM]] [filters as for windows]   (sends to each top-level window)"},
    {L"controls", quadrelle::e2e::ListControls, L"controls HWND"},
    {L"clipped-texts", quadrelle::e2e::ListClippedTexts,
     L"clipped-texts HWND [--font=FACE] [--points=N]   (the dialog's static texts that do not fit their control, measured in "
     L"the template's font, default MS Shell Dlg 8)"},
    {L"check", quadrelle::e2e::PrintCheck, L"check HWND ID   -> BM_GETCHECK"},
    {L"listview", quadrelle::e2e::ListViewItems,
     L"listview HWND ID   (the items of a dialog's list view: text, image, selected, focused, center)"},
    {L"click", quadrelle::e2e::ClickButton, L"click HWND ID   (posts BM_CLICK)"},
    {L"combo", quadrelle::e2e::ListComboItems, L"combo HWND ID   -> index, selected and text of each item of a combo box"},
    {L"tray-delete", quadrelle::e2e::DeleteTrayIcon,
     L"tray-delete HWND [ID]   (removes a program's tray icon, as a restarting shell loses it)"},
    {L"processes", quadrelle::e2e::ListProcesses, L"processes [--exe=E] [--wait=MS [--gone]]"},
    {L"monitors", quadrelle::e2e::ListMonitors, L"monitors"},
    {L"start-run-value", quadrelle::e2e::StartRunValue,
     L"start-run-value NAME   (starts the current user's Run value as the shell does at sign-in)"},
    {L"tray-icons", quadrelle::e2e::ListTrayIcons, L"tray-icons [--tip=T] [--wait=MS [--gone]]"},
    {L"balloons", quadrelle::e2e::ListBalloons,
     L"balloons [--text=T] [--wait=MS]   (the shell's notification balloons on screen: title, text, rect, center)"},
    {L"menu", quadrelle::e2e::ListMenuItems, L"menu [--exe=E] [--pid=N] [--wait=MS]"},
    {L"shift", quadrelle::e2e::RepeatShift, L"shift [--every=MS] [--for=MS] [--stop-file=PATH] [--key=left|right|generic] [--up]"},
    {L"key", quadrelle::e2e::SendKey, L"key --vk=N [--down|--up]"},
    {L"chord", quadrelle::e2e::SendChord, L"chord --vk=N [--win] [--ctrl] [--alt] [--shift]"},
    {L"take-hotkey", quadrelle::e2e::TakeHotkey, L"take-hotkey --vk=N [--win] [--ctrl] [--alt] [--shift] [--for=MS]"},
    {L"ping", quadrelle::e2e::PingWindow,
     L"ping HWND [--for=MS] [--every=MS] [--limit=MS]   (round trips of WM_NULL: how long the thread keeps messages waiting)"},
};

int PrintUsage() {
  quadrelle::e2e::PrintError(L"usage: qdriver COMMAND [arguments]");
  for (const Command& command : kCommands) quadrelle::e2e::PrintError(std::wstring(L"  ") + command.usage);
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Rectangles, points and input in physical pixels, as the program under test sees them: a
  // system that scales unaware programs (Wine 10 at a raised DPI) would otherwise give scaled ones.
  SetProcessDPIAware();
  if (argc < 2) return PrintUsage();
  const std::wstring name = argv[1];
  for (const Command& command : kCommands) {
    if (name != command.name) continue;
    try {
      return command.run(Arguments(argc, argv, 2));
    } catch (const quadrelle::e2e::UsageError& error) {
      quadrelle::e2e::PrintError(L"qdriver " + name + L": " + error.message);
      quadrelle::e2e::PrintError(std::wstring(L"usage: qdriver ") + command.usage);
      return 2;
    } catch (const std::exception& error) {
      // Out of memory under load, or the like: a failure with its reason, never a silent one.
      const std::string what = error.what();
      quadrelle::e2e::PrintError(L"qdriver " + name + L": failed: " + std::wstring(what.begin(), what.end()));
      return 1;
    }
  }
  return PrintUsage();
}
