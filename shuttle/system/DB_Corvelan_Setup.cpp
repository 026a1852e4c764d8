#include "DB_Corvelan_Setup.h"

#include "Corvelan.UserPassword.h"
#include "DB_Script.h"
#include "ModelProfiles.h"
#include "ProfileScreenOptions.h"

#include <QCoreApplication>

namespace {

const QString Invoicing = QStringLiteral("INVOICING");
const QString AdminProfile = QStringLiteral("ADMINISTRADOR");

void Exec(TDBController& db, const QStringList& sql, const QVariantMap& params = {}) {
    BoundQuery(db, sql, params)->ExecSQL();
}

} // namespace

TDB_CorvelanSetup::TDB_CorvelanSetup() = default;

TDB_CorvelanSetup::~TDB_CorvelanSetup() = default;

void TDB_CorvelanSetup::Execute() {
    const QList<QPair<QString, void (TDB_CorvelanSetup::*)()>> steps{
        {QStringLiteral("Inserting Basic Data into CONTROL"), &TDB_CorvelanSetup::InsertData_CONTROL},
        {QStringLiteral("Inserting APPLICATIONS"), &TDB_CorvelanSetup::InsertAPPLICATIONS},
        {QStringLiteral("Inserting MASTER USER"), &TDB_CorvelanSetup::InsertMASTER},
        {QStringLiteral("Inserting USER"), &TDB_CorvelanSetup::InsertUSER},
        {QStringLiteral("Inserting INVOICING ADMIN PROFILE ENTRY"),
         &TDB_CorvelanSetup::InsertINVOICING_ADMIN_PROFILE_ENTRY},
    };
    SetMax(5);
    for (const auto& [text, step] : steps) {
        RunStep(text, [this, step] { (this->*step)(); });
        QCoreApplication::processEvents();
    }
}

void TDB_CorvelanSetup::InsertData_CONTROL() {
    // The version is an unquoted number: the column keeps the engine's text of it, "1.00".
    Exec(Controller(),
         {QStringLiteral("INSERT INTO CONTROL (DTT_UPDATE, VERSION_DB, DB_LANGUAGE, INIT_STUB)"),
          QStringLiteral("VALUES (CURRENT_TIMESTAMP, 01.00, :prmDB_LANGUAGE, 'Y')")},
         {{QStringLiteral("prmDB_LANGUAGE"), LanguageLocationToText(Language())}});
}

void TDB_CorvelanSetup::InsertAPPLICATIONS() {
    Exec(
        Controller(),
        {QStringLiteral("INSERT INTO APPLICATIONS (APPLICATION, DB_VERSION) VALUES ('INVOICING', '00.01')")});
}

void TDB_CorvelanSetup::InsertBuiltInUser(const QString& code, const QString& description,
                                          const QString& configurator) {
    Exec(Controller(),
         {QStringLiteral("INSERT INTO USERS (CD_USER, DS_USER, THE_PASSWORD, ACCESS_COUNTER, RESET_PWD_NT, "
                         "CONFIGURATOR)"),
          QStringLiteral("VALUES (:prmCD_USER, :prmDS_USER, :prmTHE_PASSWORD, 0, 'N', :prmCONFIGURATOR)")},
         {{QStringLiteral("prmCD_USER"), code},
          {QStringLiteral("prmDS_USER"), description},
          {QStringLiteral("prmTHE_PASSWORD"), SaltedPasswordDigest(InitialUserPassword())},
          {QStringLiteral("prmCONFIGURATOR"), configurator}});
}

void TDB_CorvelanSetup::InsertMASTER() {
    InsertBuiltInUser(QStringLiteral("MASTER"), QStringLiteral("Master user for the Application"),
                      QStringLiteral("Y"));
}

void TDB_CorvelanSetup::InsertUSER() {
    InsertBuiltInUser(QStringLiteral("USER"), QStringLiteral("Basic User for Enterprises"),
                      QStringLiteral("N"));
}

void TDB_CorvelanSetup::InsertINVOICING_ADMIN_PROFILE_ENTRY() {
    TTransaction transaction(Controller());
    Exec(Controller(),
         {QStringLiteral("INSERT INTO PROFILES (CD_PROFILE, DS_PROFILE, APPLICATION, PROFILE_TYPE, ENABLED)"),
          QStringLiteral("VALUES (:prmCD_PROFILE, 'Has permission for all.', 'INVOICING', 'ADMIN', 'Y')")},
         {{QStringLiteral("prmCD_PROFILE"), AdminProfile}});
    RewriteProfile(QStringLiteral("ADMIN"), AdminProfile);
    transaction.Commit();
}

