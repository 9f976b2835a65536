#pragma once

// Resources of the window-layer tests.
#define IDD_TEST_DIALOG 101
#define IDC_TEST_EDIT 1001
