#include "grid/win32/grid_window.h"

#include "grid/grid_placement_rules.h"
#include "grid/grid_repaint.h"
#include "grid/win32/grid_scene_painter.h"
#include "patterns/divider_text.h"
#include "platform/win32/win32_boundary.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

namespace {

constexpr wchar_t kGridWindowClass[] = L"OmbrelQuadrelleGridWnd";
constexpr wchar_t kGridWindowText[] = L"GridWnd";
// Half of 255: black darkens the screen by half, white lines show light.
constexpr BYTE kOverlayAlpha = 128;
constexpr COLORREF kHighlightColour = RGB(0, 255, 0);
constexpr int kTextFontHeight = 48;
constexpr DWORD kTextFontPitchAndFamily = 0x41;  // VARIABLE_PITCH | FF_SWISS

// Mouse input passes through to the windows below.
constexpr LONG kSnappingExStyle = WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW;
// The window takes the mouse.
constexpr LONG kInteractiveExStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW;

HCURSOR PencilCursor(HINSTANCE instance) { return LoadCursorW(instance, MAKEINTRESOURCEW(IDC_PENCIL_CURSOR)); }

// More pieces than this and the paint takes the bounding rectangle instead.
constexpr DWORD kMaxUpdateParts = 32;

// The rectangles of the window's update region, read before BeginPaint validates it; the
// bounding rectangle `bounds` when the region cannot be read.
std::vector<Rect> UpdateParts(HWND window, const RECT& bounds) {
  UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  if (region && GetUpdateRgn(window, region.get(), FALSE) == COMPLEXREGION) {
    const DWORD size = GetRegionData(region.get(), 0, nullptr);
    std::vector<unsigned char> data(size >= sizeof(RGNDATAHEADER) ? size : 0);
    auto* const header = reinterpret_cast<RGNDATA*>(data.data());
    if (!data.empty() && GetRegionData(region.get(), size, header) == size && header->rdh.nCount <= kMaxUpdateParts &&
        sizeof(RGNDATAHEADER) + header->rdh.nCount * sizeof(RECT) <= size) {
      const auto* const rects = reinterpret_cast<const RECT*>(header->Buffer);
      std::vector<Rect> parts;
      for (DWORD i = 0; i < header->rdh.nCount; ++i) parts.push_back(FromRECT(rects[i]));
      return parts;
    }
  }
  return {FromRECT(bounds)};
}

}  // namespace

CGridWnd::CGridWnd(const MonitorEntry& monitor, const Pattern& pattern, GridWindowServices& services)
    : services_(services),
      monitor_(monitor),
      geometry_(monitor, quadrelle::DisplayNumber(monitor), services.monitors, services.areaTable),
      pattern_(pattern) {
  services_.registrations.RegistrationDisplayState = RegistrationDisplayState::Off;
  ApplyPattern(pattern, false);
}

CGridWnd::~CGridWnd() { Destroy(); }

bool CGridWnd::CreateOverlay(HWND owner) {
  WindowClassDescription windowClass;
  windowClass.name = kGridWindowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.cursor = PencilCursor(services_.instance);
  windowClass.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  if (!RegisterWindowClass(services_.instance, windowClass)) return false;

  // WS_POPUP without caption or sizing frame, hidden until one of the Show operations.
  if (!Create(services_.instance, kGridWindowClass, kInteractiveExStyle, WS_POPUP, kGridWindowText, MonitorRect(),
              owner)) {
    return false;
  }
  SetLayeredWindowAttributes(hwnd(), 0, kOverlayAlpha, LWA_ALPHA);
  highlightPen_.reset(CreatePen(PS_SOLID, kHighlightPenWidth, kHighlightColour));
  textFont_.reset(CreateFontW(kTextFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, kTextFontPitchAndFamily,
                              Wide(services_.fontFace)));
  return true;
}

void CGridWnd::ShowForSnapping() {
  if (hwnd() == nullptr) return;
  showingForSnapping_ = true;
  // Topmost without taking the activation from the window being dragged.
  SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  SetWindowLongW(hwnd(), GWL_EXSTYLE, kSnappingExStyle);
  ShowWindow(hwnd(), SW_SHOWNA);
  UpdateWindow(hwnd());
}

