#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts every series screen shares: the counter, priority and flags, and the
// target series, journal, document and copies of the kinds that have them.
class TIntlSeries {
public:
    explicit TIntlSeries(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelLastValueAssigned;
    QString LabelPriority;
    QString CheckBoxIsManual;
    QString CheckBoxActive;
    QString LabelRelOrders;
    QString LabelRelDeliveryN;
    QString LabelRelInvoices;
    QString LabelRelEvents;
    QString LabelJournalType;
    QString LabelDocument;
    QString LabelNMCopies;
    // A target series of another kind: its code, its kind, the target's kind.
    QString TextSeriesOfAnotherKind;
};
