#pragma once

#include <cstdint>

namespace quadrelle {

// Where a key message of the user-interface thread is aimed, as far as the main dialog's
// [Enter] and [Esc] rules care.
struct DialogKeyContext {
  // The focus is on the monitor combo box, the pattern list or the main dialog itself.
  bool focusOnMainDialogOrItsLists = false;
  bool isEditing = false;
  bool hasHintBar = false;
  // A pattern's name is being edited in the list: its field takes [Enter] and [Esc].
  bool renamingPattern = false;
  // The monitor combo box shows its list: [Enter] chooses from it and closes it.
  bool monitorListDroppedDown = false;
};

enum class DialogKeyAction {
  PassOn,                   // the key takes its normal way
  Consume,                  // swallowed
  EndEditingAndConsume,     // the divider edit ends, the key is swallowed
  CloseSettings,            // the pattern settings dialog closes, the key goes on
  CloseSettingsAndConsume,  // the pattern settings dialog closes, the key is swallowed
};

// The dialog has no OK button and [Enter] must never end it; [Esc] ends a divider edit, and
// otherwise closes the pattern settings dialog. A rename in the list and the dropped-down
// monitor list keep their own [Enter] (and the rename its [Esc], which cancels only it).
DialogKeyAction DecideDialogKey(unsigned message, std::uintptr_t virtualKey, const DialogKeyContext& context);

}  // namespace quadrelle
