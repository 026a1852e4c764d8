#include "ModelProfiles.h"

#include "Corvelan.Exceptions.h"
#include "DMProfiles.h"
#include "ORMUserEnterpriseProfile.h"

#include <QHash>

#include <utility>

namespace {

const QString Ok = QStringLiteral("Ok");
const QString RecordNotFound = QStringLiteral("Record not found!");

// Fields of a rights-tree line holding the enabled flag of each profile type.
int FlagsField(const QString& AProfileType) {
    if (AProfileType == u"ADMIN") return 1;
    if (AProfileType == u"USER") return 3;
    if (AProfileType == u"OBSERVER") return 5;
    return -1;
}

void BindKey(TQuery& AQuery, const QString& AApplication, const QString& AProfile) {
    AQuery.SetParam(QStringLiteral("prmAPPLICATION"), AApplication);
    AQuery.SetParam(QStringLiteral("prmCD_PROFILE"), AProfile);
}

// Option rows by their parent's code, in row order; each row's values by column name.
using TRowsByParent = QHash<QString, QList<QVariantMap>>;

// Options of the parent in row order, each with its subtree. An option whose code is
// already on the path from the root is skipped, so a cycle in the rows ends.
void AppendBranch(const TRowsByParent& ARows, const QString& AParent, QStringList& APath,
                  const TDisplayFormats& AFormats, TOptionList& AOptions) {
    for (const QVariantMap& row : ARows.value(AParent)) {
        const QString code = row.value(QStringLiteral("CD_OPTION")).toString();
        if (APath.contains(code)) continue;
        auto option = std::make_unique<TOptionOrm>(AFormats);
        option->Edit();
        for (auto value = row.cbegin(); value != row.cend(); ++value)
            option->Field(value.key()).SetAsVariant(value.value());
        option->Post();
        APath.append(code);
        AppendBranch(ARows, code, APath, AFormats, option->Options);
        APath.removeLast();
        AOptions.push_back(std::move(option));
    }
}

} // namespace

TProfilesModel::TProfilesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                               bool AInitialize)
    : TDBListModel(ADBController, ADisplayFormats, DMProfiles::Profiles) {
    OrderBy() << TOrderField{QStringLiteral("CD_PROFILE"), ftWideString};
    if (AInitialize) DoInitialize();
}

TProfilesModel::~TProfilesModel() = default;

void TProfilesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("PROFILES"), {QStringLiteral("CD_PROFILE")});
    DBIntegrity()->AddReference(QStringLiteral("OPTIONS"), {QStringLiteral("CD_PROFILE")});
    SetStringOfValues(DMProfiles::SearchExpression);
    OpenList();
}

std::unique_ptr<TProfileOrm> TProfilesModel::GetCurrent() const {
    auto profile = std::make_unique<TProfileOrm>(DisplayFormats());
    GetCurrent(*profile);
    return profile;
}

void TProfilesModel::GetCurrent(TProfileOrm& AProfile) const {
    CopyRow(List(), AProfile);
}

void TProfilesModel::SetDefaultValues(TProfileOrm& AProfile) const {
    AProfile.FENABLED->SetAsString(QStringLiteral("Y"));
    AProfile.FAPPLICATION->SetAsString(QStringLiteral("INVOICING"));
}

bool TProfilesModel::BusinessRulesValidate(const TProfileOrm& AProfile) const {
    if (!AProfile.FPROFILE_TYPE->AsString().trimmed().isEmpty()) return true;
    ShowMessage(QStringLiteral("Options still not assigned!"));
    return false;
}

void TProfilesModel::Insert(const TProfileOrm& AProfile) {
    auto query = DBController().GetQuery(DMProfiles::InsertProfile);
    BindRecord(*query, AProfile);
    query->ExecSQL();
}

void TProfilesModel::Update(const TProfileOrm& AProfile, const TProfileOrm& AOldProfile) {
    TTransaction transaction(DBController());
    RequireStoredRowUnchanged(QStringLiteral("PROFILES"), AOldProfile, {},
                              {QStringLiteral("CD_PROFILE"), QStringLiteral("APPLICATION")});
    auto query = DBController().GetQuery(DMProfiles::UpdateProfile);
    BindRecord(*query, AProfile);
    query->SetParam(QStringLiteral("prmOLD_APPLICATION"), AOldProfile.FAPPLICATION->AsString());
    query->SetParam(QStringLiteral("prmOLD_CD_PROFILE"), AOldProfile.FCD_PROFILE->AsString());
    query->ExecSQL();
    if (query->RowsAffected() == 0) throw Exception(RecordNotFound);
    transaction.Commit();
    KeepWrittenOnceCommitted(AOldProfile, AProfile);
}

