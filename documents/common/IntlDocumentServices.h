#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The messages of the numbering and workflow services, Spanish for every Spanish
// language code and English otherwise.
struct TIntlDocumentServices {
    explicit TIntlDocumentServices(TLanguageLocation ALanguage);

    // The same text in every language.
    static QString TextSeriesNotConfigured() {
        return QStringLiteral("Debe configurar convenientemente las series de documentos");
    }

    QString TextTotalsNotComputed;
    QString TextNumberNotPositive;
    QString TextSeriesExhausted; // %1 series, %2 the largest number
    QString TextStateNotSet;
    QString TextNotNumberedBySeries; // %1 the document type
    QString TextSeriesOfOtherType;   // %1 series, %2 its type, %3 the document's type
    QString TextSeriesBusy;          // %1 series
    QString TextSeriesNotFound;      // %1 series
    QString TextNumberNotNext;       // %1 series, %2 the number proposed, %3 the series' next one
    QString TextNumberNotGiven;      // %1 series, %2 the number the document carries
    QString TextStateChangeUnset;
    QString TextChangedByAnotherUser;
    // A batch's refusals of a document another user changed since it was listed.
    QString TextMovedMeanwhile; // %1 the state the document is in now
    QString TextDeletedMeanwhile;
    QString TextChangedStaysChosen; // %1 the state the document is still in
    QString TextLineNumberInUse;    // %1 the line number
    QString TextStateNotAllowed;    // %1 the state's description, %2 the action
    QString TextActionEdit;
    QString TextActionClone;
    QString TextActionDelete;
};
