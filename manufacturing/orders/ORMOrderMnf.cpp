#include "ORMOrderMnf.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "DB_SchemaTables.h"
#include "ModelOrdersMnfStorage.h"
#include "OrderGroupCounts.h"
#include "SalesDocumentRecords.h"

namespace {

void CalcLine(TCustomOrm& ALine, const THeaderOrm& AHeader) {
    TCalcsDocuments::CalcLinOrderManufacturing(ALine, AHeader.Field(QStringLiteral("PRICE_TYPE")),
                                               AHeader.Field(QStringLiteral("PRI_POINT_VALUE")));
}

const TTableDef& Colors() {
    return EnterpriseTable(QStringLiteral("COLORS"));
}

TDocumentKind MakeKind() {
    TDocumentKind kind;
    kind.Type = DocumentTypes::Find(DocumentTypes::OrdMnf);
    // The batch, shipment and load sheet an order joins are written by their own screens.
    TRecordColumns header = SalesHeaderRecord(EnterpriseTable(kind.HeaderTable()));
    const QStringList notCarried{QStringLiteral("DTE_BATCH_INCL"), QStringLiteral("ID_SHIPMENT"),
                                 QStringLiteral("DTE_SHIPMENT_INCL"), QStringLiteral("ID_LOAD_SHEET"),
                                 QStringLiteral("DTE_LOAD_SHEET_INCL")};
    header.removeIf(
        [&notCarried](const TRecordColumn& AColumn) { return notCarried.contains(AColumn.Name()); });
    kind.SetHeader(header, SalesHeaderJoins());
    kind.LinesTable = QStringLiteral("LIN_ORD_MNF");
    kind.LineNumberColumn = QStringLiteral("LN_ORD_MNF");
    // The read columns come last: the store reads a line's stored columns by position.
    kind.SetLines(TTableRecord(EnterpriseTable(kind.LinesTable))
                      .Without({QStringLiteral("DS_EXPANDED"), QStringLiteral("DS_TECHNICAL")})
                      .Optional({QStringLiteral("ID_ORD_MNF"), QStringLiteral("LN_ORD_MNF")})
                      .Joined(QStringLiteral("ALPHA_COLOR"), Colors(), QStringLiteral("ALPHA_COLOR"),
                              QStringLiteral("CLR.ALPHA_COLOR"))
                      .Computed({QStringLiteral("HAS_COMPOSITION"), ftWideString, 1})
                      .Joined(QStringLiteral("NM_BATCH"), EnterpriseTable(QStringLiteral("BATCHES")),
                              QStringLiteral("NM_BATCH"), QStringLiteral("BAT.NM_BATCH"))
                      .Columns());
    kind.SetStates(StateHistoryRecord(kind.StatesTable()));
    kind.FilesTable = QStringLiteral("FILES_ORD_MNF");
    kind.LaterTables = {QStringLiteral("LIN_DLN_SLS"), QStringLiteral("LIN_INV_SLS")};
    kind.LaterLineTables = kind.LaterTables;
    kind.HeaderDependants = {QStringLiteral("ORD_MNF_COLORS")};
    kind.LineDependants = {QStringLiteral("CMP_ORD_MNF"), QStringLiteral("LIN_ORD_MNF_PROPS")};
    kind.StoreHeaderDependants = &OrdersMnfStorage::StoreColors;
    kind.StoreLineDependants = &OrdersMnfStorage::StoreLine;
    kind.AroundWrites = &OrderGroupCounts::AroundShipmentsOfOrder;
    // "Pon estado ACEPTADO" in Castellano: the states are the data, the words the program's.
    kind.SetStateInUserLanguage = true;
    kind.CalcLine = &CalcLine;
    kind.HeaderOperation = &TCalcsDocuments::CalcDocOrderManufacturing;
    kind.TotalsRule = TTotalsRule::Priced;
    kind.LoadSeries = &TSeriesController::LoadSeriesForOrdMnf;
    kind.Caption = QStringLiteral("Orden de fabricación");
    // One text per column of the lines' header, in its order.
    kind.LineTexts = {QStringLiteral("textCD_ARTICULO"),  QStringLiteral("textDESCRIPCION"),
                      QStringLiteral("textQTY_CANTIDAD"), QStringLiteral("textPRI_UNIDAD"),
                      QStringLiteral("textPRC_DTO"),      QStringLiteral("textDIM_X"),
                      QStringLiteral("textDIM_Y"),        QStringLiteral("textDIM_Z"),
                      QStringLiteral("textCD_COLOR"),     QStringLiteral("textIMP_NETO")};
    return kind;
}

// A leaf's own amount, a parent's the sum of its children's.
template <class TNode> TFixed SumOfLeaves(const TNode& ANode, const QString& AColumn) {
    if (ANode.Composition().empty()) return ANode.Field(AColumn).AsFixed();
    TFixed sum;
    for (const auto& child : ANode.Composition())
        sum = sum + SumOfLeaves(*child, AColumn);
    return sum;
}

void CloneTree(const TCmpOrdMnfList& ASource, TCmpOrdMnfList& ATarget) {
    for (const auto& component : ASource)
        ATarget.push_back(component->Clone());
}

} // namespace

const TDocumentKind& OrdMnfKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}