void TProfilesModel::Delete(const TProfileOrm& AProfile) {
    const QString application = AProfile.FAPPLICATION->AsString();
    const QString code = AProfile.FCD_PROFILE->AsString();
    TTransaction transaction(DBController());
    auto located = DBController().GetQuery(DMProfiles::ProfileByKey);
    BindKey(*located, application, code);
    located->Open();
    if (located->Eof()) throw Exception(RecordNotFound);
    try {
        DeleteProfileAtDB(application, code);
        auto query = DBController().GetQuery(DMProfiles::DeleteProfile);
        BindKey(*query, application, code);
        query->ExecSQL();
        transaction.Commit();
    } catch (const Exception&) {
        throw Exception(QStringLiteral("Delete Imposible! There is a problem with this operation"));
    }
}

void TProfilesModel::SaveProfile(TProfileOrm& AProfile, const TProfileOrm* AOldProfile) {
    TTransaction transaction(DBController());
    if (AOldProfile) {
        Update(AProfile, *AOldProfile);
        // The options of a renamed profile are stored again under its new key.
        DeleteProfileAtDB(AOldProfile->FAPPLICATION->AsString(), AOldProfile->FCD_PROFILE->AsString());
    } else {
        Insert(AProfile);
    }
    const QString application = AProfile.FAPPLICATION->AsString();
    const QString code = AProfile.FCD_PROFILE->AsString();
    ChangeProfileInOptions(AProfile.Options, code);
    RewriteProfile(application, code, AProfile.Options);
    transaction.Commit();
}

bool TProfilesModel::ExistsOnUserEnterpriseProfiles(const TProfileOrm& AProfile) const {
    auto query = DBController().GetQuery(DMProfiles::AssignmentsOfProfile);
    BindKey(*query, AProfile.FAPPLICATION->AsString(), AProfile.FCD_PROFILE->AsString());
    query->Open();
    return query->Value(0).toLongLong() > 0;
}

QString TProfilesModel::GetUserProfileName(const QString& AApplication, const QString& AUser,
                                           const QString& AEnterprise) const {
    auto query = DBController().GetQuery(DMProfiles::UserProfile);
    const TUserEnterpriseProfileOrm shape(DisplayFormats());
    for (const auto& [column, value] :
         {std::pair{QStringLiteral("APPLICATION"), AApplication}, std::pair{QStringLiteral("CD_USER"), AUser},
          std::pair{QStringLiteral("CD_ENTERPRISE"), AEnterprise}})
        query->SetKeyParam(QStringLiteral("prm") + column, value, shape.Field(column).Size());
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("CD_PROFILE"));
}

void TProfilesModel::LoadProfile(const QString& AApplication, const QString& AProfile, const QString& AParent,
                                 TOptionList& AOptions) const {
    auto query = DBController().GetQuery(DMProfiles::ProfileOptions);
    BindKey(*query, AApplication, AProfile);
    TRowsByParent rows;
    for (query->Open(); !query->Eof(); query->Next()) {
        QVariantMap row;
        for (int column = 0; column < query->FieldCount(); ++column)
            row.insert(query->FieldName(column).toUpper(), query->Value(column));
        rows[query->AsString(QStringLiteral("CD_PARENT"))].append(row);
    }
    QStringList path;
    AppendBranch(rows, AParent, path, DisplayFormats(), AOptions);
}

void TProfilesModel::DeleteProfileAtDB(const QString& AApplication, const QString& AProfile) {
    auto query = DBController().GetQuery(DMProfiles::DeleteOptions);
    BindKey(*query, AApplication, AProfile);
    query->ExecSQL();
}

void TProfilesModel::SaveProfileToDB(const QString& AApplication, const QString& AProfile,
                                     TOptionList& AOptions) {
    Q_UNUSED(AApplication);
    Q_UNUSED(AProfile);
    TTransaction transaction(DBController());
    auto insert = DBController().GetQuery(DMProfiles::InsertOption);
    InsertOptions(*insert, AOptions);
    transaction.Commit();
}

void TProfilesModel::InsertOptions(TQuery& AInsert, TOptionList& AOptions) {
    int position = 0;
    for (const auto& option : AOptions) {
        option->Edit();
        option->FDISPOSITION->SetAsInteger(++position);
        option->Post();
        BindRecord(AInsert, *option);
        AInsert.ExecSQL();
        InsertOptions(AInsert, option->Options);
    }
}

void TProfilesModel::InsertOption(const TOptionOrm& AOption) {
    auto insert = DBController().GetQuery(DMProfiles::InsertOption);
    BindRecord(*insert, AOption);
    insert->ExecSQL();
}

