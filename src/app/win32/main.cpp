#include <windows.h>

#include "app/win32/application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  quadrelle::win32::CParquetaApp application(instance);
  return application.Run();
}
