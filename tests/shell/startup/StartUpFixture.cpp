#include "StartUpFixture.h"

#include "Corvelan.InstallationSettings.h"
#include "ReportStoreFixture.h"

#include <QSettings>

namespace {

const QStringList LocalTables{
    QStringLiteral("CONTROL"),       QStringLiteral("INTL_TABLES"),   QStringLiteral("INTL_FIELDS"),
    QStringLiteral("USERS"),         QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS"),
    QStringLiteral("REPORTS_USERS"), QStringLiteral("PARAMETERS"),    QStringLiteral("SERIES"),
    QStringLiteral("AGENTS"),        QStringLiteral("SUPPLIERS"),     QStringLiteral("CUSTOMERS"),
    QStringLiteral("CONFIG_USER"),   QStringLiteral("MNF_STATIONS"),  QStringLiteral("MNF_REPORTS")};

const QString RemoteSetting = QStringLiteral("ReportsServer/DatabaseEN");

} // namespace

StartUpFixture::StartUpFixture()
    : Local(LocalTables),
      Remote({QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS")}, QStringLiteral("REPORTS_EN")),
      AppSetup(std::make_unique<TSetup>()) {
    QSettings(InstallationSettings::SettingsFileName(), QSettings::IniFormat)
        .setValue(RemoteSetting, Remote.Path());
    AppSetup->SetLanguage(TLanguageLocation::en_GB);
    AppSetup->SetUserLogged(ReportStoreFixture::User(QStringLiteral("MASTER"), QStringLiteral("Master")));
    AppSetup->SetDBController(Local.NewController());
    Local.Insert(QStringLiteral("PARAMETERS"),
                 {{QStringLiteral("CD_PARAMETERS"), 1},
                  {QStringLiteral("BDG_SLS_CD_REPORTGROUP"), QStringLiteral("OLD")}});
    Local.Insert(QStringLiteral("PARAMETERS"),
                 {{QStringLiteral("CD_PARAMETERS"), 2},
                  {QStringLiteral("BDG_SLS_CD_REPORTGROUP"), QStringLiteral("BDG_SLS_DOCUMS")}});
}

StartUpFixture::~StartUpFixture() {
    AppSetup.reset();
    UnsetReportsDatabases();
}

void StartUpFixture::AddRemoteReport(const QString& group, const QString& name, const QDateTime& modified,
                                     const QString& description, const QByteArray& report) {
    if (Remote.Count(QStringLiteral("SELECT COUNT(1) FROM REPORT_GROUPS WHERE CD_REPORTGROUP = :prmG"),
                     {{QStringLiteral("prmG"), group}}) == 0)
        Remote.Insert(QStringLiteral("REPORT_GROUPS"), {{QStringLiteral("CD_REPORTGROUP"), group},
                                                        {QStringLiteral("DS_REPORTGROUP"), group.toLower()}});
    Remote.Insert(QStringLiteral("REPORTS"),
                  {{QStringLiteral("CD_REPORTGROUP"), group},
                   {QStringLiteral("CD_REPORT"), name},
                   {QStringLiteral("DS_REPORT"), description},
                   {QStringLiteral("VERSION"), QStringLiteral("02.00")},
                   {QStringLiteral("ORDER_POSITION"), 1},
                   {QStringLiteral("DTT_MODIFY"), modified},
                   {QStringLiteral("REPORT"), report.isNull() ? QVariant() : report}});
}

void StartUpFixture::SetLocalModified(const QString& name, const QDateTime& modified) {
    Local.Exec(QStringLiteral("UPDATE REPORTS SET DTT_MODIFY = :prmD WHERE CD_REPORT = :prmR"),
               {{QStringLiteral("prmD"), modified}, {QStringLiteral("prmR"), name}});
}

QString StartUpFixture::LocalValue(const QString& name, const QString& column) {
    const QStringList values =
        Local.Column(QStringLiteral("SELECT %1 FROM REPORTS WHERE CD_REPORT = :prmR").arg(column),
                     {{QStringLiteral("prmR"), name}});
    return values.value(0);
}
