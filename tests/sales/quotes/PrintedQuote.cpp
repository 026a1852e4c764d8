#include "PrintedQuote.h"

#include "DocumentStore.h"
#include "EnterpriseTables.h"
#include "QuoteTotals.h"

#include <QDateTime>

namespace PrintedQuote {

TDisplayFormats EnterpriseFormats() {
    TDisplayFormats formats;
    for (QString* format : {&formats.ImportFormat, &formats.PriceFormat, &formats.QuantityFormat})
        *format = QStringLiteral("#,##0.00;-#,##0.00;");
    formats.PercentFormat = QStringLiteral("#,##0.00%;-#,##0.00%;");
    formats.DateFormat = QStringLiteral("dd/mm/yyyy");
    return formats;
}

void AddCustomer(TDBController& ADB) {
    InsertRow(ADB, QStringLiteral("CUSTOMERS"),
              {{QStringLiteral("CD_CUSTOMER"), QStringLiteral("C7")},
               {QStringLiteral("DS_CUSTOMER"), QStringLiteral("Carpintería Ébano S.L.")}});
}

namespace {

std::unique_ptr<TLinBdgSlsOrm> NewLine(const TLine& AData, const TDisplayFormats& AFormats) {
    auto line = std::make_unique<TLinBdgSlsOrm>(AFormats);
    line->New();
    line->Field(QStringLiteral("DESCRIPTION")).SetAsString(AData.Description);
    line->Field(QStringLiteral("QTY_QUANTITY")).SetAsString(AData.Quantity);
    line->Field(QStringLiteral("PRI_UNIT")).SetAsString(AData.Price);
    line->Field(QStringLiteral("APPLY_SURCHARGE"))
        .SetAsString(AData.Surcharge.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y"));
    if (!AData.Surcharge.isEmpty()) line->Field(QStringLiteral("PRC_SURCHARGE")).SetAsString(AData.Surcharge);
    line->Field(QStringLiteral("CD_TAX")).SetAsString(AData.Tax);
    line->Field(QStringLiteral("PRC_TAX"))
        .SetAsString(AData.Tax == QLatin1String("1") ? QStringLiteral("21") : QStringLiteral("10"));
    line->Post();
    line->LineState = rsNew;
    return line;
}

} // namespace

std::unique_ptr<TBudgetSlsOrm> Store(TDBController& ADB, const QString& AId, int ANumber,
                                     const QList<TLine>& ALines, const THeaderValues& AHeader) {
    static const TDisplayFormats formats = EnterpriseFormats();
    auto quote = std::make_unique<TBudgetSlsOrm>(formats);
    quote->New();
    THeaderValues values{{"ID_BDG_SLS", AId},
                         {"CD_SERIES", QStringLiteral("BS1")},
                         {"NM_BDG_SLS", QString::number(ANumber)},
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
        quote->Field(QLatin1String(column)).SetAsString(value);
    quote->Field(QStringLiteral("DTE_BDG_SLS")).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    quote->Post();
    for (const TLine& line : ALines)
        quote->AddLine(NewLine(line, formats));
    Calculate(*quote);
    TTransaction transaction(ADB);
    TDocumentStore(ADB, BdgSlsKind()).Store(*quote, true);
    transaction.Commit();
    return quote;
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
