#include "ORMBudgetSls.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"

namespace {

void CalcLine(TCustomOrm& ALine, const THeaderOrm& AHeader) {
    TCalcsDocuments::CalcLinBudgetSales(ALine, AHeader.Field(QStringLiteral("PRICE_TYPE")),
                                        AHeader.Field(QStringLiteral("PRI_POINT_VALUE")));
}

TDocumentKind MakeKind() {
    TDocumentKind kind;
    kind.Type = DocumentTypes::Find(DocumentTypes::BdgSls);
    kind.HeaderColumns = {
        {QStringLiteral("ID_BDG_SLS"), ftWideString, 32, true},
        {QStringLiteral("CD_SERIES"), ftWideString, 3, true},
        {QStringLiteral("NM_BDG_SLS"), ftInteger, 0, true},
        {QStringLiteral("DTE_BDG_SLS"), ftTimeStamp, 0, true},
        {QStringLiteral("CD_DOC_STATE"), ftWideString, 15, true},
        {QStringLiteral("HIS_DOCUMENT"), ftWideString, 25},
        {QStringLiteral("DTE_HIS_DATE"), ftTimeStamp, 0},
        {QStringLiteral("DTE_EXPECTED"), ftTimeStamp, 0},
        {QStringLiteral("CD_CUSTOMER"), ftWideString, 15, true},
        {QStringLiteral("HIS_CODE"), ftWideString, 20},
        {QStringLiteral("DS_CUSTOMER"), ftWideString, 80},
        {QStringLiteral("ID_FISCAL"), ftWideString, 25},
        {QStringLiteral("ACCOUNT_BLOCKED"), ftWideString, 1, true},
        {QStringLiteral("DS_CONTACT"), ftWideString, 80},
        {QStringLiteral("ADDR_LINE_1"), ftWideString, 100},
        {QStringLiteral("ADDR_LINE_2"), ftWideString, 100},
        {QStringLiteral("CITY"), ftWideString, 50},
        {QStringLiteral("PROVINCE"), ftWideString, 50},
        {QStringLiteral("STATE"), ftWideString, 50},
        {QStringLiteral("POSTAL_CODE"), ftWideString, 10},
        {QStringLiteral("COUNTRY"), ftWideString, 30},
        {QStringLiteral("PHONE_1"), ftWideString, 15},
        {QStringLiteral("PHONE_2"), ftWideString, 15},
        {QStringLiteral("PHONE_3"), ftWideString, 15},
        {QStringLiteral("EMAIL"), ftWideString, 150},
        {QStringLiteral("WEB_ADDRESS"), ftWideString, 100},
        {QStringLiteral("SURCHARGE"), ftWideString, 1, true},
        {QStringLiteral("CD_AGENT"), ftWideString, 10},
        {QStringLiteral("CD_SCHEMA"), ftWideString, 12},
        {QStringLiteral("CD_ACTIVITY"), ftWideString, 3},
        {QStringLiteral("CD_ZONE"), ftWideString, 3},
        {QStringLiteral("CD_CUSTOMER_TYPE"), ftWideString, 3},
        {QStringLiteral("CD_ROUTE"), ftWideString, 3},
        {QStringLiteral("CD_TRANSPORT"), ftWideString, 10},
        {QStringLiteral("CD_PAYMENT_FORM"), ftWideString, 3},
        {QStringLiteral("CD_CURRENCY"), ftWideString, 3},
        {QStringLiteral("DS_BANK"), ftWideString, 100},
        {QStringLiteral("SWIFT"), ftWideString, 12},
        {QStringLiteral("IBAN"), ftWideString, 40},
        {QStringLiteral("IS_EXPORT"), ftWideString, 1, true},
        {QStringLiteral("VAT_REGIME"), ftWideString, 1},
        {QStringLiteral("PRICE_TYPE"), ftWideString, 1, true},
        {QStringLiteral("PRI_POINT_VALUE"), ftFMTBcd, 7},
        {QStringLiteral("CD_DISC_1"), ftWideString, 3},
        {QStringLiteral("CD_DISC_2"), ftWideString, 3},
        {QStringLiteral("CD_DISC_3"), ftWideString, 3},
        {QStringLiteral("DS_DISC_1"), ftWideString, 50},
        {QStringLiteral("DS_DISC_2"), ftWideString, 50},
        {QStringLiteral("DS_DISC_3"), ftWideString, 50},
        {QStringLiteral("IMP_BASE_DISC_1"), ftFMTBcd, 3},
        {QStringLiteral("IMP_BASE_DISC_2"), ftFMTBcd, 3},
        {QStringLiteral("IMP_BASE_DISC_3"), ftFMTBcd, 3},
        {QStringLiteral("PRC_DISC_1"), ftFMTBcd, 3},
        {QStringLiteral("PRC_DISC_2"), ftFMTBcd, 3},
        {QStringLiteral("PRC_DISC_3"), ftFMTBcd, 3},
        {QStringLiteral("OVER_PREVIOUS_2"), ftWideString, 1},
        {QStringLiteral("OVER_PREVIOUS_3"), ftWideString, 1},
        {QStringLiteral("IMP_DISC_1"), ftFMTBcd, 3},
        {QStringLiteral("IMP_DISC_2"), ftFMTBcd, 3},
        {QStringLiteral("IMP_DISC_3"), ftFMTBcd, 3},
        {QStringLiteral("IMP_BASE_TAX_1"), ftFMTBcd, 3},
        {QStringLiteral("IMP_BASE_TAX_2"), ftFMTBcd, 3},
        {QStringLiteral("IMP_BASE_TAX_3"), ftFMTBcd, 3},
        {QStringLiteral("PRC_TAX_1"), ftFMTBcd, 3},
        {QStringLiteral("PRC_TAX_2"), ftFMTBcd, 3},
        {QStringLiteral("PRC_TAX_3"), ftFMTBcd, 3},
        {QStringLiteral("IMP_TAX_1"), ftFMTBcd, 3},
        {QStringLiteral("IMP_TAX_2"), ftFMTBcd, 3},
        {QStringLiteral("IMP_TAX_3"), ftFMTBcd, 3},
        {QStringLiteral("PRC_SURCHARGE_1"), ftFMTBcd, 3},
        {QStringLiteral("PRC_SURCHARGE_2"), ftFMTBcd, 3},
        {QStringLiteral("PRC_SURCHARGE_3"), ftFMTBcd, 3},
        {QStringLiteral("IMP_SURCHARGE_1"), ftFMTBcd, 3},
        {QStringLiteral("IMP_SURCHARGE_2"), ftFMTBcd, 3},
        {QStringLiteral("IMP_SURCHARGE_3"), ftFMTBcd, 3},
        {QStringLiteral("IMP_SUM_TAXES_1"), ftFMTBcd, 3},
        {QStringLiteral("IMP_SUM_TAXES_2"), ftFMTBcd, 3},
        {QStringLiteral("IMP_SUM_TAXES_3"), ftFMTBcd, 3},
        {QStringLiteral("PRC_REAL_DISC"), ftFMTBcd, 3},
        {QStringLiteral("IMP_RAW"), ftFMTBcd, 3},
        {QStringLiteral("IMP_DISCS"), ftFMTBcd, 3},
        {QStringLiteral("IMP_NET"), ftFMTBcd, 3},
        {QStringLiteral("IMP_TAX"), ftFMTBcd, 3},
        {QStringLiteral("IMP_SURCHARGE"), ftFMTBcd, 3},
        {QStringLiteral("IMP_TAXES"), ftFMTBcd, 3},
        {QStringLiteral("IMP_TOTAL"), ftFMTBcd, 3},
        {QStringLiteral("CD_WITHHOLDING_TYPE"), ftWideString, 3},
        {QStringLiteral("WITHHOLDING_PAYED"), ftWideString, 1, true},
        {QStringLiteral("PRC_WITHHOLDING"), ftFMTBcd, 3},
        {QStringLiteral("DTE_WITHHOLDING"), ftTimeStamp, 0},
        {QStringLiteral("IMP_WITHHOLDING"), ftFMTBcd, 3},
        {QStringLiteral("FREE_FIELD_01"), ftWideString, 100},
        {QStringLiteral("FREE_FIELD_02"), ftWideString, 100},
        {QStringLiteral("FREE_FIELD_03"), ftWideString, 100},
        {QStringLiteral("FREE_FIELD_04"), ftWideString, 100},
        {QStringLiteral("FREE_FIELD_05"), ftWideString, 100},
        {QStringLiteral("FREE_FIELD_06"), ftWideString, 100},
        {QStringLiteral("FREE_FIELD_07"), ftWideString, 100},
        {QStringLiteral("FREE_FIELD_08"), ftWideString, 100},
        {QStringLiteral("FREE_FIELD_09"), ftWideString, 100},
        {QStringLiteral("FREE_FIELD_10"), ftWideString, 100},
        {QStringLiteral("REMARK"), ftWideString, 200},
        {QStringLiteral("NOTES"), ftWideMemo, 0},
    };
    kind.LinesTable = QStringLiteral("LIN_BDG_SLS");
    kind.LineNumberColumn = QStringLiteral("LN_BDG_SLS");
    // The store writes the identifier and the number of a new line.
    kind.LineColumns = {
        {QStringLiteral("ID_BDG_SLS"), ftWideString, 32},
        {QStringLiteral("LN_BDG_SLS"), ftInteger, 0},
        {QStringLiteral("CD_ITEM"), ftWideString, 18},
        {QStringLiteral("DESCRIPTION"), ftWideString, 100},
        {QStringLiteral("DS_TICKETS"), ftWideString, 30},
        {QStringLiteral("DIM_X"), ftFMTBcd, 3},
        {QStringLiteral("DIM_Y"), ftFMTBcd, 3},
        {QStringLiteral("DIM_Z"), ftFMTBcd, 3},
        {QStringLiteral("LAYOUT"), ftWideString, 1},
        {QStringLiteral("QTY_QUANTITY"), ftFMTBcd, 3},
        {QStringLiteral("PRI_UNIT"), ftFMTBcd, 7},
        {QStringLiteral("PRI_POINTS"), ftFMTBcd, 7},
        {QStringLiteral("PRI_WITH_TAX"), ftFMTBcd, 7},
        {QStringLiteral("IMP_RAW"), ftFMTBcd, 3},
        {QStringLiteral("PRC_DISC"), ftFMTBcd, 3},
        {QStringLiteral("IMP_DISC"), ftFMTBcd, 3},
        {QStringLiteral("CD_TAX"), ftWideString, 1},
        {QStringLiteral("APPLY_SURCHARGE"), ftWideString, 1, true},
        {QStringLiteral("PRC_TAX"), ftFMTBcd, 3},
        {QStringLiteral("IMP_TAX"), ftFMTBcd, 3},
        {QStringLiteral("PRC_SURCHARGE"), ftFMTBcd, 3},
        {QStringLiteral("IMP_SURCHARGE"), ftFMTBcd, 3},
        {QStringLiteral("IMP_NET"), ftFMTBcd, 3},
        {QStringLiteral("IMP_TOTAL"), ftFMTBcd, 3},
        {QStringLiteral("IMP_REAL_NET"), ftFMTBcd, 3},
        {QStringLiteral("PRI_REAL_UNIT"), ftFMTBcd, 3},
        {QStringLiteral("FREE_FIELD_1"), ftWideString, 50},
        {QStringLiteral("FREE_FIELD_2"), ftWideString, 50},
        {QStringLiteral("FREE_FIELD_3"), ftWideString, 50},
        {QStringLiteral("FREE_FIELD_4"), ftWideString, 50},
        {QStringLiteral("FREE_FIELD_5"), ftWideString, 50},
        {QStringLiteral("DS_EXPANDED"), ftWideMemo, 0},
        {QStringLiteral("DS_TECHNICAL"), ftWideMemo, 0},
    };
    kind.StateColumns = {
        {QStringLiteral("ID_BDG_SLS"), ftWideString, 32, true},
        {QStringLiteral("DTT_CHANGE"), ftTimeStamp, 0, true},
        {QStringLiteral("CD_DOC_STATE"), ftWideString, 15, true},
        {QStringLiteral("CD_USER"), ftWideString, 12, true},
    };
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
    DeclareColumns(BdgSlsKind().StateColumns);
}

std::unique_ptr<TBdgSlsStateOrm> TBdgSlsStateOrm::Clone() const {
    return CloneOrm(*this);
}

TBudgetSlsOrm::TBudgetSlsOrm(const TDisplayFormats& AFormats) : TLinesHeaderOrm(AFormats) {
    Construct();
}

void TBudgetSlsOrm::Initialize() {
    DeclareColumns(BdgSlsKind().HeaderColumns);
}

std::unique_ptr<TBudgetSlsOrm> TBudgetSlsOrm::Clone() const {
    auto clone = CloneOrm(*this);
    clone->LineState = LineState;
    for (const auto& line : Lines)
        clone->AddLine(line->Clone());
    return clone;
}
