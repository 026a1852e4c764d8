#include "DMReportCommissions.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"
#include "DMSettlCommWizard.h"

namespace DMReportCommissions {

namespace {

constexpr double PageWidth = 190;

TReportObject Text(double ALeft, double ATop, double AWidth, double AHeight, const QString& AText,
                   TReportHAlign AAlign = TReportHAlign::Left) {
    TReportObject object;
    object.Kind = TReportObjectKind::Text;
    object.Rect = QRectF(ALeft, ATop, AWidth, AHeight);
    object.Text = AText;
    object.HAlign = AAlign;
    object.WordWrap = false;
    return object;
}

TReportObject Bold(TReportObject AObject, double ASize = 9) {
    TReportFont font;
    font.Bold = true;
    font.Size = ASize;
    AObject.Font = font;
    return AObject;
}

TReportObject Amount(double ALeft, double ATop, double AWidth, const QString& AExpression) {
    TReportObject object = Text(ALeft, ATop, AWidth, 4.5, AExpression, TReportHAlign::Right);
    object.Format = QStringLiteral("number:#,##0.00");
    return object;
}

TReportObject Rule(double ATop) {
    TReportObject line;
    line.Kind = TReportObjectKind::Line;
    line.Rect = QRectF(QPointF(0, ATop), QPointF(PageWidth, ATop));
    line.LineWidth = 0.3;
    return line;
}

// Left edges and widths of the columns: number, customer code, customer, date, net,
// percentage, commission.
struct TColumn {
    double Left;
    double Width;
};
const TColumn Columns[] = {{0, 20}, {21, 27}, {49, 43}, {93, 20}, {114, 26}, {141, 20}, {162, 28}};

TReportBand PageHeader(const QString& AFirmName) {
    TReportBand band;
    band.Kind = TReportBandKind::PageHeader;
    band.Height = 34;
    band.Objects = {
        Bold(Text(0, 0, PageWidth, 6, AFirmName), 11),
        Bold(Text(0, 8, PageWidth, 7, QStringLiteral("Informe de Comisiones"), TReportHAlign::Center), 13),
        Bold(Text(0, 18, 20, 5, QStringLiteral("AGENTE"))),
        Bold(Text(21, 18, 25, 5, QStringLiteral("[Agents.CD_AGENT]"))),
        Text(47, 18, 143, 5, QStringLiteral("[Agents.DS_AGENT]"))};
    const QStringList titles = {
        QStringLiteral("Nº Factura"),     QStringLiteral("Cliente"),        QString(),
        QStringLiteral("Fecha"),          QStringLiteral("Importe (neto)"), QStringLiteral("% Comisión"),
        QStringLiteral("Imp. a Liquidar")};
    for (int i = 0; i < titles.size(); ++i) {
        const bool right = i >= 4;
        band.Objects.push_back(Bold(Text(Columns[i].Left, 27, Columns[i].Width, 5, titles.at(i),
                                         right ? TReportHAlign::Right : TReportHAlign::Left),
                                    8));
    }
    band.Objects.push_back(Rule(33));
    return band;
}

TReportBand InvoiceRow() {
    TReportBand band;
    band.Kind = TReportBandKind::Data;
    band.Height = 5;
    band.Objects = {
        Text(Columns[0].Left, 0.5, Columns[0].Width, 4.5,
             QStringLiteral("[Invoices.CD_SERIES]-[Invoices.NM_INV_SLS]")),
        Text(Columns[1].Left, 0.5, Columns[1].Width, 4.5, QStringLiteral("[Invoices.CD_CUSTOMER]")),
        Text(Columns[2].Left, 0.5, Columns[2].Width, 4.5, QStringLiteral("[Invoices.DS_CUSTOMER]")),
        Text(Columns[3].Left, 0.5, Columns[3].Width, 4.5, QStringLiteral("[Invoices.DTE_INV_SLS]")),
        Amount(Columns[4].Left, 0.5, Columns[4].Width, QStringLiteral("[Invoices.IMP_NET]")),
        Amount(Columns[5].Left, 0.5, Columns[5].Width, QStringLiteral("[Invoices.PRC_COMMISSION]")),
        Amount(Columns[6].Left, 0.5, Columns[6].Width, QStringLiteral("[Invoices.IMP_COMMISSION]"))};
    band.Objects[3].Format = QStringLiteral("date:dd/MM/yyyy");
    return band;
}

TReportBand PageFooter() {
    TReportBand band;
    band.Kind = TReportBandKind::PageFooter;
    band.Height = 8;
    band.Objects = {
        Rule(0.5),
        Bold(Amount(Columns[4].Left, 2, Columns[4].Width, QStringLiteral("[Sum(Invoices.IMP_NET)]"))),
        Bold(Amount(Columns[6].Left, 2, Columns[6].Width, QStringLiteral("[Sum(Invoices.IMP_COMMISSION)]")))};
    return band;
}

} // namespace

const QStringList& DocStates() {
    static const QStringList sql{
        QStringLiteral("SELECT WFL.CD_DOC_STATE, DST.DS_DOC_STATE,"),
        QStringLiteral("  (SELECT COUNT(*) FROM INVOICES_SLS INV WHERE INV.CD_DOC_STATE = WFL.CD_DOC_STATE)"),
        QStringLiteral("  AS HOW_MANY"),
        QStringLiteral("FROM WORKFLOWS WFL"),
        QStringLiteral("LEFT JOIN DOC_STATES DST ON DST.CD_DOC_STATE = WFL.CD_DOC_STATE"),
        QStringLiteral("WHERE WFL.CD_DOC_TYPE = 'INV_SLS' ORDER BY WFL.NM_STEP")};
    return sql;
}

const QStringList& EdgeCodes() {
    static const QStringList sql{
        QStringLiteral("SELECT MIN(CD_AGENT), MAX(CD_AGENT) FROM AGENTS WHERE IS_GROUP = :prmIS_GROUP")};
    return sql;
}

const QStringList& AgentsInRange() {
    static const QStringList sql{
        QStringLiteral("SELECT CD_AGENT, HIS_CODE, ID_FISCAL, DS_AGENT, ADDR_LINE_1, ADDR_LINE_2, CITY,"),
        QStringLiteral("  PROVINCE, POSTAL_CODE, CD_AGENT_PARENT, IS_GROUP, PRC_COMMISSION"),
        QStringLiteral("FROM AGENTS WHERE CD_AGENT BETWEEN :prmSINCE AND :prmUNTIL ORDER BY CD_AGENT")};
    return sql;
}

QStringList Invoices(bool AByGroups) {
    // The invoice's day alone, read as a date: the report prints no time, and a timestamp is
    // read as a local time, which cost more than the rest of the row.
    QStringList sql{QStringLiteral("SELECT INV.ID_INV_SLS, INV.CD_SERIES, INV.NM_INV_SLS, "
                                   "CAST(INV.DTE_INV_SLS AS DATE) AS DTE_INV_SLS,"),
                    QStringLiteral("  INV.CD_DOC_STATE, INV.CD_CUSTOMER, INV.DS_CUSTOMER, INV.ID_FISCAL,"),
                    QStringLiteral("  INV.HIS_DOCUMENT, INV.IMP_RAW, INV.IMP_NET, INV.IMP_TOTAL"),
                    QStringLiteral("FROM INVOICES_SLS INV")};
    if (AByGroups)
        sql << QStringLiteral("LEFT JOIN CUSTOMERS CUS ON CUS.CD_CUSTOMER = INV.CD_CUSTOMER")
            << QStringLiteral("WHERE CUS.CD_GROUP = :prmCODE")
            << QStringLiteral("AND INV.DTE_INV_SLS >= :prmDTE_SINCE AND INV.DTE_INV_SLS < :prmDTE_AFTER")
            << QStringLiteral("AND INV.CD_SERIES = :prmCD_SERIES AND INV.CD_DOC_STATE = :prmCD_DOC_STATE");
    else
        // Only the agent's index: the period, the series and the state each hold most of the
        // invoices, and merging their indexes with it costs more than it saves.
        sql << QStringLiteral("WHERE INV.CD_AGENT = :prmCODE")
            << QStringLiteral(
                   "AND INV.DTE_INV_SLS + 0 >= :prmDTE_SINCE AND INV.DTE_INV_SLS + 0 < :prmDTE_AFTER")
            << QStringLiteral("AND INV.CD_SERIES || '' = :prmCD_SERIES")
            << QStringLiteral("AND INV.CD_DOC_STATE || '' = :prmCD_DOC_STATE");
    sql << QStringLiteral("ORDER BY INV.DTE_INV_SLS, INV.CD_SERIES, INV.NM_INV_SLS");
    return sql;
}

const QStringList& AgentPercentage() {
    static const QStringList sql{
        QStringLiteral("SELECT PRC_COMMISSION FROM AGENTS WHERE CD_AGENT = :prmCD_AGENT")};
    return sql;
}

const QStringList& SpecialPercentage() {
    static const QStringList sql{QStringLiteral(
        "SELECT CD_CUSTOMER, PRC_COMMISSION FROM AGENTS_CUST_FIX WHERE CD_AGENT = :prmCD_AGENT")};
    return sql;
}

const QStringList& CustomerGroup() {
    static const QStringList sql{
        QStringLiteral("SELECT CD_GROUP FROM CUSTOMERS WHERE CD_CUSTOMER = :prmCD_CUSTOMER")};
    return sql;
}

const QStringList& EnterpriseName() {
    static const QStringList sql{QStringLiteral("SELECT FIRST 1 DS_ENTERPRISE FROM PARAMETERS")};
    return sql;
}

TReportTemplate CommissionsTemplate(const QString& AFirmName) {
    TReportTemplate report;
    report.Name = QStringLiteral("Informe de Comisiones");
    report.PageHeader = PageHeader(AFirmName);
    report.PageFooter = PageFooter();
    TReportDataSection invoices;
    invoices.Dataset = QStringLiteral("Invoices");
    invoices.Row = InvoiceRow();
    report.Data.push_back(std::move(invoices));
    return report;
}

} // namespace DMReportCommissions

