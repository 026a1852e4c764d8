#include "ORMBudgetSls.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "DB_SchemaTables.h"
#include "SalesDocumentRecords.h"

namespace {

void CalcLine(TCustomOrm& ALine, const THeaderOrm& AHeader) {
    TCalcsDocuments::CalcLinBudgetSales(ALine, AHeader.Field(QStringLiteral("PRICE_TYPE")),
                                        AHeader.Field(QStringLiteral("PRI_POINT_VALUE")));
}

TDocumentKind MakeKind() {
    TDocumentKind kind;
    kind.Type = DocumentTypes::Find(DocumentTypes::BdgSls);
    kind.SetHeader(SalesHeaderRecord(EnterpriseTable(kind.HeaderTable())), SalesHeaderJoins());
    kind.LinesTable = QStringLiteral("LIN_BDG_SLS");
    kind.LineNumberColumn = QStringLiteral("LN_BDG_SLS");
    // Quotes never read nor write the lines' two long texts; the store writes the
    // identifier and the number of a new line.
    kind.SetLines(TTableRecord(EnterpriseTable(kind.LinesTable))
                      .Without({QStringLiteral("DS_EXPANDED"), QStringLiteral("DS_TECHNICAL")})
                      .Optional({QStringLiteral("ID_BDG_SLS"), QStringLiteral("LN_BDG_SLS")})
                      .Columns());
    kind.SetStates(StateHistoryRecord(kind.StatesTable()));
    kind.FilesTable = QStringLiteral("FILES_BDG_SLS");
    kind.LaterTables = {QStringLiteral("LIN_DLN_SLS"), QStringLiteral("LIN_INV_SLS"),
                        QStringLiteral("LIN_ORD_SLS"), QStringLiteral("LIN_ORD_MNF")};
    kind.LaterLineTables = kind.LaterTables;
    kind.CalcLine = &CalcLine;
    kind.CalcDoc = &TCalcsDocuments::CalcDocBudgetSales;
    kind.LoadSeries = &TSeriesController::LoadSeriesForBdgSls;
    kind.Caption = QStringLiteral("Presupuesto (vta)");
    return kind;
}

} // namespace

const TDocumentKind& BdgSlsKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}

TLinBdgSlsOrm::TLinBdgSlsOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TLinBdgSlsOrm::Initialize() {
    DeclareColumns(BdgSlsKind().LineColumns);
}

std::unique_ptr<TLinBdgSlsOrm> TLinBdgSlsOrm::Clone() const {
    auto clone = CloneOrm(*this);
    clone->LineState = LineState;
    return clone;
}

TBdgSlsStateOrm::TBdgSlsStateOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TBdgSlsStateOrm::Initialize() {
    DeclareColumns(BdgSlsKind().StateFields);
}

std::unique_ptr<TBdgSlsStateOrm> TBdgSlsStateOrm::Clone() const {
    return CloneOrm(*this);
}

TBudgetSlsOrm::TBudgetSlsOrm(const TDisplayFormats& AFormats) : TLinesHeaderOrm(AFormats) {
    Construct();
}

void TBudgetSlsOrm::Initialize() {
    DeclareColumns(BdgSlsKind().HeaderFields);
}

std::unique_ptr<TBudgetSlsOrm> TBudgetSlsOrm::Clone() const {
    auto clone = CloneOrm(*this);
    clone->LineState = LineState;
    for (const auto& line : Lines)
        clone->AddLine(line->Clone());
    return clone;
}
