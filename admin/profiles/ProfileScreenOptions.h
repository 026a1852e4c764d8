#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

#include <span>

class TDBController;

// An option of a screen built after the profiles' option tree was laid down: its parent,
// its code, whether the types "USER" and "OBSERVER" get it ("ADMIN" always does) and its
// captions.
struct TScreenOption {
    const char* Parent;
    const char* Code;
    bool User;
    bool Observer;
    const char* English;
    const char* Spanish;
};

// The options every built screen needs beyond the tree, parents before their children.
// A screen added later adds its option here.
std::span<const TScreenOption> ScreenOptions();

// Adds to the profiles of the application (every one, or only AProfile) the screen options
// they lack, each under its parent, after the parent's last child, with the flags of the
// profile's type and the caption in the language. An option the profile holds, with
// whatever rights an administrator gave it, is left alone; a profile without options (or
// an option whose parent it lacks) gets nothing. AProfileType stands for the type of
// AProfile when its row is not stored yet. One transaction; the number of rows added.
int AddMissingScreenOptions(TDBController& ASystem, const QString& AApplication, TLanguageLocation ALanguage,
                            const QString& AProfile = {}, const QString& AProfileType = {});
