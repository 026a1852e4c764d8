#include "SettlementsDatabase.h"

#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.ORMUser.h"

#include <QDateTime>

SettlementsDatabase::SettlementsDatabase() {
    // As the documents' template: commits do not wait for the disk (connections made from
    // now on).
    WriteAsynchronously(Path());
    AddAgent(QStringLiteral("A1"), 5);
}

std::unique_ptr<TSetup> SettlementsDatabase::NewSetup() const {
    auto setup = std::make_unique<TSetup>();
    setup->SetDBController(OpenController());
    auto logged = std::make_unique<TUserOrm>(setup->DisplayFormats());
    logged->New();
    logged->FCD_USER->SetAsString(QStringLiteral("USER"));
    logged->FTHE_PASSWORD->SetAsString(QStringLiteral("-"));
    logged->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
    logged->Post();
    setup->SetUserLogged(std::move(logged));
    return setup;
}

QString SettlementsDatabase::User() {
    return Value(QStringLiteral("SELECT FIRST 1 CD_USER FROM USERS ORDER BY CD_USER"));
}

void SettlementsDatabase::AddLoggedUser() {
    if (Count(QStringLiteral("SELECT COUNT(*) FROM USERS WHERE CD_USER = 'USER'")) == 0)
        Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('USER')"));
}

void SettlementsDatabase::AddAgent(const QString& code, const QVariant& percentage) {
    Exec(QStringLiteral("INSERT INTO AGENTS (CD_AGENT, DS_AGENT, IS_GROUP, ACTIVE, NCOPIES_STT_COMMISSION, "
                        "PRC_COMMISSION) VALUES (:code, :name, 'N', 'Y', 1, :percentage)"),
         {{"code", code}, {"name", QStringLiteral("Agent ") + code}, {"percentage", percentage}});
}

void SettlementsDatabase::AddInvoiceSeries(const QString& series) {
    if (Count(QStringLiteral("SELECT COUNT(*) FROM SERIES WHERE CD_SERIES = :s"), {{"s", series}}) > 0)
        return;
    Exec(QStringLiteral("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE, PRIORITY) "
                        "VALUES (:s, 'INV_SLS', :name, 'N', 'Y', 1)"),
         {{"s", series}, {"name", QStringLiteral("Facturas ") + series}});
}

void SettlementsDatabase::AddInvoice(const QString& id, int number, const QDateTime& date,
                                     const QString& agent, const QString& customer, const QString& net,
                                     const QString& state, const QString& series) {
    AddInvoiceSeries(series);
    if (Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE CD_CUSTOMER = :c"), {{"c", customer}}) ==
        0)
        AddCustomer(customer);
    Exec(QStringLiteral(
             "INSERT INTO INVOICES_SLS (ID_INV_SLS, CD_SERIES, NM_INV_SLS, DTE_INV_SLS, CD_DOC_STATE, "
             "ACCOUNT_BLOCKED, CD_CUSTOMER, DS_CUSTOMER, SURCHARGE, IS_EXPORT, PRICE_TYPE, "
             "WITHHOLDING_PAYED, CD_AGENT, IMP_RAW, IMP_NET, IMP_TOTAL) VALUES (:id, :series, :number, "
             ":date, :state, 'N', :customer, :name, 'N', 'N', 'N', 'N', :agent, :net, :net, :net)"),
         {{"id", id},
          {"series", series},
          {"number", number},
          {"date", date},
          {"state", state},
          {"customer", customer},
          {"name", QStringLiteral("Cliente ") + customer},
          {"agent", agent},
          {"net", net}});
}

