#include "DocumentKind.h"

#include "DB_SchemaTables.h"

void TDocumentKind::SetHeader(const TRecordColumns& header, const QStringList& joins) {
    Header = header;
    HeaderJoins = joins;
    HeaderFields = OrmColumns(header);
    HeaderColumns = StoredOrmColumns(header);
}

void TDocumentKind::SetLines(const TRecordColumns& lines, const QStringList& joins) {
    Lines = lines;
    LineJoins = joins;
    LineFields = OrmColumns(lines);
    LineColumns = StoredOrmColumns(lines);
}

void TDocumentKind::SetStates(const TRecordColumns& states) {
    States = states;
    StateFields = OrmColumns(states);
    StateColumns = StoredOrmColumns(states);
}

void TDocumentKind::CalcDoc(THeaderOrm& header) const {
    if (!HeaderOperation) return;
    HeaderOperation(header);
    FiguresToCents(TotalsRule, header);
}

TRecordColumns StateHistoryRecord(const QString& statesTable) {
    return TTableRecord(EnterpriseTable(statesTable))
        .Joined(QStringLiteral("DS_DOC_STATE"), EnterpriseTable(QStringLiteral("DOC_STATES")),
                QStringLiteral("DS_DOC_STATE"), QStringLiteral("S.DS_DOC_STATE"))
        .After(QStringLiteral("CD_DOC_STATE"))
        .Columns();
}

TAttachmentTable DocumentFilesTable(const TDocumentKind& AKind) {
    return {AKind.FilesTable,
            QStringLiteral("ID_FILE_") + AKind.Code(),
            QStringLiteral("DS_FILE_") + AKind.Code(),
            QStringLiteral("DTE_INSERT"),
            QStringLiteral("BLOB_FILE"),
            100,
            AKind.IdColumn()};
}
