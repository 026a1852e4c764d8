#pragma once

#include <QtGlobal>

// The mode of a form and, for a registered control, what it becomes in each
// form mode. As a form mode only fmView and fmEdit touch the controls.
enum class TMode : quint8 {
    fmView,     // browsing / active while browsing
    fmEdit,     // editing a record / active while editing
    fmFixed,    // never touched by mode changes
    fmReadOnly, // always deactivated
    fmHidden,   // always hidden
    fmDisabled  // always deactivated
};
