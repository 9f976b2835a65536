#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registration/global_variable.h"
#include "registration/registration_texts.h"

namespace quadrelle {

// What the software selection dialog asks or tells the user while it works.
class SelectionPrompts {
 public:
  virtual ~SelectionPrompts() = default;
  // The question whether `name`, registered to another area, moves to this one; true on OK.
  virtual bool ConfirmMove(const std::u16string& name) = 0;
  // The URL entry dialog (the browser is registered as a whole elsewhere); none on Cancel.
  virtual std::optional<std::u16string> AskUrl() = 0;
  // The URL is registered to another area already (message 2002).
  virtual void ShowUrlTaken() = 0;
  // The application name or the URL cannot be kept in the configuration file.
  virtual void ShowNameRefused(RegistrableText why, const std::u16string& name) = 0;
  virtual void ShowUrlRefused(RegistrableText why, const std::u16string& url) = 0;
};

// The enabling and checking of the selection dialog's controls.
struct SelectionControls {
  bool registerEnabled = false;
  bool unregisterEnabled = false;
  bool specifyUrlChecked = false;
  bool specifyUrlEnabled = false;
  bool addEnabled = false;
  bool deleteEnabled = false;
  bool urlFieldEnabled = false;

  friend bool operator==(const SelectionControls& a, const SelectionControls& b) {
    return a.registerEnabled == b.registerEnabled && a.unregisterEnabled == b.unregisterEnabled &&
           a.specifyUrlChecked == b.specifyUrlChecked && a.specifyUrlEnabled == b.specifyUrlEnabled &&
           a.addEnabled == b.addEnabled && a.deleteEnabled == b.deleteEnabled && a.urlFieldEnabled == b.urlFieldEnabled;
  }
};

// Copies of the registration lists that the selection dialog changes; its Close writes them back.
struct WorkingRegistrations {
  std::vector<CGlobalVariable::RegAppList> apps;
  std::vector<CGlobalVariable::RegUrlList> urls;
  int browserCount = 0;  // the next free browser index
};

// The software selection dialog without its window: the application list with its markers
// ("* " registered to the target area, "! " registered to another one), the URL list and field
// of the target area, the enabling rules, and the working copies its buttons change.
//
// Two rules are kept firmer than a plain reading of the buttons would: a whole-browser
// registration of another area never gives way to this area's URLs (only this area's own does),
// and there is never a second whole-browser record.
class AppSelectModel {
 public:
  static constexpr int kMaxNamesPerArea = 5;
  static constexpr int kMaxUrlsPerArea = 10;

  // Fills the lists for the area named by registrations.RegistrationTarget, from its target
  // tables. Names of the area that are not yet offered are appended to `registeredAppNames`.
  AppSelectModel(const CGlobalVariable& registrations, int browserSectionCount,
                 std::vector<std::u16string>& registeredAppNames, std::u16string_view unregisteredText);

  const std::vector<std::u16string>& AppEntries() const { return appEntries_; }
  // The selected application entry, or -1.
  int SelectedEntry() const { return selected_; }
  void SelectEntry(int index);
  const std::vector<std::u16string>& UrlEntries() const { return urlEntries_; }
  // The URL field's edit text; the dialog hands over what the user typed before Add and Delete.
  const std::u16string& UrlText() const { return urlText_; }
  void SetUrlText(std::u16string text) { urlText_ = std::move(text); }
  SelectionControls Controls() const;
  // True once after an operation that wants the caret in the URL field, its text selected.
  bool TakeUrlFieldFocusRequest();

  // The buttons and the check box.
  void Register(SelectionPrompts& prompts);
  void Unregister();
  void SetSpecifyUrl(bool checked);
  void Add(SelectionPrompts& prompts);
  void Delete(SelectionPrompts& prompts);

  bool Changed() const { return changed_; }
  const WorkingRegistrations& Working() const { return working_; }

 private:
  using RegAppList = CGlobalVariable::RegAppList;
  using RegUrlList = CGlobalVariable::RegUrlList;

  std::u16string SelectedText() const;
  void ReplaceSelectedEntry(std::u16string text);
  bool IsTarget(int monitor, int pattern, int area) const;
  RegUrlList UrlRecordHere(std::u16string url) const;
  // Appends a whole-browser record of this area unless one exists anywhere; false then.
  bool AppendWholeBrowserHere();
  // The first whole-browser record of the working copy, if it belongs to this area.
  std::vector<RegAppList>::iterator WholeBrowserHere();
  void FreeBrowserIndex(int browserIndex);
  // The URL entry dialog's URL becomes this area's first URL; false on Cancel.
  bool RegisterUrlFromEntryDialog(SelectionPrompts& prompts);
  int MarkedEntryCount() const;
  // The field is emptied whenever the enabling leaves it disabled.
  void ClearDisabledUrlField();

  RegistrationArea target_;
  std::vector<std::u16string> appEntries_;
  int selected_ = -1;
  std::vector<std::u16string> urlEntries_;
  std::u16string urlText_;
  bool focusUrlField_ = false;

  WorkingRegistrations working_;
  bool specifyUrlChecked_ = false;
  // "Specify URL" is ticked on the unregistered browser entry and no URL has been added yet.
  bool firstUrlPending_ = false;
  bool wholeBrowserHere_ = false;
  bool wholeBrowserTaken_ = false;
  bool changed_ = false;
};

// What the URL entry dialog's OK does with the typed text: stays open (empty), refuses it, or
// ends with the trimmed URL. Compared with the stored registrations without regard to case.
struct UrlEntryVerdict {
  enum class Kind { KeepOpen, Taken, Refused, Accepted };
  Kind kind = Kind::KeepOpen;
  RegistrableText why = RegistrableText::Accepted;  // for Refused
  std::u16string url;                               // for Accepted
};
UrlEntryVerdict JudgeEnteredUrl(std::u16string_view typed, const std::vector<CGlobalVariable::RegUrlList>& stored);

}  // namespace quadrelle
