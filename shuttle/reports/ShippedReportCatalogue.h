#pragma once

// The printed layouts the program ships, Spanish and English, kept as text files in the
// source tree (shuttle/reports/<language>/: a catalogue and one folder per report group)
// and built into the program.

#include "Corvelan.LanguageLocation.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct TShippedReport {
    QString Group;       // CD_REPORTGROUP
    QString Name;        // CD_REPORT: the template's file name
    QString Description; // DS_REPORT
    QString Version;
    int Position = 0;
    QDateTime Modified;       // DTT_MODIFY, the same wherever the report is stored
    QList<QDateTime> Earlier; // the times of the versions this one replaces
    QString Language;         // "es" or "en", as the template names it
    QByteArray Template;

    // Whether a stored row with that modification time holds a version the program shipped
    // (this one or an earlier one), not a user's design.
    bool AsShipped(const QDateTime& AModified) const;
    // Raises, naming the file, when the template does not load or names another language.
    void CheckTemplate() const;
};

// The reports of the language (Spanish for every Spanish code, English otherwise), in
// catalogue order; read once. Raises, naming the file and line, when the catalogue is
// wrong or a template is missing.
const QList<TShippedReport>& ShippedReports(TLanguageLocation ALanguage);
// The reports of both languages, the Spanish ones first.
QList<TShippedReport> ShippedReportsOfEveryLanguage();
