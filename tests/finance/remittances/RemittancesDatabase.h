#pragma once

#include "Corvelan.Setup.h"
#include "ModelRemittancesSls.h"
#include "TestTemplates.h"

#include <QString>

#include <memory>

// A copy of the whole enterprise database with the customer C1, the bank account B1 and
// receivables of series ES1 made on demand; commits of the connections made after it do
// not wait for the disk.
class RemittancesDatabase : public EnterpriseCopy {
public:
    RemittancesDatabase();

    // Settings on a new connection (user DEFAULT, Spanish).
    std::unique_ptr<TSetup> NewSetup();
    // A receivable of C1 numbered `number` (its identifier the number padded to 32),
    // dated that day, of the amount, in the remittance when one is given.
    QString AddReceivable(int number, const QString& date, const QString& amount = QStringLiteral("10"),
                          const QVariant& remittance = QVariant());
    void AddRemittance(qint64 number);
    // The remittance a receivable holds, "null" for none.
    QString RemittanceOf(int number);
    // Makes the engine refuse the statement on the table ("INSERT", "DELETE").
    void Refuse(const QString& table, const QString& statement);
};

// A new remittance with its defaults, the number, today and the state IN_COURSE.
std::unique_ptr<TRemittanceSlsOrm> NewRemittance(const TRemittancesSlsModel& model, qint64 number);
