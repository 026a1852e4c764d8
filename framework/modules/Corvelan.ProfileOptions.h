#pragma once

#include "Corvelan.Modes.h"
#include "Corvelan.ORMOption.h"

#include <functional>

// What a profile option grants over the control it governs.
enum class TOptionRight { orEnabled, orReadOnly, orHidden };

// The first option named exactly AOptionName (case-sensitive), depth first with
// each option before its children. Found is set only when one matches; callers
// start it false. Null when nothing matches.
TOptionOrm* GetOption(const TOptionList& AOptions, const QString& AOptionName, bool& Found);

// IS_ENABLED/IS_VISIBLE "Y"/"Y" enable, "N"/"Y" leave visible but unusable; any
// other pair hides.
TOptionRight OptionRight(const TOptionOrm& AOption);
// The right of the option in the profile; a missing option hides.
TOptionRight OptionRight(const TOptionList& AProfile, const QString& AOptionName);

// The option a menu entry's rights are read from: its object name without the
// leading "MenuItem" or "SubMenu"; empty for other names.
QString MenuOptionName(const QString& AEntryName);

// The mode a control governed by the option takes: ADefault when enabled,
// fmReadOnly when read-only, fmHidden when hidden or not found.
TMode GetOptionStatus(const TOptionList& AProfile, const QString& AOptionName, TMode ADefault);

// The profile's rights as the controllers manager and the screens ask for them:
// the mode a control governed by the option takes, ADefault when the profile
// grants the option in full.
using TOptionStatusFunc = std::function<TMode(const QString& AOptionName, TMode ADefault)>;
