#include "DB_Corvelan_Setup.h"

#include "Corvelan.UserPassword.h"
#include "ModelProfiles.h"

#include <QCoreApplication>

namespace {

const QString Invoicing = QStringLiteral("INVOICING");
const QString AdminProfile = QStringLiteral("ADMINISTRADOR");

using TParams = QList<QPair<QString, QVariant>>;

void Exec(TDBController& db, const QStringList& sql, const TParams& params = {}) {
    auto query = db.GetQuery(sql);
    for (const auto& [name, value] : params)
        query->SetParam(name, value);
    query->ExecSQL();
}

// The flags of a profile type in a line of the option tree (fields counted from 0).
int FlagsField(const QString& profileType) {
    if (profileType == QLatin1String("ADMIN")) return 1;
    if (profileType == QLatin1String("USER")) return 3;
    if (profileType == QLatin1String("OBSERVER")) return 5;
    return -1;
}

} // namespace

TDB_CorvelanSetup::TDB_CorvelanSetup() : FProfileOptions(InstantiateOptions()) {}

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
          {QStringLiteral("prmTHE_PASSWORD"), UserPasswordDigest(InitialUserPassword())},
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
    model.FLanguage = Language();
    model.DoInitialize();
    TOptionList options;
    InsertProfileOptions(Invoicing, profileType, LanguageLocationToText(Language()), profile, options);
    model.RewriteProfile(Invoicing, profile, options);
}

void TDB_CorvelanSetup::InsertProfileOptions(const QString& AApplication, const QString& AProfileType,
                                             const QString& ALanguage, const QString& AProfile,
                                             TOptionList& Options) {
    // Each walk starts on a fresh cursor, so one object can write several profiles.
    FProfileOptions = InstantiateOptions();
    GetBranch(AApplication, AProfileType, ALanguage, AProfile, QString::fromLatin1(OptionsRootCode), Options);
}

void TDB_CorvelanSetup::GetBranch(const QString& AApplication, const QString& AProfileType,
                                  const QString& ALanguage, const QString& AProfile,
                                  const QString& AParentText, TOptionList& Options) {
    const int flags = FlagsField(AProfileType);
    int position = 0;
    for (QString line = FProfileOptions->GetNext(ALanguage); line != QLatin1String("EOF");
         line = FProfileOptions->GetNext(ALanguage)) {
        const QStringList fields = line.split(u';');
        auto option = std::make_unique<TOptionOrm>(TDisplayFormats());
        option->Edit();
        option->FAPPLICATION->SetAsString(AApplication);
        option->FCD_PROFILE->SetAsString(AProfile);
        option->FCD_OPTION->SetAsString(fields.value(0));
        option->FDS_OPTION->SetAsString(fields.value(7));
        option->FCD_PARENT->SetAsString(AParentText);
        option->FDISPOSITION->SetAsInteger(position++);
        if (flags > 0) {
            option->FIS_ENABLED->SetAsString(fields.value(flags));
            option->FIS_VISIBLE->SetAsString(fields.value(flags + 1));
        }
        option->TagString = QStringLiteral("Ok");
        if (flags > 0) option->Post();
        if (FProfileOptions->CurrentHasChilds()) {
            FProfileOptions->GoDownLevel();
            GetBranch(AApplication, AProfileType, ALanguage, AProfile, fields.value(0), option->Options);
            FProfileOptions->ReturnUpLevel();
        }
        Options.push_back(std::move(option));
    }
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