const TRecordColumns& TCmpOrdMnfOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("CMP_ORD_MNF")))
            .Without({QStringLiteral("LABEL_ID"), QStringLiteral("ID_LOAD_SHEET")})
            // The tree's save gives the key and numbers of every component.
            .Optional({QStringLiteral("ID_ORD_MNF"), QStringLiteral("LN_ORD_MNF"),
                       QStringLiteral("LN_PARENT"), QStringLiteral("LN_COMPOSITION")})
            .Joined(QStringLiteral("ALPHA_COLOR"), Colors(), QStringLiteral("ALPHA_COLOR"),
                    QStringLiteral("CLR.ALPHA_COLOR"))
            .After(QStringLiteral("CD_COLOR"))
            .Columns();
    return columns;
}

TCmpOrdMnfOrm::TCmpOrdMnfOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

TCmpOrdMnfOrm::~TCmpOrdMnfOrm() = default;

TCmpOrdMnfOrm::TCmpOrdMnfOrm(const TCmpOrdMnfOrm& ASource, TCopy) : TCustomOrm(ASource.DisplayFormats()) {
    ConstructAsCopyOf(ASource, false);
}

void TCmpOrdMnfOrm::Initialize() {
    static const QList<TOrmColumn> columns = OrmColumns(Columns());
    DeclareColumns(columns);
}

std::unique_ptr<TCmpOrdMnfOrm> TCmpOrdMnfOrm::CopyOfRecord() const {
    return std::unique_ptr<TCmpOrdMnfOrm>(new TCmpOrdMnfOrm(*this, TCopy{}));
}

std::unique_ptr<TCmpOrdMnfOrm> TCmpOrdMnfOrm::Clone() const {
    auto clone = CopyOfRecord();
    CloneTree(FComposition, clone->FComposition);
    return clone;
}

TFixed TCmpOrdMnfOrm::GetSUM_PRICES() const {
    return SumOfLeaves(*this, QStringLiteral("PRICE"));
}

TFixed TCmpOrdMnfOrm::GetSUM_COSTS() const {
    return SumOfLeaves(*this, QStringLiteral("COST"));
}

const TRecordColumns& TLinOrdMnfOrm::Columns() {
    return OrdMnfKind().Lines;
}

TLinOrdMnfOrm::TLinOrdMnfOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

TLinOrdMnfOrm::~TLinOrdMnfOrm() = default;

void TLinOrdMnfOrm::Initialize() {
    static const QList<TOrmColumn> columns = OrmColumns(Columns());
    DeclareColumns(columns);
}

std::unique_ptr<TLinOrdMnfOrm> TLinOrdMnfOrm::Clone() const {
    auto clone = CloneOrm(*this);
    CloneTree(FComposition, clone->FComposition);
    for (const auto& property : FProperties)
        clone->FProperties.push_back(property->Clone());
    clone->FCompositionLoaded = FCompositionLoaded;
    clone->FStoredInputs = FStoredInputs;
    return clone;
}

void TLinOrdMnfOrm::RestorePartsFrom(const TLinOrdMnfOrm& ASaved, bool ASaveDeploy) {
    FComposition.clear();
    CloneTree(ASaved.FComposition, FComposition);
    for (const auto& component : FComposition)
        component->SetOwnerList(&FComposition);
    FProperties.clear();
    for (const auto& property : ASaved.FProperties)
        FProperties.push_back(property->Clone());
    FCompositionLoaded = ASaved.FCompositionLoaded;
    FSaveDeploy = ASaveDeploy;
}

TFixed TLinOrdMnfOrm::GetSUM_PRICES() const {
    return SumOfLeaves(*this, QStringLiteral("PRICE"));
}

const TRecordColumns& TOrdMnfColorOrm::Columns() {
    static const TRecordColumns columns =
        // The colours' save gives each the order's identifier and its number.
        TTableRecord(EnterpriseTable(QStringLiteral("ORD_MNF_COLORS")))
            .Optional({QStringLiteral("ID_ORD_MNF"), QStringLiteral("NM_COLOR")})
            .Joined({{"CD_COLOR", "DS_COLOR", "COLORS", "CLR.DS_COLOR"}})
            .Joined(QStringLiteral("ALPHA_COLOR"), Colors(), QStringLiteral("ALPHA_COLOR"),
                    QStringLiteral("CLR.ALPHA_COLOR"))
            .Columns();
    return columns;
}

TOrdMnfColorOrm::TOrdMnfColorOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TOrdMnfColorOrm::Initialize() {
    DeclareColumns(OrmColumns(Columns()));
}

TOrderMnfOrm::TOrderMnfOrm(const TDisplayFormats& AFormats) : TLinesHeaderOrm(AFormats) {
    Construct();
}

void TOrderMnfOrm::Initialize() {
    DeclareColumns(OrdMnfKind().HeaderFields);
}

std::unique_ptr<TOrderMnfOrm> TOrderMnfOrm::Clone() const {
    auto clone = CloneOrm(*this);
    for (const auto& line : Lines)
        clone->AddLine(line->Clone());
    for (const auto& color : Colors)
        clone->Colors.push_back(color->Clone());
    return clone;
}

TFileOrdMnfOrm::TFileOrdMnfOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TFileOrdMnfOrm::Initialize() {
    static const QList<TOrmColumn> columns =
        StoredOrmColumns(TTableRecord(EnterpriseTable(QStringLiteral("FILES_ORD_MNF"))).Columns());
    DeclareColumns(columns);
}

TOrdMnfStateOrm::TOrdMnfStateOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) {
    Construct();
}

void TOrdMnfStateOrm::Initialize() {
    DeclareColumns(OrdMnfKind().StateFields);
}
