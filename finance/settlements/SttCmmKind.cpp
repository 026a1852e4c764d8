#include "SttCmmKind.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "DB_SchemaTables.h"

namespace {

// The header's columns in the record's order; the table's ACCOUNTING and NOTES are
// neither read nor written.
const QStringList HeaderOrder{"ID_STT_CMM",
                              "CD_SERIES",
                              "NM_STT_CMM",
                              "DTE_STT_CMM",
                              "CD_DOC_STATE",
                              "DS_DOC_STATE",
                              "HIS_DOCUMENT",
                              "DTE_HIS_DATE",
                              "CD_AGENT",
                              "HIS_CODE",
                              "DS_AGENT",
                              "DS_CONTACT",
                              "ID_FISCAL",
                              "ADDR_LINE_1",
                              "ADDR_LINE_2",
                              "CITY",
                              "PROVINCE",
                              "STATE",
                              "POSTAL_CODE",
                              "COUNTRY",
                              "PHONE_1",
                              "PHONE_2",
                              "EMAIL",
                              "IS_GROUP",
                              "PRC_COMMISSION",
                              "DS_BANK",
                              "SWIFT",
                              "IBAN",
                              "CD_PAYMENT_FORM",
                              "CD_CURRENCY",
                              "CD_CATEGORY",
                              "CD_CONTRACT_TYPE",
                              "IMP_NET",
                              "CD_TAX",
                              "PRC_TAX",
                              "IMP_TAX",
                              "CD_WITHHOLDING_TYPE",
                              "WITHHOLDING_PAYED",
                              "PRC_WITHHOLDING",
                              "DTE_WITHHOLDING",
                              "IMP_WITHHOLDING",
                              "IMP_TOTAL",
                              "FREE_FIELD_01",
                              "FREE_FIELD_02",
                              "FREE_FIELD_03",
                              "FREE_FIELD_04",
                              "FREE_FIELD_05",
                              "FREE_FIELD_06",
                              "FREE_FIELD_07",
                              "FREE_FIELD_08",
                              "FREE_FIELD_09",
                              "FREE_FIELD_10"};

const QStringList LineOrder{"ID_STT_CMM",   "LN_STT_CMM",     "ID_BDG_SLS",     "ID_ORD_SLS",
                            "ID_ORD_MNF",   "ID_DLN_SLS",     "ID_INV_SLS",     "ID_EVT_COL",
                            "CD_CUSTOMER",  "DS_CUSTOMER",    "DESCRIPTION",    "LN_GROUP",
                            "IMP_BASE",     "PRC_COMMISSION", "IMP_COMMISSION", "FREE_FIELD_1",
                            "FREE_FIELD_2", "FREE_FIELD_3",   "FREE_FIELD_4",   "FREE_FIELD_5"};

// The history row with the settlement's number and the state's description.
const QStringList StateOrder{"ID_STT_CMM",   "NM_STT_CMM",   "DTT_CHANGE",
                             "CD_DOC_STATE", "DS_DOC_STATE", "CD_USER"};

TRecordColumns HeaderRecord(const TDocumentKind& AKind) {
    return TTableRecord(EnterpriseTable(AKind.HeaderTable()), HeaderOrder)
        .Joined(QStringLiteral("DS_DOC_STATE"), EnterpriseTable(QStringLiteral("DOC_STATES")),
                QStringLiteral("DS_DOC_STATE"), QStringLiteral("STA.DS_DOC_STATE"))
        .Columns();
}

TRecordColumns LineRecord(const TDocumentKind& AKind) {
    // The store writes the identifier and the number of a new line.
    return TTableRecord(EnterpriseTable(AKind.LinesTable), LineOrder)
        .Optional({AKind.IdColumn(), AKind.LineNumberColumn})
        .Columns();
}

TRecordColumns StateRecord(const TDocumentKind& AKind) {
    return TTableRecord(EnterpriseTable(AKind.StatesTable()), StateOrder)
        .Joined(AKind.NumberColumn(), EnterpriseTable(AKind.HeaderTable()), AKind.NumberColumn(),
                QStringLiteral("CAB.") + AKind.NumberColumn())
        .Joined(QStringLiteral("DS_DOC_STATE"), EnterpriseTable(QStringLiteral("DOC_STATES")),
                QStringLiteral("DS_DOC_STATE"), QStringLiteral("S.DS_DOC_STATE"))
        .Columns();
}

void CalcLine(TCustomOrm& ALine, const THeaderOrm&) {
    TCalcsDocuments::CalcLinSettleCommission(ALine);
}

TDocumentKind MakeKind() {
    TDocumentKind kind;
    kind.Type = DocumentTypes::Find(DocumentTypes::SttCmm);
    kind.LinesTable = QStringLiteral("LIN_STT_CMM");
    kind.LineNumberColumn = QStringLiteral("LN_STT_CMM");
    kind.FilesTable = QStringLiteral("FILES_STT_CMM");
    kind.SetHeader(HeaderRecord(kind),
                   {QStringLiteral("LEFT JOIN DOC_STATES STA ON STA.CD_DOC_STATE = CAB.CD_DOC_STATE")});
    kind.SetLines(LineRecord(kind));
    kind.SetStates(StateRecord(kind));
    kind.CalcLine = &CalcLine;
    kind.HeaderOperation = &TCalcsDocuments::CalcDocSettleCommission;
    kind.TotalsRule = TTotalsRule::Settlement;
    kind.LoadSeries = &TSeriesController::LoadSeriesForSttCmm;
    kind.Caption = QStringLiteral("Liquidación Comisiones");
    kind.CardStyle = QStringLiteral("LiqComStyle");
    kind.LineStyle = QStringLiteral("LiqComLineStyle");
    kind.StateStyle = QStringLiteral("LiqComStateStyle");
    kind.LineTexts = {QStringLiteral("textCD_CLIENTE"),   QStringLiteral("textDS_CLIENTE"),
                      QStringLiteral("textDESCRIPCION"),  QStringLiteral("textIMP_BASE"),
                      QStringLiteral("textPRC_COMISION"), QStringLiteral("textIMP_COMISION"),
                      QStringLiteral("textACompensar")};
    kind.DropHintEnglish = QStringLiteral("Drop here the documento to attach");
    kind.DropHintSpanish = QStringLiteral("Soltar aquí el documento a adjuntar");
    return kind;
}

} // namespace

const TDocumentKind& SttCmmKind() {
    static const TDocumentKind kind = MakeKind();
    return kind;
}
