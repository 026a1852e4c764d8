#pragma once

#include "EnterpriseTables.h"

#include <QStringList>

// An enterprise database with agents (keyed as the enterprise database keys them, their
// files numbered by the database), their lookup tables, customers C1 to C4, suppliers,
// a sales invoice table that refers to agents, and the default search definitions.
class AgentsDatabase : public EnterpriseTables {
public:
    AgentsDatabase();

    void AddAgent(const QString& code, const QString& active = QStringLiteral("Y"));
    void AddSpecial(const QString& agent, const QString& customer, const QString& percentage);
    void AddFile(const QString& agent, const QString& name);
    // "customer=percentage" of every special row of the agent, by customer.
    QStringList Specials(const QString& agent);
    qint64 Agents(const QString& agent);
};
