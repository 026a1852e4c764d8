#pragma once

// The rows of the script steps of a new enterprise's basic data, as data: one
// statement per row, values bound, texts in the run's language.

#include "Corvelan.LanguageLocation.h"
#include "DB_DataLoadingStep.h"

// A text in its Spanish and English forms.
struct TBilingual {
    const char* Es;
    const char* En;
    QString In(bool Spanish) const { return QString::fromUtf8(Spanish ? Es : En); }
};

// A code with its description in both languages.
struct TCodeText {
    const char* Code;
    TBilingual Text;
};

namespace InvoicingBasicRows {

// The user every new enterprise starts with.
inline const char* const DefaultUser = "DEFAULT";

QList<TBoundStatement> Control(TLanguageLocation Language);
QList<TBoundStatement> Users();
QList<TBoundStatement> ReportGroups(bool Spanish);
QList<TBoundStatement> Forms(bool Spanish);
QList<TBoundStatement> Taxes(bool Spanish);
QList<TBoundStatement> Parameters(bool Spanish);
QList<TBoundStatement> FreeFields();
QList<TBoundStatement> ConfigUser();
QList<TBoundStatement> ParamsMnf();
// The accounting link's settings row, every value empty.
QList<TBoundStatement> ConnectOldAccounting();
QList<TBoundStatement> MovementTypes(bool Spanish);
QList<TBoundStatement> Counters();

} // namespace InvoicingBasicRows
