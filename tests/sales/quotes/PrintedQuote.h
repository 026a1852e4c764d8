#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.LanguageLocation.h"
#include "EnterpriseFormats.h"
#include "ORMBudgetSls.h"
#include "ORMDeliveryNSls.h"
#include "ORMInvoiceSls.h"
#include "ORMOrderSls.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

class TCustomDocumentsModel;

// Quotes and invoices stored on a new enterprise as Accept stores them, for the printing tests and the
// printing benchmark.
namespace PrintedQuote {

struct TLine {
    QString Description;
    QString Quantity;
    QString Price;
    QString Tax;                   // the new enterprise's tax codes: "1" 21 %, "2" 10 %
    QString Surcharge = QString(); // its rate, when the line bears one
};

// Header columns and their values, over those every stored quote has.
using THeaderValues = QList<std::pair<const char*, QString>>;

using ::EnterpriseFormats;
// The document's lines and totals computed as the editor does, then the document stored.
void CalculateAndStore(TDBController& ADB, const TDocumentKind& AKind, THeaderOrm& ADocument);
// Customer C7, "Carpintería Ébano S.L.".
void AddCustomer(TDBController& ADB);
// A quote of C7 in series BS1 dated 2 March 2026, its totals computed as the editor does.
std::unique_ptr<TBudgetSlsOrm> Store(TDBController& ADB, const QString& AId, int ANumber,
                                     const QList<TLine>& ALines, const THeaderValues& AHeader = {});
// The same as a sales invoice in series IS1.
std::unique_ptr<TInvoiceSlsOrm> StoreInvoice(TDBController& ADB, const QString& AId, int ANumber,
                                             const QList<TLine>& ALines, const THeaderValues& AHeader = {});
// The same as a sales order in series OS1.
std::unique_ptr<TOrderSlsOrm> StoreOrder(TDBController& ADB, const QString& AId, int ANumber,
                                         const QList<TLine>& ALines, const THeaderValues& AHeader = {});
// The same as a sales delivery note in series WS1.
std::unique_ptr<TDeliveryNSlsOrm> StoreDeliveryNote(TDBController& ADB, const QString& AId, int ANumber,
                                                    const QList<TLine>& ALines,
                                                    const THeaderValues& AHeader = {});
// The stored document printed to PDF in AFolder with the group's first template, as the
// user USER finds it in the list and Print prints it; the file, empty when the group holds
// none. AReports takes the number of templates the user finds.
QString PrintToPdf(TDBController& ADB, const TDisplayFormats& AFormats, TCustomDocumentsModel& AModel,
                   const TDocumentKind& AKind, const QString& AId, const QString& AGroup,
                   TLanguageLocation ALanguage, const QString& AFolder, int* AReports = nullptr);
// Lines "Line 001" ... with quantities, prices and both rates; every tenth one with a
// description that wraps.
QList<TLine> NumberedLines(int ACount);

} // namespace PrintedQuote
