// A user's configuration as a history of CONFIG_USER rows, with the SMTP password
// kept in the encoded form.

#include "AdminTestSupport.h"
#include "ControllerConfigUser.h"
#include "ControllerSendMail.h"
#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationKey.h"
#include "QtPrinters.h"
#include "SchemaQueries.h"

#include <gtest/gtest.h>

namespace {

class ConfigUserTest : public ::testing::Test {
protected:
    // CONFIG_USER refers to USERS, where the start of work has put the user already.
    void SetUp() override {
        for (const char* user : {"ANA", "LUIS"})
            InsertRow(FEnterprise.DB(), QStringLiteral("USERS"),
                      {{QStringLiteral("CD_USER"), QString::fromLatin1(user)}});
    }
    std::unique_ptr<TConfigUserModel> Model(const QString& AUser) {
        auto model = std::make_unique<TConfigUserModel>(FEnterprise.DB(), TDisplayFormats(), false);
        model->SetUserName(AUser);
        model->DoInitialize();
        return model;
    }
    void Save(TConfigUserModel& AModel, const QString& AColumn, const QVariant& AValue) {
        auto row = AModel.GetCurrent();
        row->Edit();
        row->Field(AColumn).SetAsVariant(AValue);
        row->Post();
        AModel.Save(*row, AModel.UserName());
    }
    QStringList Rows(const QString& AExpression) {
        return FEnterprise.Column(
            QStringLiteral("SELECT %1 FROM CONFIG_USER ORDER BY CD_CONFIG_USER").arg(AExpression));
    }

