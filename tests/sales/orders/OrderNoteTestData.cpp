#include "OrderNoteTestData.h"

#include "Corvelan.Exceptions.h"
#include "DocumentStore.h"
#include "ORMDeliveryNSls.h"
#include "ORMOrderSls.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"
#include "TestDatabase.h"

void StoreTestDocument(TDBController& ADB, const QString& ADocType, const QString& AId,
                       const QString& ASeries, int ANumber, const QString& AState) {
    static const TDisplayFormats formats;
    const bool order = ADocType == QLatin1String("ORD_SLS");
    const TDocumentKind& kind = order ? OrdSlsKind() : DlnSlsKind();
    std::unique_ptr<THeaderOrm> document;
    if (order)
        document = std::make_unique<TOrderSlsOrm>(formats);
    else
        document = std::make_unique<TDeliveryNSlsOrm>(formats);
    FillTestSalesHeader(*document, kind, AId, ASeries);
    SetTestText(*document, qPrintable(kind.NumberColumn()), QString::number(ANumber));
    SetTestText(*document, "CD_DOC_STATE", AState);
    AddTestSalesLine(*document, QStringLiteral("Table"), QStringLiteral("1"), QStringLiteral("10"));
    CalculateTestDocument(*document, kind);
    TTransaction transaction(ADB);
    TDocumentStore(ADB, kind).Store(*document, true);
    transaction.Commit();
}

TStoringConverter::TStoringConverter(QString ATargetLines, QString ATargetId, QString ASourceId,
                                     TAppModule AModule)
    : FTargetLines(std::move(ATargetLines)), FTargetId(std::move(ATargetId)), FSourceId(std::move(ASourceId)),
      FModule(AModule) {}

TIdDocument TStoringConverter::Convert(TDBController& ADB, const QString& AIdSource) {
    Called << AIdSource;
    TIdDocument made;
    made.ID_DOC_ORIGIN = AIdSource;
    made.MODULE_TARGET = FModule;
    made.ID_DOC_TARGET = QStringLiteral("T-%1").arg(Called.size());
    made.NUMBER_TARGET = Called.size();
    ExecOn(ADB,
           QStringLiteral("INSERT INTO %1 (%2, %3, %4, APPLY_SURCHARGE) VALUES (:prmT, 1, :prmS, 'N')")
               .arg(FTargetLines, FTargetId,
                    QString(FTargetId).replace(QStringLiteral("ID_"), QStringLiteral("LN_")), FSourceId),
           {{"prmT", made.ID_DOC_TARGET}, {"prmS", AIdSource}});
    if (Fail) throw Exception(QStringLiteral("The target was refused"));
    return made;
}
