#include "PricedDocumentRecords.h"

#include "DB_SchemaTables.h"

QList<QPair<QString, QString>> SameNameCopies(std::initializer_list<const char*> AColumns) {
    QList<QPair<QString, QString>> pairs;
    for (const char* column : AColumns)
        pairs.append({QLatin1String(column), QLatin1String(column)});
    return pairs;
}

TRecordColumns PricedHeaderRecord(const TTableDef& table, const TKindParty& AParty) {
    return TTableRecord(table)
        // An untyped object, read and edited as text.
        .HeldAs(QStringLiteral("NOTES"), ftWideMemo)
        .Joined({{"CD_DOC_STATE", "DS_DOC_STATE", "DOC_STATES", "STA.DS_DOC_STATE"},
                 {"CD_PAYMENT_FORM", "DS_PAYMENT_FORM", "PAYMENT_FORMS", "PYF.DS_PAYMENT_FORM"}})
        .Joined(QStringLiteral("ACCOUNTING"), EnterpriseTable(AParty.Table), QStringLiteral("ACCOUNTING"),
                AParty.Alias + QStringLiteral(".ACCOUNTING"))
        .Columns();
}

QStringList PricedHeaderJoins(const TKindParty& AParty) {
    // The party's names are the program's own.
    return {QStringLiteral("LEFT JOIN %1 %2 ON %2.%3 = CAB.%3")
                .arg(AParty.Table, AParty.Alias, AParty.CodeColumn),
            QStringLiteral("LEFT JOIN DOC_STATES STA ON STA.CD_DOC_STATE = CAB.CD_DOC_STATE"),
            QStringLiteral("LEFT JOIN PAYMENT_FORMS PYF ON PYF.CD_PAYMENT_FORM = CAB.CD_PAYMENT_FORM")};
}

TDocumentKind PricedKind(const QString& ACode, const TKindParty& AParty, const QStringList& ALinesWithout,
                         const QList<TJoinedColumn>& ALinesJoined, const QStringList& ALineJoins) {
    TDocumentKind kind;
    kind.Type = DocumentTypes::Find(ACode);
    kind.SetHeader(PricedHeaderRecord(EnterpriseTable(kind.HeaderTable()), AParty),
                   PricedHeaderJoins(AParty));
    kind.LinesTable = QStringLiteral("LIN_") + ACode;
    kind.LineNumberColumn = QStringLiteral("LN_") + ACode;
    // The priced documents never read nor write the lines' two long texts; the store writes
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