void TDB_CorvelanSetup::InsertINVOICING_ADMIN_PROFILE(const QString& ACD_PROFILE) {
    RewriteProfile(QStringLiteral("ADMIN"), ACD_PROFILE);
}

void TDB_CorvelanSetup::InsertINVOICING_USER_PROFILE(const QString& ACD_PROFILE) {
    RewriteProfile(QStringLiteral("USER"), ACD_PROFILE);
}

void TDB_CorvelanSetup::InsertINVOICING_OBSERVER_PROFILE(const QString& ACD_PROFILE) {
    RewriteProfile(QStringLiteral("OBSERVER"), ACD_PROFILE);
}

void TDB_CorvelanSetup::RewriteProfile(const QString& profileType, const QString& profile) {
    TProfilesModel model(Controller(), TDisplayFormats(), false);
    model.Language = Language();
    TOptionList options;
    BuildProfileOptions(model, Invoicing, profileType, LanguageLocationToText(Language()), profile, options);
    // The tree and the screens built since it was laid down, together or not at all.
    TTransaction transaction(Controller());
    model.RewriteProfile(Invoicing, profile, options);
    AddMissingScreenOptions(Controller(), Invoicing, Language(), profile, profileType);
    transaction.Commit();
}

void TDB_CorvelanSetup::InsertProfileOptions(const QString& AApplication, const QString& AProfileType,
                                             const QString& ALanguage, const QString& AProfile,
                                             TOptionList& Options) {
    TProfilesModel model(Controller(), TDisplayFormats(), false);
    BuildProfileOptions(model, AApplication, AProfileType, ALanguage, AProfile, Options);
}

void TDB_CorvelanSetup::BuildProfileOptions(TProfilesModel& AModel, const QString& AApplication,
                                            const QString& AProfileType, const QString& ALanguage,
                                            const QString& AProfile, TOptionList& Options) {
    // Each build walks a fresh cursor, so one object can write several profiles.
    AModel.SetInstantiateOptions(InstantiateOptions);
    AModel.GetProfileTreeOptions(AApplication, AProfileType, ALanguage, AProfile, Options);
}

void TDB_CorvelanSetup::InsertIntoEnterprises(const QString& prmAPPLICATION, const QString& prmCD_ENTERPRISE,
                                              const QString& prmDS_ENTERPRISE) {
    Exec(Controller(),
         {QStringLiteral(
              "INSERT INTO ENTERPRISES (APPLICATION, CD_ENTERPRISE, DS_ENTERPRISE, CLOSED, BLOCKED)"),
          QStringLiteral("VALUES (:prmAPPLICATION, :prmCD_ENTERPRISE, :prmDS_ENTERPRISE, 'N', 'N')")},
         {{QStringLiteral("prmAPPLICATION"), prmAPPLICATION},
          {QStringLiteral("prmCD_ENTERPRISE"), prmCD_ENTERPRISE},
          {QStringLiteral("prmDS_ENTERPRISE"), prmDS_ENTERPRISE}});
}

void TDB_CorvelanSetup::AssignProfileAndEnterpriseTo(const QString& prmUSER, const QString& prmCD_PROFILE,
                                                     const QString& prmAPPLICATION,
                                                     const QString& prmCD_ENTERPRISE) {
    Exec(Controller(),
         {QStringLiteral(
              "INSERT INTO USER_ENTERPRISES_PROFILES (CD_USER, CD_PROFILE, APPLICATION, CD_ENTERPRISE)"),
          QStringLiteral("VALUES (:prmUSER, :prmCD_PROFILE, :prmAPPLICATION, :prmCD_ENTERPRISE)")},
         {{QStringLiteral("prmUSER"), prmUSER},
          {QStringLiteral("prmCD_PROFILE"), prmCD_PROFILE},
          {QStringLiteral("prmAPPLICATION"), prmAPPLICATION},
          {QStringLiteral("prmCD_ENTERPRISE"), prmCD_ENTERPRISE}});
}

void TDB_CorvelanSetup::CleanupProfileData() {
    SetMax(2);
    RunStep(QStringLiteral("Deleting OPTIONS"), [this] { DeleteOPTIONS(); });
}

void TDB_CorvelanSetup::DeleteOPTIONS() {
    Exec(Controller(), {QStringLiteral("DELETE FROM OPTIONS")});
}
