#pragma once

#include "arguments.h"

// The driver's subcommands. Each prints its records on standard output and returns the exit
// code: 0 done or found, 1 not found or timed out; UsageError for malformed arguments.

namespace quadrelle::e2e {

inline constexpr int kFound = 0;
inline constexpr int kNotFound = 1;

int ListWindows(const Arguments& arguments);   // windows [filter] [--wait=MS [--gone]] [--count=N]
int FindWindows(const Arguments& arguments);   // find: as windows, handles only
int ShowWindowRecord(const Arguments& arguments);  // window HWND
int PrintRect(const Arguments& arguments);     // rect HWND -> "left top right bottom"
int PrintVisibleFrame(const Arguments& arguments);  // frame HWND -> the visible frame, or "none"
int PrintForeground(const Arguments& arguments);
int CloseWindow(const Arguments& arguments);   // close HWND (posts WM_CLOSE)
int MoveWindowTo(const Arguments& arguments);  // move HWND LEFT TOP RIGHT BOTTOM, as another program would
int PostToWindow(const Arguments& arguments);  // post HWND MESSAGE [WPARAM [LPARAM]]
int SendToWindow(const Arguments& arguments);  // send HWND MESSAGE [WPARAM [LPARAM]] -> result=N
int RefreshDisplays(const Arguments& arguments);  // display-refresh: Wine reads the X monitors again
int BroadcastToWindows(const Arguments& arguments);  // broadcast MESSAGE [WPARAM [LPARAM]] [filter]
int ListControls(const Arguments& arguments);  // controls HWND
int ListClippedTexts(const Arguments& arguments);  // clipped-texts HWND [--font=FACE] [--points=N]
int PrintCheck(const Arguments& arguments);    // check HWND ID -> BM_GETCHECK
int ListViewItems(const Arguments& arguments); // listview HWND ID
int ClickButton(const Arguments& arguments);   // click HWND ID (posts BM_CLICK)
int ListComboItems(const Arguments& arguments);  // combo HWND ID -> the items and which is selected
int ListProcesses(const Arguments& arguments); // processes [--exe=NAME] [--wait=MS [--gone]]
int ListMonitors(const Arguments& arguments);
int StartRunValue(const Arguments& arguments); // start-run-value NAME -> pid of the started program
int ListTrayIcons(const Arguments& arguments); // tray-icons [--tip=TEXT] [--wait=MS [--gone]]
int ListBalloons(const Arguments& arguments);  // balloons [--text=TEXT] [--wait=MS]
int DeleteTrayIcon(const Arguments& arguments); // tray-delete HWND [ID]
int ListMenuItems(const Arguments& arguments); // menu [--pid=N|--exe=NAME] [--wait=MS]
int RepeatShift(const Arguments& arguments);   // shift --every=MS --for=MS [--stop-file=PATH] [--up]
int SendKey(const Arguments& arguments);       // key --vk=N [--down|--up]
int SendChord(const Arguments& arguments);     // chord --vk=N [--win] [--ctrl] [--alt] [--shift]
int TakeHotkey(const Arguments& arguments);    // take-hotkey --vk=N [--win] ... [--for=MS]: as another program would
int PingWindow(const Arguments& arguments);    // ping HWND [--for=MS] [--every=MS] [--limit=MS]

}  // namespace quadrelle::e2e
