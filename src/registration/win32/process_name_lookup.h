#pragma once

#include <windows.h>

#include <string>
#include <unordered_map>

namespace quadrelle::win32 {

// Application names of windows through their processes. One process snapshot serves a whole
// placement scan: StartScan forgets the previous one, and the first lookup after it takes a
// new snapshot, so a scan costs at most one snapshot however many windows it visits.
class ProcessNameLookup {
 public:
  // Call once at the start of every placement scan.
  void StartScan() noexcept { snapshotTaken_ = false; }

  // The application name of the process owning the window ("NOTEPAD" for a window of
  // C:\Windows\notepad.exe); empty when the process is not in the snapshot.
  std::u16string AppNameOfWindow(HWND window);

 private:
  void TakeSnapshot();

  bool snapshotTaken_ = false;
  std::unordered_map<DWORD, std::u16string> appNameByProcess_;
};

}  // namespace quadrelle::win32
