#include "PrintedQuote.h"

#include "DocumentStore.h"
#include "EnterpriseTables.h"
#include "ModelCustomDocuments.h"
#include "ModelDocumentReports.h"
#include "ModelReporting.h"

#include <QDateTime>

namespace PrintedQuote {

void AddCustomer(TDBController& ADB) {
    InsertRow(ADB, QStringLiteral("CUSTOMERS"),
              {{QStringLiteral("CD_CUSTOMER"), QStringLiteral("C7")},
               {QStringLiteral("DS_CUSTOMER"), QStringLiteral("Carpintería Ébano S.L.")}});
}

namespace {

void FillLine(TCustomOrm& ALine, const TLine& AData) {
    ALine.New();
    ALine.Field(QStringLiteral("DESCRIPTION")).SetAsString(AData.Description);
    ALine.Field(QStringLiteral("QTY_QUANTITY")).SetAsString(AData.Quantity);
    ALine.Field(QStringLiteral("PRI_UNIT")).SetAsString(AData.Price);
    ALine.Field(QStringLiteral("APPLY_SURCHARGE"))
        .SetAsString(AData.Surcharge.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y"));
    if (!AData.Surcharge.isEmpty()) ALine.Field(QStringLiteral("PRC_SURCHARGE")).SetAsString(AData.Surcharge);
    ALine.Field(QStringLiteral("CD_TAX")).SetAsString(AData.Tax);
    ALine.Field(QStringLiteral("PRC_TAX"))
        .SetAsString(AData.Tax == QLatin1String("1") ? QStringLiteral("21") : QStringLiteral("10"));
    ALine.Post();
    ALine.LineState = rsNew;
}

// A document of the kind for C7 in the series, dated 2 March 2026, its totals computed.
template <class THeader, class TLineOrm>
std::unique_ptr<THeader> StoreOfKind(TDBController& ADB, const TDocumentKind& AKind, const QString& ASeries,
                                     const QString& AId, int ANumber, const QList<TLine>& ALines,
                                     const THeaderValues& AHeader) {
    static const TDisplayFormats formats = EnterpriseFormats();
    auto document = std::make_unique<THeader>(formats);
    document->New();
    document->Field(AKind.IdColumn()).SetAsString(AId);
    document->Field(AKind.NumberColumn()).SetAsString(QString::number(ANumber));
    THeaderValues values{{"CD_SERIES", ASeries},
                         {"CD_DOC_STATE", QStringLiteral("IN_COURSE")},
                         {"CD_CUSTOMER", QStringLiteral("C7")},
                         {"DS_CUSTOMER", QStringLiteral("Carpintería Ébano S.L.")},
                         {"ADDR_LINE_1", QStringLiteral("Calle del Roble 12")},
                         {"POSTAL_CODE", QStringLiteral("42001")},
                         {"CITY", QStringLiteral("Soria")},
                         {"ID_FISCAL", QStringLiteral("B42123456")},
                         {"ACCOUNT_BLOCKED", QStringLiteral("N")},
                         {"SURCHARGE", QStringLiteral("N")},
                         {"IS_EXPORT", QStringLiteral("N")},
                         {"PRICE_TYPE", QStringLiteral("N")},
                         {"WITHHOLDING_PAYED", QStringLiteral("N")},
                         {"VAT_REGIME", QStringLiteral("N")},
                         {"REMARK", QStringLiteral("Delivery within three weeks.")}};
    values.append(AHeader);
    for (const auto& [column, value] : values)
        document->Field(QLatin1String(column)).SetAsString(value);
    document->Field(AKind.DateColumn()).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    document->Post();
    for (const TLine& line : ALines) {
        auto row = std::make_unique<TLineOrm>(formats);
        FillLine(*row, line);
        document->AddLine(std::move(row));
    }
    CalculateAndStore(ADB, AKind, *document);
    return document;
}

} // namespace

void CalculateAndStore(TDBController& ADB, const TDocumentKind& AKind, THeaderOrm& ADocument) {
    for (qsizetype i = 0; i < ADocument.LineCount(); ++i) {
        TCustomOrm& line = ADocument.LineAt(i);
        line.Edit();
        AKind.CalcLine(line, ADocument);
        line.Post();
    }
    ADocument.Edit();
    AKind.CalcDoc(ADocument);
    ADocument.Post();
    TTransaction transaction(ADB);
    TDocumentStore(ADB, AKind).Store(ADocument, true);
    transaction.Commit();
}

std::unique_ptr<TBudgetSlsOrm> Store(TDBController& ADB, const QString& AId, int ANumber,
                                     const QList<TLine>& ALines, const THeaderValues& AHeader) {
    return StoreOfKind<TBudgetSlsOrm, TLinBdgSlsOrm>(ADB, BdgSlsKind(), QStringLiteral("BS1"), AId, ANumber,
                                                     ALines, AHeader);
}

std::unique_ptr<TInvoiceSlsOrm> StoreInvoice(TDBController& ADB, const QString& AId, int ANumber,
                                             const QList<TLine>& ALines, const THeaderValues& AHeader) {
    return StoreOfKind<TInvoiceSlsOrm, TLinInvSlsOrm>(ADB, InvSlsKind(), QStringLiteral("IS1"), AId, ANumber,
                                                      ALines, AHeader);
}

std::unique_ptr<TOrderSlsOrm> StoreOrder(TDBController& ADB, const QString& AId, int ANumber,
                                         const QList<TLine>& ALines, const THeaderValues& AHeader) {
    return StoreOfKind<TOrderSlsOrm, TLinOrdSlsOrm>(ADB, OrdSlsKind(), QStringLiteral("OS1"), AId, ANumber,
                                                    ALines, AHeader);
}

std::unique_ptr<TDeliveryNSlsOrm> StoreDeliveryNote(TDBController& ADB, const QString& AId, int ANumber,
                                                    const QList<TLine>& ALines,
                                                    const THeaderValues& AHeader) {
    return StoreOfKind<TDeliveryNSlsOrm, TLinDlnSlsOrm>(ADB, DlnSlsKind(), QStringLiteral("WS1"), AId,
                                                        ANumber, ALines, AHeader);
}

QString PrintToPdf(TDBController& ADB, const TDisplayFormats& AFormats, TCustomDocumentsModel& AModel,
                   const TDocumentKind& AKind, const QString& AId, const QString& AGroup,
                   TLanguageLocation ALanguage, const QString& AFolder, int* AReports) {
    TDocumentReportsModel data(ADB, AFormats, AKind, AModel.ReportLookups());
    data.SetDocument(AId);
    data.InitializeReports();
    TReportingModel reports(ADB, AFormats, false);
    reports.Language = ALanguage;
    reports.SetReportGroup(AGroup);
    reports.SetReportUser(QStringLiteral("USER"));
    reports.DoInitialize();
    if (AReports) *AReports = reports.RowCount();
    if (reports.TableIsEmpty()) return {};
    reports.LoadReport(*reports.GetCurrent());
    reports.AssignDataToReport(nullptr, &data);
    reports.Output().SetOutputFolder(AFolder);
    reports.Output().SetFileOpener([](const QString&) {});
    return reports.ShowReport(TPrintMethod::pmPDF, false, false, 1);
}

QList<TLine> NumberedLines(int ACount) {
    QList<TLine> lines;
    for (int i = 1; i <= ACount; ++i)
        lines.append(
            {QStringLiteral("Line %1%2")
                 .arg(i, 3, 10, QLatin1Char('0'))
                 .arg(i % 10 == 0 ? QStringLiteral(" with a long description that wraps over two lines "
                                                   "of the column of descriptions")
                                  : QString()),
             QString::number(i % 5 + 1), QStringLiteral("%1.25").arg(10 + i),
             i % 3 ? QStringLiteral("1") : QStringLiteral("2")});
    return lines;
}

} // namespace PrintedQuote
