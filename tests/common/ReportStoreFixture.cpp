#include "ReportStoreFixture.h"

#include "Corvelan.ReportTemplate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace ReportStoreFixture {

const QStringList& StoreTables() {
    static const QStringList tables{QStringLiteral("CONTROL"),       QStringLiteral("INTL_TABLES"),
                                    QStringLiteral("INTL_FIELDS"),   QStringLiteral("USERS"),
                                    QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS"),
                                    QStringLiteral("REPORTS_USERS"), QStringLiteral("PARAMETERS")};
    return tables;
}

std::unique_ptr<TUserOrm> User(const QString& code, const QString& name) {
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->New();
    user->FCD_USER->SetAsString(code);
    user->FDS_USER->SetAsString(name);
    user->FTHE_PASSWORD->SetAsString(QString(40, u'0'));
    user->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
    user->Post();
    return user;
}

void AddParameters(EnterpriseTables& data) {
    data.Insert(QStringLiteral("PARAMETERS"), {{QStringLiteral("CD_PARAMETERS"), 1},
                                               {QStringLiteral("DS_ENTERPRISE"), QStringLiteral("Old name")},
                                               {QStringLiteral("NCOPIES_DEFAULT"), 1}});
    data.Insert(QStringLiteral("PARAMETERS"),
                {{QStringLiteral("CD_PARAMETERS"), 2},
                 {QStringLiteral("DS_ENTERPRISE"), QStringLiteral("Muebles O'Neill")},
                 {QStringLiteral("CITY"), QStringLiteral("Soria")},
                 {QStringLiteral("SURCHARGE"), QStringLiteral("Y")},
                 {QStringLiteral("WORKING_DATE"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                 {QStringLiteral("NCOPIES_DEFAULT"), 2}});
}

void AddReport(EnterpriseTables& data, const QString& group, const QString& name, int position,
               const QStringList& users, const QByteArray& report) {
    if (data.Count(QStringLiteral("SELECT COUNT(1) FROM REPORT_GROUPS WHERE CD_REPORTGROUP = :prmG"),
                   {{QStringLiteral("prmG"), group}}) == 0)
        data.Insert(QStringLiteral("REPORT_GROUPS"), {{QStringLiteral("CD_REPORTGROUP"), group}});
    data.Insert(QStringLiteral("REPORTS"),
                {{QStringLiteral("CD_REPORTGROUP"), group},
                 {QStringLiteral("CD_REPORT"), name},
                 {QStringLiteral("DS_REPORT"), name + QStringLiteral(" description")},
                 {QStringLiteral("VERSION"), QStringLiteral("01.00")},
                 {QStringLiteral("ORDER_POSITION"), position},
                 {QStringLiteral("REPORT"), report.isNull() ? QVariant() : report}});
    for (const QString& user : users)
        Link(data, group, name, user);
}

void Link(EnterpriseTables& data, const QString& group, const QString& name, const QString& user) {
    data.Insert(QStringLiteral("REPORTS_USERS"), {{QStringLiteral("CD_REPORTGROUP"), group},
                                                  {QStringLiteral("CD_REPORT"), name},
                                                  {QStringLiteral("CD_USER"), user}});
}

qint64 Links(EnterpriseTables& data, const QString& name) {
    return data.Count(QStringLiteral("SELECT COUNT(1) FROM REPORTS_USERS WHERE CD_REPORT = :prmR"),
                      {{QStringLiteral("prmR"), name}});
}

qint64 Rows(EnterpriseTables& data, const QString& name) {
    return data.Count(QStringLiteral("SELECT COUNT(1) FROM REPORTS WHERE CD_REPORT = :prmR"),
                      {{QStringLiteral("prmR"), name}});
}

QString StoredTemplateName(EnterpriseTables& data, const QString& name) {
    auto query = data.DB().GetQuery({QStringLiteral("SELECT REPORT FROM REPORTS WHERE CD_REPORT = :prmR")});
    query->SetParam(QStringLiteral("prmR"), name);
    query->Open();
    return TReportTemplate::FromXml(query->Value(0).toByteArray()).Name;
}

QString WriteFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

QByteArray VariablesTemplate(const QString& name) {
    return QStringLiteral(R"(<CorvelanReport version="1" name="%1">
  <PageHeader height="20">
    <Text left="0" top="0" width="150" height="6">User ["User Code"] of [Enterprise]</Text>
    <Text left="0" top="8" width="150" height="6">Rows [Count(Lines)]</Text>
  </PageHeader>
</CorvelanReport>
)")
        .arg(name)
        .toUtf8();
}

} // namespace ReportStoreFixture
