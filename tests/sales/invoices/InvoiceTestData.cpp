#include "InvoiceTestData.h"

#include "ControllerSeries.h"
#include "DocumentsDatabase.h"
#include "ModelInvoicesSls.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"

#include <thread>

QStringList SaveInvoicesFromTwoConnections(const DocumentsDatabase& ADb, int AEach) {
    const TDisplayFormats formats;
    QStringList failures[2];
    const auto saver = [&](int AIndex) {
        // A connection belongs to the thread that opens it.
        auto setup = ADb.NewSetup();
        TSeriesController series(*setup);
        TInvSlsModel model(*setup->DBController(), formats, true);
        for (int i = 0; i < AEach; ++i) {
            try {
                TInvoiceSlsOrm invoice(formats);
                FillTestSalesHeader(invoice, InvSlsKind(), QStringLiteral("T%1-%2").arg(AIndex).arg(i),
                                    QStringLiteral("F"));
                AddTestSalesLine(invoice, QStringLiteral("Line"), QStringLiteral("1"), QStringLiteral("10"));
                CalculateTestDocument(invoice, InvSlsKind());
                TInvSlsModel::SetNewSerialNumber(series, invoice, QStringLiteral("F"));
                model.SaveDocument(series, invoice, TNumbering::nmFix, true);
            } catch (const std::exception& e) {
                failures[AIndex] << QString::fromUtf8(e.what());
            }
        }
    };
    std::thread first(saver, 0);
    std::thread second(saver, 1);
    first.join();
    second.join();
    return failures[0] + failures[1];
}
