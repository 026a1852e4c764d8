#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QLocale>

// The locale whose separators the user's numbers are written and read with: the one the
// installation names (`Locale/Name`, such as "es_ES"), else the program's language's
// (Spanish 10.760,60, English 10,760.60). The enterprise's formats still decide the digits.
QLocale UserLocale(TLanguageLocation language);

// Makes the user's locale that of every number shown or read from then on, Qt's widgets
// included; screens opened afterwards take it.
void ApplyUserLocale(TLanguageLocation language);
