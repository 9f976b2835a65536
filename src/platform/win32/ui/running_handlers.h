#pragma once

namespace quadrelle::win32 {

// How many handlers of this program's windows and dialogs run on this thread now. More than
// one means that a handler runs inside another: the outer one ran a nested message loop (a
// message box, a menu, a modal dialog) or sent a message, and resumes when this one returns,
// so whatever it works on must outlive what this one destroys.
int RunningHandlers();

// Counts one handler for as long as it runs; the window and dialog procedures and the message
// loop around its filters make one.
class RunningHandler {
 public:
  RunningHandler();
  ~RunningHandler();
  RunningHandler(const RunningHandler&) = delete;
  RunningHandler& operator=(const RunningHandler&) = delete;
};

}  // namespace quadrelle::win32
