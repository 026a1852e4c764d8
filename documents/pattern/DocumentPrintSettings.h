#pragma once

#include <QString>

class TCustomOrm;

// What the user's configuration says about printing a document of one kind.
struct TPrintSettings {
    bool ShowList = true; // without a configuration: the list, as a new user has it
    QString Report;
    int Copies = 1;
};

// The <kind>_SHOW_REPORTS, _CD_REPORT and _NM_COPIES of the user's configuration; copies
// fall back on the enterprise's NCOPIES_DEFAULT, and at least one.
TPrintSettings UserPrintSettings(const QString& AKind);

// The column's text, trimmed; empty for a missing record or column.
QString TrimmedColumnText(const TCustomOrm* ARecord, const QString& AColumn);
