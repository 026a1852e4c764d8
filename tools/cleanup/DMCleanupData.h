#pragma once

#include <QString>
#include <QStringList>

// The statements of the cleanup tool; every value is a parameter.
namespace TDataModuleCleanupData {

// The first invoice line of series :prmCD_SERIES_INV that came from a delivery note of
// series :prmCD_SERIES_DLN, with the delivery note's line of origin.
QStringList CheckSeries();
QStringList ExistsSeries();    // :prmDOCUMENT, :prmCD_SERIES
QStringList InvoiceSeriesOf(); // :prmDOCUMENT, :prmCD_SERIES
// The headers of one series in number order: SELECT * from the table.
QStringList SelectHeaders(const QString& ATable, const QString& ANumberColumn);
// The external database's tables have no index: a document's rows are found by reading each
// table once in the order of the document's key, beside its headers in the same order.
QStringList SelectHeadersByKey(const QString& ATable, const QString& AKey);
QStringList SelectAllByKey(const QString& ATable, const QString& AKey);
// The rows of one document (:prmID).
QStringList SelectOfDocument(const QString& ATable, const QString& AKey);
// The identifiers of one series (:prmCD_SERIES).
QStringList SelectIds(const QString& ATable, const QString& AKey);
QStringList CountHeaders(const QString& ATable);                      // :prmCD_SERIES
QString ExistsKey(const QString& ATable, const QString& AKey);        // :prmKEY
QString DeleteOfDocument(const QString& ATable, const QString& AKey); // :prmID
QString InsertPlaceholderCustomer();
QString InsertPlaceholderPaymentForm();

} // namespace TDataModuleCleanupData
