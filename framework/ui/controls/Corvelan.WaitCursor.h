#pragma once

#include "Corvelan.SmartCursor.h"

// The busy cursor for the life of a scope, over TSmartCursor::HourGlass. Work that
// holds the GUI thread (a list's query) cannot show it later than it starts, so the
// cursor goes up at once; a short piece of work takes it down again before the eye
// notices.
class TWaitCursor {
public:
    TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    std::shared_ptr<ISmartCursor> FCursor;
};