void SettlementsDatabase::AddCustomer(const QString& code, const QString& group) {
    Exec(
        QStringLiteral(
            "INSERT INTO CUSTOMERS (CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, ACTIVE, PWD_VERIFIED, "
            "VERIFIED_DATA, NEWS_LETTERS, OUR_ADVERTISING, OFFERS, COMMUNICATE_BY, BILLING_PERIOD, "
            "GROUPING_RULE, BILL_TO_HEADER, APPLY_SURCHARGE, APPLY_RETENTION, RETENTION_TYPE, "
            "NCOPIES_BDG_SLS, NCOPIES_ORD_SLS, NCOPIES_ORD_MNF, NCOPIES_DLN_SLS, NCOPIES_INV_SLS, "
            "NCOPIES_REC_SLS, SHOW_REMARK, SHOW_DS_TECHNICAL, SHOW_DS_EXPLAINED, CD_GROUP) VALUES (:code, "
            ":name, 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'E', 'M', 'N', 'N', 'N', 'N', 'PR', 1, 1, 1, 1, 1, 1, "
            "'N', 'N', 'N', :grp)"),
        {{"code", code},
         {"name", QStringLiteral("Cliente ") + code},
         {"grp", group.isEmpty() ? QVariant() : QVariant(group)}});
}

qint64 SettlementsDatabase::Rows(const QString& table, const QString& id) {
    return Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_STT_CMM = :id").arg(table), {{"id", id}});
}

QString SettlementsDatabase::Refuse(const QString& table, const QString& statement,
                                    const QString& condition) {
    static int made = 0;
    const QString name = QStringLiteral("E_REFUSED_%1").arg(++made);
    DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION %1 'refused'").arg(name));
    const QString row = statement == QLatin1String("DELETE") ? QStringLiteral("OLD") : QStringLiteral("NEW");
    DB().ExecuteDirect(
        QStringLiteral("CREATE TRIGGER T_%1 FOR %2 BEFORE %3 AS BEGIN IF (%4) THEN "
                       "EXCEPTION %1; END")
            .arg(name, table, statement, QString(condition).replace(QStringLiteral("ROW."), row + u'.')));
    return QStringLiteral("T_") + name;
}

void Calculate(TSettlCommissionOrm& settlement) {
    const TDocumentKind& kind = SttCmmKind();
    for (const auto& line : settlement.Lines)
        WriteInEdit(*line, [&] { kind.CalcLine(*line, settlement); });
    WriteInEdit(settlement, [&] { kind.CalcDoc(settlement); });
}

TLinSttCmmOrm& AddLine(TSettlCommissionsModel& model, TSettlCommissionOrm& settlement, double base) {
    TLinSttCmmOrm& line = settlement.AddLine(std::make_unique<TLinSttCmmOrm>(settlement.DisplayFormats()));
    line.New();
    model.SetDefaultLineValues(line, settlement);
    line.Field(QStringLiteral("IMP_BASE")).SetAsFixed(TFixed::FromDouble(base));
    line.Post();
    line.LineState = rsNew;
    Calculate(settlement);
    return line;
}

std::unique_ptr<TSettlCommissionOrm> NewSettlement(TSettlCommissionsModel& model, TSeriesController& series,
                                                   const QString& id, const QList<double>& bases) {
    auto settlement = std::make_unique<TSettlCommissionOrm>(TDisplayFormats());
    settlement->New();
    model.SetDefaultValues(*settlement);
    settlement->Field(QStringLiteral("ID_STT_CMM")).SetAsString(id);
    settlement->Field(QStringLiteral("CD_SERIES")).SetAsString(QStringLiteral("L01"));
    settlement->Field(QStringLiteral("NM_STT_CMM")).SetAsInteger(series.GetNextNumber(QStringLiteral("L01")));
    settlement->Field(QStringLiteral("DTE_STT_CMM"))
        .SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    settlement->Field(QStringLiteral("CD_DOC_STATE")).SetAsString(QStringLiteral("IN_COURSE"));
    settlement->Field(QStringLiteral("CD_AGENT")).SetAsString(QStringLiteral("A1"));
    settlement->Field(QStringLiteral("IS_GROUP")).SetAsString(QStringLiteral("N"));
    settlement->Post();
    for (double base : bases)
        AddLine(model, *settlement, base);
    Calculate(*settlement);
    return settlement;
}
