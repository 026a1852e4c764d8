#include "ORMEventCollection.h"

#include "ControllerSeries.h"
#include "DB_SchemaTables.h"

namespace {

const QString Receivables = QStringLiteral("EVENTS_COLLECTION");

TDocumentKind MakeKind() {
    TDocumentKind kind;
    kind.Type = DocumentTypes::Find(DocumentTypes::EvtCol);
    // The names of the two banks stay in the table only.
    kind.SetHeader(TTableRecord(EnterpriseTable(Receivables))
                       .Without({QStringLiteral("DS_BANK"), QStringLiteral("EMP_DS_BANK")})
                       .Move({QStringLiteral("CD_DOC_STATE")}, QStringLiteral("ID_REM_SLS"))
                       .Columns(),
                   {});
    kind.SetStates(TTableRecord(EnterpriseTable(kind.StatesTable()))
                       .Joined(QStringLiteral("CD_SERIES"), EnterpriseTable(Receivables),
                               QStringLiteral("CD_SERIES"), QStringLiteral("EVC.CD_SERIES"))
                       .After(QStringLiteral("ID_EVT_COL"))
                       .Joined(QStringLiteral("NM_EVT_COL"), EnterpriseTable(Receivables),
                               QStringLiteral("NM_EVT_COL"), QStringLiteral("EVC.NM_EVT_COL"))
                       .After(QStringLiteral("CD_SERIES"))
                       .Joined(QStringLiteral("DS_DOC_STATE"), EnterpriseTable(QStringLiteral("DOC_STATES")),
                               QStringLiteral("DS_DOC_STATE"), QStringLiteral("DST.DS_DOC_STATE"))
                       .After(QStringLiteral("CD_DOC_STATE"))
                       .Columns());
    kind.FilesTable = QStringLiteral("FILES_EVT_COL");
    kind.LoadSeries = &TSeriesController::LoadSeriesForEvtCol;
    kind.Caption = QStringLiteral("Evento Cobro");
    kind.CardStyle = QStringLiteral("EventoCobroStyle");
    kind.StateStyle = QStringLiteral("EventoCobroStateStyle");
    return kind;
}

} // namespace

const TDocumentKind& EvtColKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}

TFileEvtColOrm::TFileEvtColOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

const TRecordColumns& TFileEvtColOrm::Columns() {
    static const TRecordColumns columns = TTableRecord(EnterpriseTable(QStringLiteral("FILES_EVT_COL")))
                                              .Optional({QStringLiteral("ID_FILE_EVT_COL")})
                                              .Columns();
    return columns;
}

void TFileEvtColOrm::Initialize() {
    DeclareColumns(OrmColumns(Columns()));
}