void TProfilesModel::RewriteProfile(const QString& AApplication, const QString& AProfile,
                                    TOptionList& AOptions) {
    TTransaction transaction(DBController());
    DeleteProfileAtDB(AApplication, AProfile);
    SaveProfileToDB(AApplication, AProfile, AOptions);
    transaction.Commit();
}

void TProfilesModel::GetProfileTreeOptions(const QString& AApplication, const QString& AProfileType,
                                           const QString& ALanguage, const QString& AProfile,
                                           TOptionList& AOptions) {
    if (!FInstantiateOptions)
        throw Exception(QStringLiteral("The profiles model has no rights tree to build profiles from."));
    FProfileOptions = FInstantiateOptions();
    BuildBranch(AApplication, FlagsField(AProfileType), ALanguage, AProfile,
                QString::fromLatin1(OptionsRootCode), AOptions);
}

void TProfilesModel::BuildBranch(const QString& AApplication, int AFlagsField, const QString& ALanguage,
                                 const QString& AProfile, const QString& AParent, TOptionList& AOptions) {
    int position = 0;
    for (QString line = FProfileOptions->GetNext(ALanguage); line != u"EOF";
         line = FProfileOptions->GetNext(ALanguage)) {
        const QStringList fields = line.split(u';');
        auto option = std::make_unique<TOptionOrm>(DisplayFormats());
        option->Edit();
        option->FAPPLICATION->SetAsString(AApplication);
        option->FCD_PROFILE->SetAsString(AProfile);
        option->FCD_OPTION->SetAsString(fields.value(0));
        option->FDS_OPTION->SetAsString(fields.value(7));
        option->FCD_PARENT->SetAsString(AParent);
        option->FDISPOSITION->SetAsInteger(position++);
        if (AFlagsField > 0) {
            option->FIS_ENABLED->SetAsString(fields.value(AFlagsField));
            option->FIS_VISIBLE->SetAsString(fields.value(AFlagsField + 1));
            option->Post();
        }
        // Without flags (an unknown type) the option stays in edit state: it cannot be stored.
        option->TagString = Ok;
        if (FProfileOptions->CurrentHasChilds()) {
            FProfileOptions->GoDownLevel();
            BuildBranch(AApplication, AFlagsField, ALanguage, AProfile, fields.value(0), option->Options);
            FProfileOptions->ReturnUpLevel();
        }
        AOptions.push_back(std::move(option));
    }
}

TOptionOrm* TProfilesModel::CreateOption(TOptionList& AOptions, const QString& AApplication,
                                         const QString& AProfile, const QString& AParent,
                                         const QString& ACode, int ADisposition, const QString& ADescription,
                                         const QString& AEnabled, const QString& AVisible) {
    for (const auto& option : AOptions) {
        if (option->FCD_OPTION->AsString() != ACode || option->FCD_PARENT->AsString() != AParent) continue;
        option->TagString = Ok;
        option->Edit();
        option->FDISPOSITION->SetAsInteger(ADisposition);
        option->FDS_OPTION->SetAsString(ADescription);
        option->Post();
        return nullptr;
    }
    auto option = std::make_unique<TOptionOrm>(TDisplayFormats());
    option->Edit();
    option->FAPPLICATION->SetAsString(AApplication);
    option->FCD_PROFILE->SetAsString(AProfile);
    option->FCD_PARENT->SetAsString(AParent);
    option->FCD_OPTION->SetAsString(ACode);
    option->FDISPOSITION->SetAsInteger(ADisposition);
    option->FDS_OPTION->SetAsString(ADescription);
    option->FIS_ENABLED->SetAsString(AEnabled);
    option->FIS_VISIBLE->SetAsString(AVisible);
    option->Post();
    option->TagString = Ok;
    AOptions.push_back(std::move(option));
    return AOptions.back().get();
}

void TProfilesModel::CleanupProfileOptions(TOptionList* AOptions) {
    if (!AOptions) return;
    for (const auto& option : *AOptions)
        if (!option->Options.empty()) CleanupProfileOptions(&option->Options);
    std::erase_if(*AOptions,
                  [](const std::unique_ptr<TOptionOrm>& option) { return option->TagString != Ok; });
}

void TProfilesModel::ChangeProfileInOptions(TOptionList& AOptions, const QString& AProfile) {
    for (const auto& option : AOptions) {
        option->Edit();
        option->FCD_PROFILE->SetAsString(AProfile);
        option->Post();
        ChangeProfileInOptions(option->Options, AProfile);
    }
}

QString TProfilesModel::CleanStr(const QString& AText) {
    return QString(AText).remove(u'&');
}
