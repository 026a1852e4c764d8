#pragma once

#include "ControllerSeries.h"
#include "Corvelan.Setup.h"
#include "ModelSettlCommissions.h"
#include "TestTemplates.h"

#include <QDateTime>
#include <QStringList>

#include <memory>

// A copy of the whole enterprise database (its settlement series L01 and L02, the
// settlements' workflow starting in IN_COURSE) with the agent A1 at 5 % and the users of
// the enterprise; commits of the connections made after it do not wait for the disk.
class SettlementsDatabase : public EnterpriseCopy {
public:
    SettlementsDatabase();

    // Settings on a new connection, with a user of the enterprise logged in.
    std::unique_ptr<TSetup> NewSetup() const;
    // The first user of the enterprise, as the history rows name it.
    QString User();
    // The user NewSetup logs in, as a row of the enterprise (the screens' layouts name it).
    void AddLoggedUser();
    void AddAgent(const QString& code, const QVariant& percentage);
    QString Value(const QString& sql, const QVariantMap& params = {}) { return Column(sql, params).value(0); }
    // The rows of the settlement in the table.
    qint64 Rows(const QString& table, const QString& id);
    // A sales invoice of the series and the customer (each made when missing), for the agent,
    // with its net amount as text ("45.25").
    void AddInvoice(const QString& id, int number, const QDateTime& date, const QString& agent,
                    const QString& customer, const QString& net, const QString& state = "IN_COURSE",
                    const QString& series = "FV");
    void AddInvoiceSeries(const QString& series);
    // A customer, in the buying group when one is given.
    void AddCustomer(const QString& code, const QString& group = {});
    // Makes the engine refuse the statement on the table ("INSERT", "DELETE") where the
    // condition on its row (ROW.<column>) holds; the trigger's name.
    QString Refuse(const QString& table, const QString& statement, const QString& condition = "1 = 1");
};

// A new settlement of the agent A1 in series L01 with the series' next number, today and
// the state IN_COURSE, and one new line (a commission to pay at 5 %) per base; computed.
std::unique_ptr<TSettlCommissionOrm> NewSettlement(TSettlCommissionsModel& model, TSeriesController& series,
                                                   const QString& id, const QList<double>& bases);
// A new line of the settlement with its defaults and the base, marked new; then the
// settlement's totals again.
TLinSttCmmOrm& AddLine(TSettlCommissionsModel& model, TSettlCommissionOrm& settlement, double base);
// The lines' commissions and the header's totals, as the screen computes them.
void Calculate(TSettlCommissionOrm& settlement);
