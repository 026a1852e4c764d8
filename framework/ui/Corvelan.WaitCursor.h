#pragma once

// The wait cursor over every window of the program while the object lives; the
// previous cursor comes back however the scope is left (return or exception).
// Objects nest. Work that holds the GUI thread (a list's query) cannot show it
// later than it starts, so the cursor goes up at once; a short piece of work
// takes it down again before the eye notices.
class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};
