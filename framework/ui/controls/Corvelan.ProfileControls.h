#pragma once

#include "Corvelan.ProfileOptions.h"

class QObject;
class QWidget;

// The profile's rights applied to a screen's controls.

// Every menu action and menu of AForm whose object name is "MenuItem<Option>" or
// "SubMenu<Option>" follows that option: enabled and shown, shown but disabled, or
// hidden and disabled. An item whose option the profile lacks, and every other
// item, keeps its state.
void ApplyProfileToMenu(const TOptionList& AProfile, QWidget& AForm);
// The same rule for one menu action or menu.
void ApplyProfileToMenuEntry(const TOptionList& AProfile, QObject& AEntry);

// A control (widget or action) follows the option the same way; a missing option
// hides and disables it.
void ApplyProfileToComponent(const TOptionList& AProfile, QObject* AComponent, const QString& AOptionName);
