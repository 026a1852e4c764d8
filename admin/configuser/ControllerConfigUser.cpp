#include "ControllerConfigUser.h"

#include "AdminSetupAccess.h"
#include "ControllerSendMail.h"
#include "Corvelan.InstallationSettings.h"

TConfigUserController::TConfigUserController(TSetup& ASetup)
    : FSetup(ASetup), FModel(EnterpriseConnection(ASetup), ASetup.DisplayFormats(), false) {
    FModel.SetUserName(LoggedUserCode(ASetup));
    FModel.DoInitialize();
}

void TConfigUserController::CheckUserInDB() {
    FModel.CheckUserInDB(LoggedUserCode(FSetup));
    // The first row of a new user is then the one in force.
    FModel.Refresh();
}

void TConfigUserController::CheckConfigUserExist() {
    FModel.CheckConfigUserRowExist();
}

std::unique_ptr<TConfigUserOrm> TConfigUserController::GetCurrentConfigUser() {
    return FModel.GetCurrent();
}

namespace ConfigUserTestMail {

namespace {

constexpr int BodyWidth = 91;
constexpr int NoticeWidth = 130;

QString Value(const TConfigUserOrm& AConfigUser, const char* AColumn) {
    return AConfigUser.Field(QString::fromLatin1(AColumn)).AsString();
}

QString Setting(const char* ACaption, const QString& AValue) {
    return QString::fromUtf8(ACaption) + AValue + u'>' + QString(42, u' ');
}

QString WebDomain() {
    return InstallationSettings::Text(QStringLiteral("Mail/WebDomain"), QStringLiteral("www.corvelan.com"));
}

} // namespace

QString Body(const TConfigUserOrm& AConfigUser) {
    const auto fixed = [](const QString& AText) { return AText.leftJustified(BodyWidth, u' '); };
    const auto notice = [](const char* AText) {
        return QString::fromUtf8(AText).leftJustified(NoticeWidth, u' ');
    };
    const QString blank(BodyWidth, u' ');
    const QStringList lines{
        fixed(QStringLiteral("ESTE ES UN MENSAJE ENVIADO POR CORVELAN")),
        blank,
        blank,
        fixed(QStringLiteral(" Validación de configuración del servidor POP en ") + WebDomain()),
        blank,
        Setting(" Servidor  <", Value(AConfigUser, "SMTP_ADDRESS")),
        Setting(" Usuario   <", Value(AConfigUser, "SMTP_USERNAME")),
        Setting(" Puerto    <", Value(AConfigUser, "SMTP_PORT")),
        Setting(" TLS/SSL   <", Value(AConfigUser, "SMTP_TLS_SSL")),
        Setting(" Mail From <", Value(AConfigUser, "MAIL_FROM")),
        Setting(" Mail CC   <", Value(AConfigUser, "MAIL_CC")),
        blank,
        blank,
        fixed(QStringLiteral(" INSTRUCCIONES:")),
        blank,
        fixed(
            QStringLiteral(" 1. Si usted ha recibido este mensaje, es indicativo de que todo es correcto.")),
        blank,
        fixed(QStringLiteral(
            " 2. Si indicó una cuenta alternativa en \"Mail Carbon Copy\", debería recibir un email")),
        fixed(QStringLiteral("    idéntico en esta segunda dirección.")),
        blank,
        fixed(QStringLiteral(" ¡ATENCIÓN!")),
        blank,
        QString(),
        QString(),
        notice(" El contenido de este email y sus archivos adjuntos son para usted en exclusiva y no debe "
               "compartirlo con nadie."),
        QString(),
        QString(),
        notice("CONFIDENCIALIDAD: Este mensaje es para uso exclusivo de su(s) receptor(es) y puede contener "
               "información conficencial."),
        notice("Cualquier visualización, uso o reenvio no autorizado queda explícitamente prohibido."),
        notice(
            "Si usted no es el destinatario de este mensaje, por favor, póngase en contacto con nosotros y "
            "destruya todas las copias del mismo."),
    };
    QString body;
    for (const QString& line : lines)
        body += line + QStringLiteral("\r\n");
    return body;
}

void Prepare(TSendMailController& AMail, const TConfigUserOrm& AConfigUser) {
    AMail.SendTo = Value(AConfigUser, "MAIL_FROM");
    AMail.CC = Value(AConfigUser, "MAIL_CC");
    AMail.From = Value(AConfigUser, "MAIL_FROM");
    AMail.Subject = QStringLiteral("Email de prueba de la configuración POP en Corvelan.");
    AMail.Body = Body(AConfigUser);
    AMail.SMTP_Host = Value(AConfigUser, "SMTP_ADDRESS");
    const TOrmField& port = AConfigUser.Field(QStringLiteral("SMTP_PORT"));
    if (!port.IsNull()) AMail.SMTP_Port = static_cast<int>(port.AsInteger());
    AMail.SMTP_User = Value(AConfigUser, "SMTP_USERNAME");
    AMail.SMTP_Pass = Value(AConfigUser, "SMTP_PASSWORD");
}

} // namespace ConfigUserTestMail