void CGridWnd::ShowForEditing() {
  showingForSnapping_ = false;
  ClearPatternName();
  if (hwnd() == nullptr) return;
  MarkTargetArea(std::nullopt);  // a drag's mark, should the window still show one, is no edit's
  SetWindowLongW(hwnd(), GWL_EXSTYLE, kInteractiveExStyle);
  ShowWindow(hwnd(), SW_SHOW);
}

void CGridWnd::ShowForRegistration() {
  showingForSnapping_ = false;
  ClearPatternName();
  if (hwnd() == nullptr) return;
  MarkTargetArea(std::nullopt);
  SetWindowLongW(hwnd(), GWL_EXSTYLE, kInteractiveExStyle);
  SetWindowPos(hwnd(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  ShowWindow(hwnd(), SW_SHOW);
  UpdateWindow(hwnd());
}

void CGridWnd::Hide() {
  targetArea_.reset();
  showingForSnapping_ = false;
  ClearPatternName();
  if (hwnd() == nullptr) return;
  ShowWindow(hwnd(), SW_HIDE);
  UpdateWindow(hwnd());
}

void CGridWnd::MarkTargetArea(const std::optional<Rect>& screenArea) {
  std::optional<Rect> client;
  if (screenArea) {
    client = Rect{screenArea->left - monitor_.left, screenArea->top - monitor_.top, screenArea->right - monitor_.left,
                  screenArea->bottom - monitor_.top};
  }
  const std::vector<Rect> repaint = MarkChangeRepaint(targetArea_, client, kHighlightPenWidth);
  targetArea_ = client;
  if (repaint.empty() || hwnd() == nullptr || !Window::IsVisible()) return;  // a show paints it all
  for (const Rect& part : repaint) {
    const RECT rect = ToRECT(part);
    InvalidateRect(hwnd(), &rect, FALSE);
  }
  // At once: the mark follows the cursor, and the hook messages of a drag come fast.
  UpdateWindow(hwnd());
}

void CGridWnd::ApplyPattern(const Pattern& pattern, bool repaint) {
  geometry_.SetDividers(ParseDividerText(pattern.data, monitor_.width, monitor_.height));
  pattern_ = pattern;
  geometry_.ComputeAreas();
  BuildAreaTexts(static_cast<int>(geometry_.Areas().size()));
  if (repaint && hwnd() != nullptr) {
    InvalidateRect(hwnd(), nullptr, TRUE);
    UpdateWindow(hwnd());
  }
}

void CGridWnd::BuildAreaTexts(int areaCount) {
  texts_ = quadrelle::BuildAreaTexts(services_.registrations, DisplayNumber(), pattern_.number, areaCount,
                                     services_.unregisteredText);
}

void CGridWnd::SetHighlightRect(const Rect& area) {
  highlight_.SetRect(area);
  if (hwnd() != nullptr) InvalidateRect(hwnd(), nullptr, TRUE);
}

void CGridWnd::StartRegistrationTarget() {
  services_.registrations.RegistrationTarget = RegistrationArea{DisplayNumber(), pattern_.number, 0};
  highlight_.RequestForRegistrationStart();
}

void CGridWnd::CenterOnMonitor(HWND window) const {
  RECT rect{};
  if (window == nullptr || !GetWindowRect(window, &rect)) return;
  const Point origin = CenteredOnMonitor(monitor_, rect.right - rect.left, rect.bottom - rect.top);
  SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CGridWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers the whole update rectangle, black included
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_SHOWWINDOW:
      OnShowWindow(wParam != FALSE);
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && inputHandler_ != nullptr && inputHandler_->OnSetCursor(*this)) return TRUE;
      return DefaultProcessing(message, wParam, lParam);
    case WM_SETREDRAW:
      // The default handling of a redraw switched on sets WS_VISIBLE: a hidden grid window would
      // appear black over the whole monitor. This program never sends it; another one may.
      if (!Window::IsVisible()) return 0;
      return DefaultProcessing(message, wParam, lParam);
    case WM_TIMER:
      if (wParam == kPatternNameTimerId) {
        ClearPatternName();
        return 0;
      }
      return DefaultProcessing(message, wParam, lParam);
    case WM_CLOSE:
      return 0;  // the user cannot close a grid window
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      if (RouteInput(message, wParam, lParam)) return 0;
      return DefaultProcessing(message, wParam, lParam);
  }
}

