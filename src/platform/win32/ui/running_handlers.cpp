#include "platform/win32/ui/running_handlers.h"

namespace quadrelle::win32 {
namespace {

thread_local int runningHandlers = 0;

}  // namespace

int RunningHandlers() { return runningHandlers; }

RunningHandler::RunningHandler() { ++runningHandlers; }

RunningHandler::~RunningHandler() { --runningHandlers; }

}  // namespace quadrelle::win32
