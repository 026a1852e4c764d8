#pragma once

#include "Corvelan.DBController.h"
#include "DocumentTypes.h"

#include <QStringList>

#include <memory>

// The statements of the numbering series. The series code always travels as
// :prmCD_SERIES and a number as :prmNUMBER; table and column names come only from
// the document-type table.
namespace DMSeries {

// Every column of SERIES, no condition, no order (the query QSeries).
QStringList Series();
QStringList SeriesByCode();
// The active series of one kind (:prmDOCUMENT), by PRIORITY.
QStringList ActiveSeriesOfKind();
QStringList Insert();
// One column of the series; AColumn is one of the program's own names.
QStringList ColumnOfSeries(const QString& AColumn);
// VAT_REGIME, empty when null; ACollate is the engine's collation clause.
QStringList VATRegime(const QString& ACollate);
QStringList CountSeriesWithDesign();

// Locks the series row until the transaction ends: DOCUMENT and COUNTER.
QStringList LockSeries(TDBType ADBType);
QStringList CountNumber(const TDocumentType& AType);
// The first number at or above :prmNUMBER that no document of the series holds, in one
// statement: the proposal itself, or one above a used number, whichever is free first.
QStringList FirstFreeNumber(TDBType ADBType, const TDocumentType& AType);
// The numbers at or above :prmNUMBER that documents of the series hold, in order.
QStringList TakenNumbers(const TDocumentType& AType);
// COUNTER becomes :prmNUMBER unless it is already higher.
QStringList RaiseCounter();
// The series and number a document of the kind is stored with, by :prmID.
QStringList StoredNumber(const TDocumentType& AType);

} // namespace DMSeries

// The query of the series model.
class TDataModuleSeries {
public:
    explicit TDataModuleSeries(const TDBController& ADB) : QSeries(ADB.GetQuery(DMSeries::Series())) {}

    std::unique_ptr<TQuery> QSeries;
};