bool CGridWnd::RouteInput(UINT message, WPARAM wParam, LPARAM lParam) {
  const Point client{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  GridInputHandler* const handler = inputHandler_;
  switch (message) {
    case WM_LBUTTONDOWN:
      if (handler) handler->OnLeftButtonDown(*this, client, wParam);
      return true;
    case WM_MOUSEMOVE:
      if (handler) handler->OnMouseMove(*this, client, wParam);
      return true;
    case WM_LBUTTONUP:
      if (handler) handler->OnLeftButtonUp(*this, client, wParam);
      return true;
    case WM_RBUTTONDOWN:
      if (handler) handler->OnRightButtonDown(*this, client, wParam);
      return true;
    case WM_KEYDOWN:
      if (handler) handler->OnKeyDown(*this, wParam);
      return true;
    case WM_KILLFOCUS:
      if (handler) handler->OnFocusLost(*this);
      return true;
    default:
      return false;
  }
}

Rect CGridWnd::PatternNameBox() const {
  constexpr int kTop = 48;
  constexpr int kHeight = 48;
  return Rect{0, kTop, monitor_.width, kTop + kHeight};
}

void CGridWnd::ShowPatternName(const std::u16string& name) {
  patternName_ = name;
  if (hwnd() == nullptr) return;
  const RECT box = ToRECT(PatternNameBox());
  InvalidateRect(hwnd(), &box, FALSE);
  SetTimer(hwnd(), kPatternNameTimerId, kPatternNameMilliseconds, nullptr);
}

void CGridWnd::ClearPatternName() {
  if (patternName_.empty()) return;
  patternName_.clear();
  if (hwnd() == nullptr) return;
  KillTimer(hwnd(), kPatternNameTimerId);
  const RECT box = ToRECT(PatternNameBox());
  InvalidateRect(hwnd(), &box, FALSE);
}

void CGridWnd::OnPaint() {
  RECT bounds{};
  GetUpdateRect(hwnd(), &bounds, FALSE);
  const std::vector<Rect> parts = UpdateParts(hwnd(), bounds);
  PaintScope paint(hwnd());
  if (paint.dc() == nullptr) return;
  GridScene scene;
  scene.dividers = &geometry_.Dividers();
  scene.highlightFrame = highlight_.TakeFrameToPaint();
  scene.targetFrame = targetArea_;
  scene.highlightPen = highlightPen_.get();
  if (InRegistrationMode()) {
    scene.areas = &geometry_.Areas();
    scene.texts = &texts_;
    scene.textFont = textFont_.get();
  } else if (showingForSnapping_) {
    scene.numberedAreas = &geometry_.Areas();
    scene.textFont = textFont_.get();
    scene.banner = patternName_;
    scene.bannerBox = PatternNameBox();
  }
  painter_.Paint(paint.dc(), parts, monitor_.width, scene);
}

void CGridWnd::ShowEditedDividers(const std::vector<Divider>& dividers, const std::vector<Rect>& changed) {
  geometry_.SetDividers(dividers);
  if (hwnd() == nullptr) return;
  for (const Rect& rect : changed) {
    const RECT area = ToRECT(rect);
    InvalidateRect(hwnd(), &area, FALSE);
  }
}

void CGridWnd::OnShowWindow(bool showing) {
  if (!showing) {
    // Leave the window black for the moment it is shown again, and have that show repaint it
    // completely: the old lines never come back.
    WindowDc dc(hwnd());
    RECT client{};
    if (dc && GetClientRect(hwnd(), &client)) FillRect(dc.get(), &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InvalidateRect(hwnd(), nullptr, TRUE);
    // Hidden, the window paints nothing: its buffer goes until it is shown again.
    painter_.ReleaseBuffer();
  }
  SetClassCursor();
}

void CGridWnd::SetClassCursor() {
  const HCURSOR cursor = CursorForRegistrationState(services_.registrations.RegistrationDisplayState) == GridCursor::Hand
                             ? LoadCursorW(nullptr, IDC_HAND)
                             : PencilCursor(services_.instance);
  SetClassLongPtrW(hwnd(), GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
}

void CGridWnd::OnDestroy() {
  if (GetCapture() == hwnd()) ReleaseCapture();
  painter_.ReleaseBuffer();
}

}  // namespace quadrelle::win32
