#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>
#include <QStringList>

// The texts of the sales invoice issuing tool: its caption, the messages of its query and
// printing, and the lines its runs write into the results. Spanish for every Spanish
// language code and English otherwise.
struct TIntlIssuingInvSls {
    explicit TIntlIssuingInvSls(TLanguageLocation ALanguage);

    // The language the tool's window is drawn in: its headings, buttons and list headings
    // exist in Spanish only, and its messages go with them.
    static constexpr TLanguageLocation ScreenLanguage = TLanguageLocation::es_ES;

    // The same text in every language.
    static QString TextBookEntryFailed() { return QStringLiteral("Error found Generating Book Entry: "); }

    // The text of the window's control of that name (a heading, label, button or tab);
    // empty for a name the window does not know.
    QString ViewText(const QString& AName) const;
    // The list's headings: the mark, then its columns in order.
    QStringList Headings;

    QString Caption;
    QString TextNoState;
    QString TextEventsNeedState;      // the ready state's description follows
    QString TextBookEntriesNeedState; // the ready state's description follows

    // Printing.
    QString TextNoLines;
    QString TextNoneMarked;
    QString TextSeriesDesign;
    QString TextSeriesNotFound; // %1 the series
    QString ReportListTitle;

    // The change of state.
    QString TextEndOfStates;

    // The receivables.
    QString TextNoPlanner;
    QString TextEventsAlreadyMade;
    QString TextNoPaymentForm;
    QString TextEndOfEvents;

    // The journal entries.
    QString BookEntryProgressTitle;
    QString TextNoAccounting;          // on the message line
    QStringList TextNoAccountingLines; // in the results
    QString TextEndOfBookEntries;
    QString TextNoAccount;       // %1 customer, %2 his name
    QString TextEntryNotANumber; // %1 series, %2 number, %3 the stored entry
    QString TextEntryKept;       // %1 series, %2 number
    QString TextReplaceEntry;    // %1 series, %2 number
    QString TextCanceledByUser;

private:
    bool FSpanish;
};