    EnterpriseWithoutRowsCopy FEnterprise;
};

TEST_F(ConfigUserTest, TheRecordCarriesSixtyThreeColumnsOfTheTable) {
    QStringList names = OrmColumnNames(TConfigUserOrm::Columns());
    EXPECT_EQ(names.size(), 63);
    QStringList table = ColumnNames(FEnterprise.DB(), QStringLiteral("CONFIG_USER"));
    table.removeAll(QStringLiteral("CD_CATALOGUE_ACTIVE"));
    std::sort(names.begin(), names.end());
    std::sort(table.begin(), table.end());
    EXPECT_EQ(names, table);
}

TEST_F(ConfigUserTest, AFirstRowIsAddedOnceAndEverySaveAppendsARow) {
    auto model = Model(QStringLiteral("ANA"));
    EXPECT_TRUE(model->TableIsEmpty());
    const auto defaults = model->GetCurrent();
    EXPECT_EQ(defaults->FCD_CONFIG_USER->AsInteger(), 1);
    EXPECT_EQ(defaults->FCD_USER->AsString(), QStringLiteral("ANA"));
    EXPECT_EQ(defaults->FSMTP_CHECKED->AsString(), QStringLiteral("N"));
    EXPECT_TRUE(defaults->FID_LANGUAGE->IsNull());
    EXPECT_EQ(MessageOf([&] { model->CheckConfigUserRowExist(); }),
              QStringLiteral("There isn't configuration of user information on Database"));

    model->CheckUserInDB(QStringLiteral("ANA"));
    model->CheckUserInDB(QStringLiteral("ana"));
    EXPECT_EQ(Rows(QStringLiteral("CD_USER || SMTP_CHECKED || COALESCE(MAIL_FROM, '-')")),
              QStringList{"ANAN-"});
    model->CheckConfigUserRowExist();

    model->Refresh();
    Save(*model, QStringLiteral("STT_CMM_CD_REPORT"), QStringLiteral("Liquidación"));
    Save(*model, QStringLiteral("ID_LANGUAGE"), QStringLiteral("es_ES"));
    EXPECT_EQ(Rows(QStringLiteral("CD_CONFIG_USER || ' ' || COALESCE(ID_LANGUAGE, '-') || ' ' || "
                                  "COALESCE(STT_CMM_CD_REPORT, '-')")),
              (QStringList{"1 - -", "2 - Liquidación", "3 es_ES Liquidación"}));
    EXPECT_EQ(model->GetCurrent()->FCD_CONFIG_USER->AsInteger(), 3);
}

TEST_F(ConfigUserTest, EachUserReadsHisNewestRowAndTheLanguageChangesInAllHisRows) {
    auto ana = Model(QStringLiteral("ANA"));
    auto luis = Model(QStringLiteral("LUIS"));
    for (const QString& user : {QStringLiteral("ANA"), QStringLiteral("LUIS")})
        ana->CheckUserInDB(user);
    ana->Refresh();
    luis->Refresh();
    Save(*ana, QStringLiteral("MAIL_FROM"), QStringLiteral("ana@example.com"));
    Save(*luis, QStringLiteral("MAIL_FROM"), QStringLiteral("luis@example.com"));
    EXPECT_EQ(ana->GetCurrent()->FCD_CONFIG_USER->AsInteger(), 3);
    EXPECT_EQ(luis->GetCurrent()->Field(QStringLiteral("MAIL_FROM")).AsString(),
              QStringLiteral("luis@example.com"));

    ana->UpdateIdLanguage(QStringLiteral("ana"), TLanguageLocation::es_MX);
    EXPECT_EQ(Rows(QStringLiteral("CD_USER || '=' || COALESCE(ID_LANGUAGE, '-')")),
              (QStringList{"ANA=es_MX", "LUIS=-", "ANA=es_MX", "LUIS=-"}));
}

// The table holds the password encrypted with the installation's key, never as typed nor
// in the encoded form of earlier versions; a row of an earlier form is read, and written
// again encrypted in its place.
TEST_F(ConfigUserTest, TheSmtpPasswordIsStoredEncryptedAndReadClear) {
    auto model = Model(QStringLiteral("ANA"));
    model->CheckUserInDB(QStringLiteral("ANA"));
    model->Refresh();
    Save(*model, QStringLiteral("SMTP_PASSWORD"), QStringLiteral("s3creto!"));
    const QStringList stored = Rows(QStringLiteral("COALESCE(SMTP_PASSWORD, '-')"));
    EXPECT_TRUE(StoredSecret::IsEncrypted(stored.last())) << stored.last().toStdString();
    EXPECT_NE(stored.last(), EncodePassword(QStringLiteral("s3creto!")));
    EXPECT_FALSE(stored.last().contains(QStringLiteral("s3creto")));
    EXPECT_EQ(model->GetCurrent()->FSMTP_PASSWORD->AsString(), QStringLiteral("s3creto!"));

    for (const QString& earlier : {QStringLiteral("viejo"), EncodePassword(QStringLiteral("viejo"))}) {
        SCOPED_TRACE(earlier.toStdString());
        FEnterprise.Exec(
            QStringLiteral("UPDATE CONFIG_USER SET SMTP_PASSWORD = '%1' WHERE CD_CONFIG_USER = 2")
                .arg(earlier));
        model->Refresh();
        EXPECT_EQ(model->GetCurrent()->FSMTP_PASSWORD->AsString(), QStringLiteral("viejo"));
        const QString rewritten = Rows(QStringLiteral("COALESCE(SMTP_PASSWORD, '-')")).last();
        EXPECT_TRUE(StoredSecret::IsEncrypted(rewritten)) << rewritten.toStdString();
        EXPECT_EQ(TConfigUserModel::ClearPassword(rewritten), QStringLiteral("viejo"));
    }

    auto row = model->GetCurrent();
    row->Edit();
    row->FSMTP_PASSWORD->SetAsString(QString(160, u'x'));
    row->Post();
    EXPECT_THROW(model->Save(*row, QStringLiteral("ANA")), Exception);
    EXPECT_EQ(Rows(QStringLiteral("CD_CONFIG_USER")).size(), 2);
    // A long password of a mail account fits.
    row->Edit();
    row->FSMTP_PASSWORD->SetAsString(QStringLiteral("una-clave-muy-larga-de-aplicacion"));
    row->Post();
    model->Save(*row, QStringLiteral("ANA"));
    EXPECT_EQ(model->GetCurrent()->FSMTP_PASSWORD->AsString(),
              QStringLiteral("una-clave-muy-larga-de-aplicacion"));
}

TEST_F(ConfigUserTest, TheControllerHandsTheLoggedUsersRowAndTheReportLists) {
    InsertRow(FEnterprise.DB(), QStringLiteral("REPORT_GROUPS"),
              {{QStringLiteral("CD_REPORTGROUP"), QStringLiteral("BDG_SLS_DOCUMS")}});
    const QList<QPair<QString, int>> reports{{"Segundo", 2}, {"Primero", 1}};
    for (const auto& [name, position] : reports)
        InsertRow(FEnterprise.DB(), QStringLiteral("REPORTS"),
                  {{QStringLiteral("CD_REPORTGROUP"), QStringLiteral("BDG_SLS_DOCUMS")},
                   {QStringLiteral("CD_REPORT"), name},
                   {QStringLiteral("DS_REPORT"), name},
                   {QStringLiteral("ORDER_POSITION"), position}});
    TSetup setup;
    Connect(setup, FEnterprise, QStringLiteral("ANA"));

    TConfigUserController controller(setup);
    controller.CheckUserInDB();
    controller.CheckConfigUserExist();
    const auto current = controller.GetCurrentConfigUser();
    EXPECT_EQ(current->FCD_USER->AsString(), QStringLiteral("ANA"));
    EXPECT_EQ(current->FCD_CONFIG_USER->AsInteger(), 1);
    EXPECT_FALSE(current->FDTT_MODIFY->IsNull());

    QStringList listed;
    for (TQuery& query = controller.Model().Reports(QStringLiteral("BDG_SLS")); !query.Eof(); query.Next())
        listed << query.AsString(QStringLiteral("CD_REPORT"));
    EXPECT_EQ(listed, (QStringList{"Primero", "Segundo"}));
    EXPECT_TRUE(controller.Model().Reports(QStringLiteral("INV_PRS")).Eof());
    EXPECT_THROW(controller.Model().Reports(QStringLiteral("STT_CMM")), Exception);
}

// The test mail lists the settings being tried and goes from the sender to himself.
TEST_F(ConfigUserTest, TheTestMailListsTheSettingsAndGoesToTheSender) {
    auto model = Model(QStringLiteral("ANA"));
    auto current = model->GetCurrent();
    TConfigUserOrm& row = *current;
    row.Edit();
    row.Field(QStringLiteral("SMTP_ADDRESS")).SetAsString(QStringLiteral("smtp.example.com"));
    row.Field(QStringLiteral("SMTP_USERNAME")).SetAsString(QStringLiteral("ana"));
    row.Field(QStringLiteral("SMTP_PASSWORD")).SetAsString(QStringLiteral("clave"));
    row.Field(QStringLiteral("SMTP_PORT")).SetAsInteger(587);
    row.Field(QStringLiteral("MAIL_FROM")).SetAsString(QStringLiteral("ana@example.com"));
    row.Field(QStringLiteral("MAIL_CC")).SetAsString(QStringLiteral("copia@example.com"));
    row.Post();

    const QString body = ConfigUserTestMail::Body(row);
    ASSERT_TRUE(body.endsWith(QStringLiteral("\r\n")));
    const QStringList lines = body.chopped(2).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines[0], QStringLiteral("ESTE ES UN MENSAJE ENVIADO POR CORVELAN").leftJustified(91));
    EXPECT_EQ(lines[1], QString(91, u' '));
    EXPECT_EQ(lines[3].trimmed(),
              QStringLiteral("Validación de configuración del servidor POP en www.corvelan.com"));
    EXPECT_EQ(lines[5], QStringLiteral(" Servidor  <smtp.example.com>") + QString(42, u' '));
    EXPECT_EQ(lines[7], QStringLiteral(" Puerto    <587>") + QString(42, u' '));
    EXPECT_EQ(lines[8], QStringLiteral(" TLS/SSL   <>") + QString(42, u' '));
    EXPECT_FALSE(body.contains(QStringLiteral("clave")));
    EXPECT_EQ(lines[20].trimmed(), QStringLiteral("¡ATENCIÓN!"));
    for (int empty : {22, 23, 25, 26})
        EXPECT_TRUE(lines[empty].isEmpty()) << empty;
    for (int notice : {24, 27, 28, 29})
        EXPECT_EQ(lines[notice].size(), 130) << notice;
    EXPECT_TRUE(lines[29].startsWith(QStringLiteral("Si usted no es el destinatario")));

    TSendMailController mail;
    ConfigUserTestMail::Prepare(mail, row);
    EXPECT_EQ(mail.SendTo, QStringLiteral("ana@example.com"));
    EXPECT_EQ(mail.From, QStringLiteral("ana@example.com"));
    EXPECT_EQ(mail.CC, QStringLiteral("copia@example.com"));
    EXPECT_EQ(mail.Subject, QStringLiteral("Email de prueba de la configuración POP en Corvelan."));
    EXPECT_EQ(mail.SMTP_Host, QStringLiteral("smtp.example.com"));
    EXPECT_EQ(mail.SMTP_Port, 587);
    EXPECT_EQ(mail.SMTP_User, QStringLiteral("ana"));
    EXPECT_EQ(mail.SMTP_Pass, QStringLiteral("clave"));
    EXPECT_EQ(mail.TLS, utNoTLSSupport);
}

} // namespace
