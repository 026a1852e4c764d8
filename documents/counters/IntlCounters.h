#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The counters window's own texts: Spanish for every Spanish language, English otherwise.
class TIntlCounters {
public:
    explicit TIntlCounters(TLanguageLocation ALanguage);

    QString Caption;
    QString HeadCounter;
    QString HeadDigits;
    QString Customers;
    QString Suppliers;
    QString WhEntries;
    QString WhOutputs;
    QString SttCommissions;
    QString Shipments;
    QString Batches;
    QString TextDigitsRange;
};
