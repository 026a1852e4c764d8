#pragma once

#include "Corvelan.ORMUser.h"
#include "EnterpriseTables.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

// Rows and files the report store tests start from.
namespace ReportStoreFixture {

// The tables the store and its screens read.
const QStringList& StoreTables();
// A logged user with the required columns filled.
std::unique_ptr<TUserOrm> User(const QString& code, const QString& name);
// The parameters in force: "Muebles O'Neill" in Soria, surcharge "Y", working date 5 March
// 2024 and two copies by default, after an older row.
void AddParameters(EnterpriseTables& data);
// A REPORTS row (its group added when missing) linked to the users; a null template leaves
// REPORT null.
void AddReport(EnterpriseTables& data, const QString& group, const QString& name, int position,
               const QStringList& users,
               const QByteArray& report = QByteArray("<CorvelanReport version=\"1\"/>"));
void Link(EnterpriseTables& data, const QString& group, const QString& name, const QString& user);
qint64 Links(EnterpriseTables& data, const QString& name);
qint64 Rows(EnterpriseTables& data, const QString& name);
// The name of the template stored for a report.
QString StoredTemplateName(EnterpriseTables& data, const QString& name);
QString WriteFile(const QString& folder, const QString& name, const QByteArray& bytes);
// A template named `name` that prints the user, the enterprise and the number of "Lines" rows.
QByteArray VariablesTemplate(const QString& name);

} // namespace ReportStoreFixture
