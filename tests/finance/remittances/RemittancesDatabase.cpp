#include "RemittancesDatabase.h"

#include "ReceivablesTestData.h"

#include <QDateTime>

RemittancesDatabase::RemittancesDatabase() {
    WriteAsynchronously(Path());
    AddTestCustomer(*this, QStringLiteral("C1"), QStringLiteral("First customer"), QStringLiteral("NULL"),
                    QStringLiteral("NULL"));
    Exec(QStringLiteral("INSERT INTO BANKS_ENTERPRISE (CD_BANK, DS_BANK, SWIFT, IBAN) "
                        "VALUES ('B1', 'Our bank', 'OURSWIFT', 'ES9900001111222233334444')"));
}

std::unique_ptr<TSetup> RemittancesDatabase::NewSetup() {
    return NewReceivablesSetup(*this);
}

QString RemittancesDatabase::AddReceivable(int number, const QString& date, const QString& amount,
                                           const QVariant& remittance) {
    const QString id = QStringLiteral("%1").arg(number, 32, 10, QLatin1Char('0'));
    Exec(QStringLiteral(
             "INSERT INTO EVENTS_COLLECTION (ID_EVT_COL, CD_SERIES, NM_EVT_COL, DTE_EVT_COL, DTE_DUE, "
             "CD_CUSTOMER, DS_CUSTOMER, CD_DOC_STATE, IMP_EVENT, ID_REM_SLS) VALUES (:id, 'ES1', "
             ":number, :date, :date, 'C1', 'First customer', 'IN_COURSE', :amount, :remittance)"),
         {{"id", id},
          {"number", number},
          {"date", QDateTime(QDate::fromString(date, Qt::ISODate), QTime(0, 0))},
          {"amount", amount},
          {"remittance", remittance.isValid() ? remittance : QVariant(QMetaType::fromType<int>())}});
    return id;
}

void RemittancesDatabase::AddRemittance(qint64 number) {
    Exec(QStringLiteral("INSERT INTO REMITTANCES_SLS (ID_REM_SLS, CD_DOC_STATE, TABULATED) "
                        "VALUES (:number, 'IN_COURSE', 'N')"),
         {{"number", number}});
}

QString RemittancesDatabase::RemittanceOf(int number) {
    const QStringList held = Column(
        QStringLiteral("SELECT COALESCE(CAST(ID_REM_SLS AS VARCHAR(12)), 'null') FROM EVENTS_COLLECTION "
                       "WHERE NM_EVT_COL = :number AND CD_SERIES = 'ES1'"),
        {{"number", number}});
    return held.value(0);
}

void RemittancesDatabase::Refuse(const QString& table, const QString& statement) {
    static int made = 0;
    const QString name = QStringLiteral("E_REFUSED_%1").arg(++made);
    DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION %1 'refused'").arg(name));
    DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER T_%1 FOR %2 BEFORE %3 AS BEGIN EXCEPTION %1; END")
                           .arg(name, table, statement));
}

std::unique_ptr<TRemittanceSlsOrm> NewRemittance(const TRemittancesSlsModel& model, qint64 number) {
    auto remittance = std::make_unique<TRemittanceSlsOrm>(model.DisplayFormats());
    remittance->New();
    model.SetDefaultValues(*remittance);
    remittance->Field(QStringLiteral("ID_REM_SLS")).SetAsInteger(number);
    remittance->Field(QStringLiteral("DTE_REM_SLS"))
        .SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    remittance->Field(QStringLiteral("CD_DOC_STATE")).SetAsString(QStringLiteral("IN_COURSE"));
    remittance->Post();
    return remittance;
}
