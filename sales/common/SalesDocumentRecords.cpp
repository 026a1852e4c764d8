#include "SalesDocumentRecords.h"

#include "DB_SchemaTables.h"

TRecordColumns SalesHeaderRecord(const TTableDef& table) {
    return TTableRecord(table)
        // An untyped object, read and edited as text.
        .HeldAs(QStringLiteral("NOTES"), ftWideMemo)
        .Joined({{"CD_DOC_STATE", "DS_DOC_STATE", "DOC_STATES", "STA.DS_DOC_STATE"},
                 {"CD_PAYMENT_FORM", "DS_PAYMENT_FORM", "PAYMENT_FORMS", "PYF.DS_PAYMENT_FORM"}})
        .Joined(QStringLiteral("ACCOUNTING"), EnterpriseTable(QStringLiteral("CUSTOMERS")),
                QStringLiteral("ACCOUNTING"), QStringLiteral("CUS.ACCOUNTING"))
        .Columns();
}

QStringList SalesHeaderJoins() {
    return {QStringLiteral("LEFT JOIN CUSTOMERS CUS ON CUS.CD_CUSTOMER = CAB.CD_CUSTOMER"),
            QStringLiteral("LEFT JOIN DOC_STATES STA ON STA.CD_DOC_STATE = CAB.CD_DOC_STATE"),
            QStringLiteral("LEFT JOIN PAYMENT_FORMS PYF ON PYF.CD_PAYMENT_FORM = CAB.CD_PAYMENT_FORM")};
}

const QList<QPair<QString, QString>>& CustomerCopies() {
    static const QList<QPair<QString, QString>> copies = [] {
        QList<QPair<QString, QString>> pairs;
        for (const char* column : {"ID_FISCAL",
                                   "CD_CUSTOMER",
                                   "HIS_CODE",
                                   "ACCOUNT_BLOCKED",
                                   "DS_CUSTOMER",
                                   "DS_CONTACT",
                                   "ADDR_LINE_1",
                                   "ADDR_LINE_2",
                                   "CITY",
                                   "PROVINCE",
                                   "STATE",
                                   "COUNTRY",
                                   "POSTAL_CODE",
                                   "PHONE_1",
                                   "PHONE_2",
                                   "PHONE_3",
                                   "WEB_ADDRESS",
                                   "EMAIL",
                                   "CD_SCHEMA",
                                   "PRICE_TYPE",
                                   "CD_ACTIVITY",
                                   "CD_ZONE",
                                   "CD_CUSTOMER_TYPE",
                                   "CD_AGENT",
                                   "CD_ROUTE",
                                   "CD_CURRENCY",
                                   "CD_TRANSPORT",
                                   "CD_PAYMENT_FORM",
                                   "DS_PAYMENT_FORM"})
            pairs.append({QLatin1String(column), QLatin1String(column)});
        pairs.append({QStringLiteral("APPLY_SURCHARGE"), QStringLiteral("SURCHARGE")});
        for (const char* column : {"DS_BANK", "SWIFT", "IBAN"})
            pairs.append({QLatin1String(column), QLatin1String(column)});
        return pairs;
    }();
    return copies;
}

TDocumentKind SalesKind(const QString& ACode, const QStringList& ALinesWithout,
                        const QList<TJoinedColumn>& ALinesJoined, const QStringList& ALineJoins) {
    TDocumentKind kind;
    kind.Type = DocumentTypes::Find(ACode);
    kind.SetHeader(SalesHeaderRecord(EnterpriseTable(kind.HeaderTable())), SalesHeaderJoins());
    kind.LinesTable = QStringLiteral("LIN_") + ACode;
    kind.LineNumberColumn = QStringLiteral("LN_") + ACode;
    // The sales documents never read nor write the lines' two long texts; the store writes
    // the identifier and the number of a new line.
    kind.SetLines(TTableRecord(EnterpriseTable(kind.LinesTable))
                      .Without(QStringList{QStringLiteral("DS_EXPANDED"), QStringLiteral("DS_TECHNICAL")} +
                               ALinesWithout)
                      .Optional({kind.IdColumn(), kind.LineNumberColumn})
                      .Joined(ALinesJoined)
                      .Columns(),
                  ALineJoins);
    kind.SetStates(StateHistoryRecord(kind.StatesTable()));
    kind.FilesTable = QStringLiteral("FILES_") + ACode;
    return kind;
}
