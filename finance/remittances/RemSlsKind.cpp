#include "RemSlsKind.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"
#include "DB_SchemaTables.h"
#include "DMRemittancesSls.h"

namespace {

const QString Receivables = QStringLiteral("EVENTS_COLLECTION");

// The receivable's columns a line carries, in the line's order; the names of the two
// banks stay in the table only.
const QStringList LineOrder{
    "ID_EVT_COL",   "CD_SERIES",     "NM_EVT_COL",    "DTE_EVT_COL",   "DTE_DUE",       "ID_INV_SLS",
    "ID_REM_SLS",   "CD_DOC_STATE",  "HIS_DOCUMENT",  "DTE_HIS_DATE",  "CD_CUSTOMER",   "HIS_CODE",
    "DS_CUSTOMER",  "ID_FISCAL",     "ADDR_LINE_1",   "ADDR_LINE_2",   "CITY",          "PROVINCE",
    "STATE",        "POSTAL_CODE",   "COUNTRY",       "PHONE_1",       "PHONE_2",       "PHONE_3",
    "EMAIL",        "WEB_ADDRESS",   "ACCOUNTING",    "CD_AGENT",      "CD_CURRENCY",   "CD_EVENT_TYPE",
    "SWIFT",        "IBAN",          "IMP_EVENT",     "EMP_SWIFT",     "EMP_IBAN",      "REF_DOCUMENT",
    "DTE_DOCUMENT", "FREE_FIELD_01", "FREE_FIELD_02", "FREE_FIELD_03", "FREE_FIELD_04", "FREE_FIELD_05",
    "NOTES"};

bool Joins(const TCustomOrm& ALine, bool ANewHeader) {
    if (ANewHeader) return ALine.LineState != rsDeleted;
    return ALine.LineState == rsModified || ALine.LineState == rsNew || ALine.LineState == rsShallBeSaved;
}

// Each line joins only from no remittance and leaves only this one: a receivable is
// never taken silently from another remittance.
void StoreMembership(TDBController& ADB, THeaderOrm& AHeader, bool ANewHeader) {
    TRemittanceMembership membership(ADB, AHeader.Field(QStringLiteral("ID_REM_SLS")).AsInteger());
    for (qsizetype i = 0; i < AHeader.LineCount(); ++i) {
        const TCustomOrm& line = AHeader.LineAt(i);
        if (Joins(line, ANewHeader))
            membership.Join(line);
        else if (!ANewHeader && line.LineState == rsDeleted)
            membership.Leave(line);
    }
}

TDocumentKind MakeKind() {
    TDocumentKind kind;
    kind.Type = DocumentTypes::Find(DocumentTypes::RemSls);
    kind.FilesTable = QStringLiteral("FILES_REM_SLS");
    kind.MemberTables = {Receivables};
    kind.SetHeader(TTableRecord(EnterpriseTable(kind.HeaderTable())).Columns(), {});
    kind.SetLines(TTableRecord(EnterpriseTable(Receivables), LineOrder).Columns());
    kind.SetStates(StateHistoryRecord(kind.StatesTable()));
    kind.StoreHeaderDependants = &StoreMembership;
    kind.Caption = QStringLiteral("Remesa");
    kind.ReportsGroup = QStringLiteral("RemittancesSls");
    kind.CardStyle = QStringLiteral("RemesaVtaStyle");
    kind.LineStyle = QStringLiteral("RemesaVtaLineStyle");
    kind.StateStyle = QStringLiteral("RemesaVtaStateStyle");
    kind.LineTexts = {QStringLiteral("textCD_ARTICULO"),  QStringLiteral("textDESCRIPCION"),
                      QStringLiteral("textQTY_CANTIDAD"), QStringLiteral("textPRI_UNIDAD"),
                      QStringLiteral("textPRC_DTO"),      QStringLiteral("textIMP_DTO"),
                      QStringLiteral("textPRC_IVA"),      QStringLiteral("textIMP_NETO")};
    kind.DropHintEnglish = QStringLiteral("Drop here the documento to attach");
    kind.DropHintSpanish = QStringLiteral("Soltar aquí el documento a adjuntar");
    return kind;
}

} // namespace

const TDocumentKind& RemSlsKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}

TRemittanceMembership::TRemittanceMembership(TDBController& ADB, qint64 ANumber)
    : FDB(ADB), FNumber(ANumber) {}

TRemittanceMembership::~TRemittanceMembership() = default;

void TRemittanceMembership::Write(const TCustomOrm& ALine, bool AJoining) {
    std::unique_ptr<TQuery>& query = AJoining ? FJoin : FLeave;
    if (!query)
        query =
            FDB.GetQuery(AJoining ? DMRemittancesSls::JoinReceivable() : DMRemittancesSls::LeaveReceivable());
    query->SetParam(QStringLiteral("prmID_REM_SLS"), FNumber);
    query->SetKeyParam(QStringLiteral("prmID_EVT_COL"), ALine.Field(QStringLiteral("ID_EVT_COL")).AsString(),
                       32);
    query->ExecSQL();
    if (query->RowsAffected() != 1)
        throw ERemittanceMembership(ALine.Field(QStringLiteral("CD_SERIES")).AsString(),
                                    ALine.Field(QStringLiteral("NM_EVT_COL")).AsInteger(), AJoining);
}

ERemittanceMembership::ERemittanceMembership(const QString& ASeries, qint64 ANumber, bool AJoining)
    : Exception(AJoining
                    ? QStringLiteral("The receivable %1 %2 is already in a remittance or no longer exists.")
                          .arg(ASeries)
                          .arg(ANumber)
                    : QStringLiteral("The receivable %1 %2 is no longer in this remittance.")
                          .arg(ASeries)
                          .arg(ANumber)),
      Series(ASeries), Number(ANumber), Joining(AJoining) {}
