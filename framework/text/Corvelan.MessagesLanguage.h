#pragma once

#include "Corvelan.LanguageLocation.h"

// The language of the messages that layers below the screens raise for the whole process
// (a database the engine reports damaged): the program's, set with it.
TLanguageLocation MessagesLanguage();
void SetMessagesLanguage(TLanguageLocation ALang);
