#include "app/dialog_key_rules.h"

namespace quadrelle {

namespace {
constexpr unsigned kKeyDown = 0x0100;  // WM_KEYDOWN
constexpr std::uintptr_t kReturn = 0x0D;
constexpr std::uintptr_t kEscape = 0x1B;
}  // namespace

DialogKeyAction DecideDialogKey(unsigned message, std::uintptr_t virtualKey, const DialogKeyContext& context) {
  if (message != kKeyDown) return DialogKeyAction::PassOn;
  if (context.renamingPattern && !context.isEditing && (virtualKey == kReturn || virtualKey == kEscape)) {
    return DialogKeyAction::PassOn;
  }
  if (virtualKey == kReturn) {
    if (context.monitorListDroppedDown) return DialogKeyAction::PassOn;
    return context.focusOnMainDialogOrItsLists ? DialogKeyAction::Consume : DialogKeyAction::PassOn;
  }
  if (virtualKey == kEscape) {
    if (context.isEditing) return DialogKeyAction::EndEditingAndConsume;
    return context.hasHintBar ? DialogKeyAction::CloseSettings : DialogKeyAction::CloseSettingsAndConsume;
  }
  return DialogKeyAction::PassOn;
}

}  // namespace quadrelle
