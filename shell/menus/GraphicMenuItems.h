#pragma once

#include <QString>

#include <span>

// One picture button of the working graphic menu: its label (a common text), the
// profile option that governs it, the screen it opens (none for the warehouse
// movements) and whether it counts for its group's heading.
struct TGraphicButtonDef {
    const char* Name;
    const QString* Label;
    const char* Option;
    const char* Controller;
    bool DecidesHeading = true;
};

// A group of buttons under its heading (a common text).
struct TGraphicGroupDef {
    const char* Heading;
    const QString* Caption;
    std::span<const TGraphicButtonDef> Buttons;
};

// The five groups of the working graphic menu, in screen order.
std::span<const TGraphicGroupDef> WorkingGraphicMenu();

// A button of the administration graphic menu and the screen it opens (none for help and news).
struct TAdminButtonDef {
    const char* Name;
    const QString* Label;
    const char* Controller;
};
std::span<const TAdminButtonDef> AdministrationGraphicMenu();
