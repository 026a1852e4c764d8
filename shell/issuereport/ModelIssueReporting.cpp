#include "ModelIssueReporting.h"

#include "ControllerSendMail.h"
#include "Corvelan.DBController.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.Setup.h"
#include "ORMIssueReporting.h"

namespace {

// "ns::inner::Class" split into its qualification and its name.
struct TQualifiedName {
    QString Scope;
    QString Name;
};

TQualifiedName SplitQualified(const QString& AName) {
    const qsizetype cut = AName.lastIndexOf(QStringLiteral("::"));
    if (cut < 0) return {QString(), AName};
    return {AName.left(cut), AName.mid(cut + 2)};
}

QString FirstSegment(const QString& AScope) {
    return AScope.section(QStringLiteral("::"), 0, 0);
}

// A failure's reporter is told as its class, then its object name.
QString SenderClass(const QString& ASender) {
    return ASender.section(u' ', 0, 0);
}

QString VersionOf(const TDBController& AConnection) {
    try {
        return AConnection.GetCurrentDBVersion();
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    }
}

void AddLoginLines(const TSetup& ASetup, QStringList& ALines) {
    ALines << QStringLiteral("[LOGIN INFORMATION]");
    const TUserOrm* user = ASetup.UserLogged();
    if (!user) return;
    ALines << QStringLiteral("User code currently logged => ") + user->FCD_USER->AsString()
           << QStringLiteral("User name                  => ") + user->FDS_USER->AsString()
           << QStringLiteral("Is Configurator (Master)   => ") + user->FCONFIGURATOR->AsString();
}

void AddMainConnectionLines(const TSetup& ASetup, QStringList& ALines) {
    ALines << QString() << QStringLiteral("[MAIN DATABASE CONNECTION INFORMATION]");
    const TDBController* db = ASetup.MainDBController();
    if (!db) return;
    ALines << QStringLiteral("Client Library => ") + db->ClientLibrary()
           << QStringLiteral("Vendor Home    => ") + db->VendorHome()
           << QStringLiteral("Data Folder    => ") + db->DataFolder()
           << QStringLiteral("Host Name      => ") + db->HostName()
           << QStringLiteral("Database       => ") + db->DataBase()
           << QStringLiteral("User Name      => ") + db->UserName()
           << QStringLiteral("DB Version     => ") + VersionOf(*db);
}

void AddEnterpriseConnectionLines(const TSetup& ASetup, QStringList& ALines) {
    ALines << QString() << QStringLiteral("[ENTERPRISE DATABASE CONNECTION INFORMATION]");
    const TDBController* db = ASetup.DBController();
    if (!db) return;
    ALines << QStringLiteral("Database       => ") + db->DataBase()
           << QStringLiteral("User Name      => ") + db->UserName();
}

void AddIssueLines(const TIssueReportingOrm& AIssue, QStringList& ALines) {
    ALines << QString() << QStringLiteral("[ISSUE INFORMATION]")
           << QStringLiteral("Message           => ") + AIssue.FMESSAGE->AsString()
           << QStringLiteral("Qualified Name    => ") + AIssue.FQUALIFIEDCLASSNAME->AsString()
           << QStringLiteral("Class Name        => ") + AIssue.FCLASSNAME->AsString()
           << QStringLiteral("Unit Name         => ") + AIssue.FUNITNAME->AsString()
           << QStringLiteral("Unit Scope        => ") + AIssue.FUNITSCOPE->AsString()
           << QStringLiteral("Sender Class Name => ") + AIssue.FSENDER_CLASSNAME->AsString()
           << QStringLiteral("Sender Unit Name  => ") + AIssue.FSENDER_UNITNAME->AsString();
}

} // namespace

namespace IssueReporting {

QString MessageAfterTags(const QString& AMessage) {
    const qsizetype bracket = AMessage.lastIndexOf(u']');
    return bracket < 0 ? AMessage : AMessage.mid(bracket + 1);
}

std::unique_ptr<TIssueReportingOrm> IssueFromFailure(const TFailureReport& AFailure,
                                                     const TDisplayFormats& AFormats) {
    auto issue = std::make_unique<TIssueReportingOrm>(AFormats);
    const TQualifiedName failure = SplitQualified(AFailure.ClassName);
    const TQualifiedName sender = SplitQualified(SenderClass(AFailure.Sender));
    issue->Edit();
    issue->FMESSAGE->SetAsString(MessageAfterTags(AFailure.Message));
    issue->FQUALIFIEDCLASSNAME->SetAsString(AFailure.ClassName);
    issue->FCLASSNAME->SetAsString(failure.Name);
    issue->FUNITNAME->SetAsString(failure.Scope);
    issue->FUNITSCOPE->SetAsString(FirstSegment(failure.Scope));
    issue->FSENDER_CLASSNAME->SetAsString(AFailure.Sender);
    issue->FSENDER_UNITNAME->SetAsString(sender.Scope);
    issue->Post();
    return issue;
}

QStringList IssueText(const TSetup& ASetup, const TIssueReportingOrm& AIssue) {
    QStringList lines;
    AddLoginLines(ASetup, lines);
    AddMainConnectionLines(ASetup, lines);
    AddEnterpriseConnectionLines(ASetup, lines);
    AddIssueLines(AIssue, lines);
    return lines;
}

QString SupportAddress() {
    return InstallationSettings::Text(QStringLiteral("Mail/SupportAddress"),
                                      QStringLiteral("support@corvelan.com"));
}

QString MailBody(const QString& ADescription, const QString& AReplyTo, const QStringList& AIssueText) {
    QStringList body{QStringLiteral("Notificación de una incidencia de Corvelan."),
                     QString(),
                     QStringLiteral("Descripción:"),
                     ADescription,
                     QString(),
                     QStringLiteral("Remitente (email): ") + AReplyTo,
                     QString()};
    body << AIssueText;
    return body.join(u'\n');
}

void PrepareMail(TSendMailController& AMail, const TUserMailAccount& AAccount, const QString& ASubject,
                 const QString& ABody) {
    AMail.SendTo = SupportAddress();
    AMail.Subject = ASubject;
    AMail.Body = ABody;
    AMail.From = AAccount.From;
    AMail.CC = AAccount.CC;
    AMail.SMTP_Host = AAccount.Host;
    AMail.SMTP_Port = AAccount.Port;
    AMail.SMTP_User = AAccount.User;
    AMail.SMTP_Pass = AAccount.Password;
}

} // namespace IssueReporting
