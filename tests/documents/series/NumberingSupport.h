#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.ORMClasses.h"
#include "Corvelan.Setup.h"

#include <QVariantMap>

// The columns of a sales-quote header that saving reads, with a proposed number,
// a state and (unless told otherwise) computed totals.
class TTestQuoteOrm final : public TCustomOrm {
public:
    TTestQuoteOrm(const QString& id, const QString& series, int number, bool totalsComputed = true);

    TOrmField* FID_BDG_SLS = nullptr;
    TOrmField* FCD_SERIES = nullptr;
    TOrmField* FNM_BDG_SLS = nullptr;
    TOrmField* FCD_DOC_STATE = nullptr;
    TOrmField* FIMP_TOTAL = nullptr;

protected:
    void Initialize() override;
};

// What a quote's model writes: the header row (ID, series, number, state).
void InsertQuoteRow(TDBController& db, const TCustomOrm& header);
// The header row and `lines` line rows of the quote.
void InsertQuoteRows(TDBController& db, const TCustomOrm& header, int lines);

// Saves `count` quotes in a series (A unless told) through the numbering service, each
// proposing the series' next number as a screen does, each with `lines` lines in the
// same transaction. Returns the failures' texts.
QStringList SaveQuotes(TSetup& setup, const QString& idPrefix, int count,
                       const QString& series = QStringLiteral("A"), int lines = 0);
