#include "registration_ui/win32/software_selection_dialog.h"

#include "platform/win32/win32_boundary.h"
#include "registration_ui/win32/input_method_detach.h"
#include "registration_ui/win32/registration_messages.h"
#include "registration_ui/win32/url_entry_dialog.h"
#include "registration_ui/app_entry_label.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

CAppSelectDlg::CAppSelectDlg(HINSTANCE instance, RegistrationMode& mode, const CGlobalVariable& registrations,
                             SettingsStore& store, std::u16string unregisteredText)
    : Dialog(instance, IDD),
      mode_(mode),
      registrations_(registrations),
      store_(store),
      unregisteredText_(std::move(unregisteredText)) {}

bool CAppSelectDlg::OnInitDialog() {
  applicationList_.Attach(hwnd(), IDC_APPLICATION_COMBO);
  urlField_.Attach(hwnd(), IDC_URL_COMBO);
  registerButton_.Attach(hwnd(), IDC_REGISTER_BUTTON);
  unregisterButton_.Attach(hwnd(), IDC_UNREGISTER_BUTTON);
  specifyUrlCheck_.Attach(hwnd(), IDC_SPECIFY_URL_CHECK);
  addButton_.Attach(hwnd(), IDC_URL_ADD_BUTTON);
  deleteButton_.Attach(hwnd(), IDC_URL_DELETE_BUTTON);
  browserEntryLabel_ = LoadResourceText(instance(), IDS_BROWSER_PAGES_ENTRY);
  model_.emplace(registrations_, store_.browserSectionCount, store_.RegisteredAppNames, unregisteredText_);
  ShowModel();
  return true;
}

void CAppSelectDlg::OnCommand(int id, int notifyCode, HWND control) {
  if (!model_) return;
  AppSelectModel& model = *model_;
  switch (id) {
    case IDC_REGISTER_BUTTON:
      if (notifyCode == BN_CLICKED) Operate([&] { model.Register(*this); });
      return;
    case IDC_UNREGISTER_BUTTON:
      if (notifyCode == BN_CLICKED) Operate([&] { model.Unregister(); });
      return;
    case IDC_URL_ADD_BUTTON:
      if (notifyCode == BN_CLICKED) Operate([&] { model.Add(*this); });
      return;
    case IDC_URL_DELETE_BUTTON:
      if (notifyCode == BN_CLICKED) Operate([&] { model.Delete(*this); });
      return;
    case IDC_SPECIFY_URL_CHECK:
      if (notifyCode == BN_CLICKED) Operate([&] { model.SetSpecifyUrl(specifyUrlCheck_.IsChecked()); });
      return;
    case IDC_APPLICATION_COMBO:
      if (notifyCode == CBN_SELCHANGE) Operate([&] { model.SelectEntry(applicationList_.CurrentSelection()); });
      return;
    case IDC_URL_COMBO:
      if (notifyCode == CBN_SETFOCUS) DetachInputMethodFromFocus();
      return;
    default:
      Dialog::OnCommand(id, notifyCode, control);
      return;
  }
}

void CAppSelectDlg::OnOK() {
  if (model_ && FocusIsInUrlField()) Operate([&] { model_->Add(*this); });
}

void CAppSelectDlg::OnCancel() {
  closedByUser_ = true;
  if (model_) mode_.CloseSelection(*model_);
  EndModal(IDCANCEL);
}

void CAppSelectDlg::CancelWithoutWriting() { EndModal(IDCANCEL); }

bool CAppSelectDlg::HandleMessage(UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT& result) {
  switch (message) {
    case WM_DISPLAYCHANGE:
      CancelWithoutWriting();
      result = 0;
      return true;
    case WM_DEVICECHANGE:
      result = TRUE;
      return true;
    default:
      return false;
  }
}

bool CAppSelectDlg::ConfirmMove(const std::u16string& name) { return AskMoveToThisArea(hwnd(), instance(), name); }

std::optional<std::u16string> CAppSelectDlg::AskUrl() {
  std::u16string url;
  CAppInputUrlDlg entry(instance(), registrations_.RegisteredUrls, url);
  if (entry.RunModal(hwnd()) != IDOK) return std::nullopt;
  return url;
}

void CAppSelectDlg::ShowUrlTaken() { win32::ShowUrlTaken(hwnd(), instance()); }

void CAppSelectDlg::ShowNameRefused(RegistrableText, const std::u16string&) {
  ShowNameNotRegistrable(hwnd(), instance());
}

void CAppSelectDlg::ShowUrlRefused(RegistrableText, const std::u16string&) {
  ShowUrlNotRegistrable(hwnd(), instance());
}

void CAppSelectDlg::Operate(const std::function<void()>& operation) {
  model_->SetUrlText(urlField_.Text());
  operation();
  // A display change may have ended the dialog while a question of the operation was open.
  if (hwnd() != nullptr) ShowModel();
}

void CAppSelectDlg::ShowModel() {
  const AppSelectModel& model = *model_;
  // The lists are filled again only when they changed, so that a selection made in the open
  // drop-down list with the arrow keys does not close it.
  if (shownEntries_ != model.AppEntries()) {
    shownEntries_ = model.AppEntries();
    applicationList_.ResetContent();
    for (const std::u16string& entry : shownEntries_) {
      applicationList_.Append(ShownAppEntry(entry, browserEntryLabel_));
    }
  }
  if (applicationList_.CurrentSelection() != model.SelectedEntry()) applicationList_.Select(model.SelectedEntry());
  if (shownUrls_ != model.UrlEntries()) {
    shownUrls_ = model.UrlEntries();
    urlField_.ResetContent();
    for (const std::u16string& url : shownUrls_) urlField_.Append(url);
  }
  if (urlField_.Text() != model.UrlText()) urlField_.SetText(model.UrlText());

  const SelectionControls controls = model.Controls();
  registerButton_.Enable(controls.registerEnabled);
  unregisterButton_.Enable(controls.unregisterEnabled);
  specifyUrlCheck_.SetChecked(controls.specifyUrlChecked);
  specifyUrlCheck_.Enable(controls.specifyUrlEnabled);
  addButton_.Enable(controls.addEnabled);
  deleteButton_.Enable(controls.deleteEnabled);
  urlField_.Enable(controls.urlFieldEnabled);
  if (model_->TakeUrlFieldFocusRequest()) {
    urlField_.Focus();
    SendMessageW(urlField_.hwnd(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
  } else if (const HWND focus = GetFocus(); focus == nullptr || IsWindowEnabled(focus) == FALSE) {
    // The button just used may have become disabled: the keyboard goes on in the list.
    SendMessageW(hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(applicationList_.hwnd()), TRUE);
  }
}

bool CAppSelectDlg::FocusIsInUrlField() const {
  const HWND focus = GetFocus();
  return focus != nullptr && (focus == urlField_.hwnd() || IsChild(urlField_.hwnd(), focus) != FALSE);
}

}  // namespace quadrelle::win32
