#include "app/win32/main_dialog_placement_scan.h"

#include <new>

#include "platform/win32/win32_boundary.h"
#include "resources/message_ids.h"

namespace quadrelle::win32 {

std::u16string MainDialogPlacementScan::BrowserWindows::Title(WindowId window) {
  wchar_t title[512] = {};
  const int length = InternalGetWindowText(ToHwnd(window), title, 512);
  return length > 0 ? FromWide(title, static_cast<size_t>(length)) : std::u16string();
}

MainDialogPlacementScan::MainDialogPlacementScan(const Parts& parts)
    : mainDialog_(parts.mainDialog),
      displayChanges_(parts.displayChanges),
      appNames_(parts.processNames),
      browserReader_(parts.mainDialog, kBrowserAnswerMessage),
      browserAddresses_(browserReader_, browserWindows_),
      scanner_(PlacementScanner::Parts{parts.windows, appNames_, browserAddresses_, parts.patterns, parts.registrations,
                                       parts.areaTable, parts.scannedWindows, parts.registeredAppNames}) {
  scanner_.RememberPlacementsIn(parts.fittedWindows);
  // Without hooks (refused by the system) the first tick still finds the windows that are
  // there at start; later ones are not placed.
  createdToHidden_.Start(EVENT_OBJECT_CREATE, EVENT_OBJECT_HIDE, *this, WinEventHook::Windows::TopLevel);
  renamed_.Start(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, *this, WinEventHook::Windows::TopLevel);
  foreground_.Start(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, *this);
}

void MainDialogPlacementScan::PlacementScan() {
  if (!rescanned_) {
    rescanned_ = true;
    scanner_.RescanAll();
  }
  TakeWindowEvents();
  // The tick's own looks at windows and the scan share one deadline.
  ScanTimeDeadline deadline;
  scanner_.Tick(deadline);
  RunScan(deadline);
}

void MainDialogPlacementScan::OnScanMessage() {
  scanPosted_ = false;
  RunScan();
}

void MainDialogPlacementScan::OnBrowserAnswer() {
  // Used by the next tick's scan: the browsers are asked in step with the ticks, not with each
  // answer, so that an answer does not bring the next request at once.
  scanner_.BrowserAnswersArrived();
}

void MainDialogPlacementScan::RunScan() {
  ScanTimeDeadline deadline;
  RunScan(deadline);
}

void MainDialogPlacementScan::RunScan(ScanDeadline& deadline) {
  TakeWindowEvents();
  // The area table still describes the monitors before a display change; the changes noted
  // meanwhile are scanned at the first tick after the rebuild.
  if (displayChanges_.displayChanged) return;
  if (scanner_.ScanChanges(deadline)) ScanSoon();
  if (scanner_.AwaitsNewWindows()) {
    SetTimer(mainDialog_, kPlacementFollowUpTimerId, kPlacementFollowUpTimerMilliseconds, nullptr);
  }
}

void MainDialogPlacementScan::OnWinEvent(HWND window, DWORD event) noexcept {
  try {
    windowEvents_.push_back(WindowEvent{window, event});
  } catch (const std::bad_alloc&) {
    eventsLost_ = true;
  }
  ScanSoon();
}

void MainDialogPlacementScan::TakeWindowEvents() {
  if (eventsLost_) {
    eventsLost_ = false;
    scanner_.RescanAll();
  }
  // Events that come while these are handed over (in a wait of the scanner's) wait for the
  // next scan, which they post.
  std::vector<WindowEvent> events;
  events.swap(windowEvents_);
  for (const WindowEvent& event : events) TakeWindowEvent(event);
}

void MainDialogPlacementScan::TakeWindowEvent(const WindowEvent& changed) {
  const WindowId window = ToWindowId(changed.window);
  switch (changed.event) {
    case EVENT_OBJECT_CREATE:
      scanner_.WindowCreated(window);
      break;
    case EVENT_OBJECT_SHOW:
      scanner_.WindowShown(window);
      break;
    case EVENT_OBJECT_HIDE:
      scanner_.WindowHidden(window);
      break;
    case EVENT_OBJECT_NAMECHANGE:
      scanner_.WindowRenamed(window);
      break;
    case EVENT_OBJECT_DESTROY:
      scanner_.WindowDestroyed(window);
      break;
    case EVENT_SYSTEM_FOREGROUND:
      // The registered pattern of a placed window follows it into the foreground.
      scanner_.ForegroundChanged();
      break;
    default:
      break;
  }
}

void MainDialogPlacementScan::ScanSoon() {
  if (scanPosted_ || !rescanned_) return;  // before the first tick, that tick looks at everything
  scanPosted_ = PostMessageW(mainDialog_, kPlacementScanMessage, 0, 0) != FALSE;
}

MainDialogPlacementScan::ScanTimeDeadline::ScanTimeDeadline() {
  QueryPerformanceFrequency(&frequency_);
  QueryPerformanceCounter(&start_);
}

bool MainDialogPlacementScan::ScanTimeDeadline::Passed() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) / static_cast<double>(frequency_.QuadPart) >=
         kScanDeadlineMilliseconds;
}

}  // namespace quadrelle::win32
