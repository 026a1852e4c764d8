#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

class TDBIntegrity;
class TFormCustomView;

// Whether the record of that code may be deleted: a code another table uses is refused
// with a message naming the table; otherwise the user is asked (No by default).
bool ConfirmDeletion(TFormCustomView& AView, TDBIntegrity& AIntegrity, const QString& ACode,
                     TLanguageLocation ALanguage);
