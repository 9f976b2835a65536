#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace quadrelle::e2e {

struct ProcessInfo {
  DWORD processId = 0;
  DWORD parentId = 0;
  std::wstring exe;
};

std::vector<ProcessInfo> RunningProcesses();
std::wstring ExeOfProcess(DWORD processId);
bool SameExeName(const std::wstring& a, const std::wstring& b);  // ASCII case folded

}  // namespace quadrelle::e2e