TDataModuleReportCommissions::TDataModuleReportCommissions(TDBController& ADBController)
    : QDocStates(ADBController.GetQuery(DMReportCommissions::DocStates())),
      QSeries(ADBController.GetQuery(DMSettlCommWizard::InvoiceSeries())) {
    MAgents.AddText(QStringLiteral("CD_AGENT"), 10, true);
    MAgents.AddText(QStringLiteral("HIS_CODE"), 20);
    MAgents.AddText(QStringLiteral("ID_FISCAL"), 25);
    MAgents.AddText(QStringLiteral("DS_AGENT"), 50);
    MAgents.AddText(QStringLiteral("DS_CONTACT"), 80);
    MAgents.AddText(QStringLiteral("ADDR_LINE_1"), 100);
    MAgents.AddText(QStringLiteral("ADDR_LINE_2"), 100);
    MAgents.AddText(QStringLiteral("CITY"), 50);
    MAgents.AddText(QStringLiteral("PROVINCE"), 50);
    MAgents.AddText(QStringLiteral("POSTAL_CODE"), 10);
    MAgents.AddText(QStringLiteral("CD_AGENT_PARENT"), 10);
    MAgents.AddText(QStringLiteral("IS_GROUP"), 1, true);
    MAgents.AddDecimal(QStringLiteral("PRC_COMMISSION"), 4);

    MInvoices.AddText(QStringLiteral("CD_AGENT"), 10);
    MInvoices.AddText(QStringLiteral("ID_INV_SLS"), 32);
    MInvoices.AddText(QStringLiteral("CD_SERIES"), 3);
    MInvoices.AddInteger(QStringLiteral("NM_INV_SLS"));
    // The date as "yyyy-MM-dd".
    MInvoices.AddText(QStringLiteral("DTE_INV_SLS"), 10);
    MInvoices.AddText(QStringLiteral("CD_DOC_STATE"), 15);
    MInvoices.AddText(QStringLiteral("CD_CUSTOMER"), 15);
    MInvoices.AddText(QStringLiteral("DS_CUSTOMER"), 80);
    MInvoices.AddText(QStringLiteral("ID_FISCAL"), 25);
    MInvoices.AddText(QStringLiteral("HIS_DOCUMENT"), 25);
    for (const char* amount : {"IMP_RAW", "IMP_NET", "IMP_TOTAL", "PRC_COMMISSION", "IMP_COMMISSION"})
        MInvoices.AddDecimal(QLatin1String(amount), 4);
}

TDataModuleReportCommissions::~TDataModuleReportCommissions() = default;
