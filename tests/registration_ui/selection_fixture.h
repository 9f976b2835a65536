#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grid/area_texts.h"
#include "settings/configuration_fixture.h"
#include "registration_ui/app_select_model.h"
#include "registration/global_variable.h"
#include "registration/registration_printers.h"
#include "registration/stored_registrations.h"

namespace quadrelle::testing {

inline const std::u16string kUnregistered = u"Unregistered";

// The answers a user gives to the selection dialog's questions, and a record of what was asked.
class ScriptedPrompts final : public SelectionPrompts {
 public:
  bool ConfirmMove(const std::u16string& name) override {
    asked.push_back("move " + Utf16ToUtf8(name));
    return moveAnswer;
  }
  std::optional<std::u16string> AskUrl() override {
    asked.push_back("url");
    return urlAnswer;
  }
  void ShowUrlTaken() override { asked.push_back("taken"); }
  void ShowNameRefused(RegistrableText, const std::u16string& name) override {
    asked.push_back("refused " + Utf16ToUtf8(name));
  }
  void ShowUrlRefused(RegistrableText, const std::u16string& url) override {
    asked.push_back("refused " + Utf16ToUtf8(url));
  }

  bool moveAnswer = true;
  std::optional<std::u16string> urlAnswer;
  std::vector<std::string> asked;
};

// Registrations of monitor 1 and 2 under pattern 7 (four areas), stored in memory and key by key
// in a real Config.ini; the selection dialog is opened on `target`, whose tables are built the
// way the shown grid window builds them.
struct SelectionFixture {
  using RegAppList = CGlobalVariable::RegAppList;
  using RegUrlList = CGlobalVariable::RegUrlList;
  static constexpr int kPattern = 7;
  static constexpr int kAreaCount = 4;

  void Store(const RegAppList& record) { StoreRegistration(registrations, store(), record); }
  void Store(const RegUrlList& record) { StoreRegistration(registrations, store(), record); }

  // Names offered besides the registered ones (running applications).
  AppSelectModel Open(int area, int monitor = 1, std::vector<std::u16string> running = {}) {
    registrations.RegistrationTarget = RegistrationArea{monitor, kPattern, area};
    const AreaTexts texts = BuildAreaTexts(registrations, monitor, kPattern, kAreaCount, kUnregistered);
    registrations.CopyAreaTables(texts.names, texts.urls, kAreaCount);
    store().RegisteredAppNames.clear();
    for (const RegAppList& app : registrations.RegisteredApps) store().RegisteredAppNames.push_back(app.name);
    if (!registrations.RegisteredUrls.empty() && registrations.WholeBrowser() == nullptr) {
      store().RegisteredAppNames.push_back(std::u16string(kBrowserAppName));
    }
    for (auto& name : running) store().RegisteredAppNames.push_back(name);
    return AppSelectModel(registrations, store().browserSectionCount, store().RegisteredAppNames, kUnregistered);
  }

  static void Select(AppSelectModel& model, const std::u16string& entry) {
    const auto& entries = model.AppEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i] == entry) {
        model.SelectEntry(static_cast<int>(i));
        return;
      }
    }
    ADD_FAILURE() << "no entry " << Utf16ToUtf8(entry);
  }

  SettingsStore& store() { return config.store; }

  ConfigurationFixture config;
  CGlobalVariable registrations;
  ScriptedPrompts prompts;
};

}  // namespace quadrelle::testing
