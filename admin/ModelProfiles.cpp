#include "ModelProfiles.h"

#include "DMProfiles.h"

namespace {

QStringList FirstColumn(TDBController& db, const QStringList& sql) {
    auto query = db.GetQuery(sql);
    QStringList values;
    for (query->Open(); !query->Eof(); query->Next())
        values << query->Value(0).toString();
    return values;
}

} // namespace

TProfilesModel::TProfilesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                               bool AInitialize)
    : FDBController(ADBController), FDisplayFormats(ADisplayFormats) {
    if (AInitialize) DoInitialize();
}

void TProfilesModel::DoInitialize() {
    FReferences = {{QStringLiteral("OPTIONS"), QStringLiteral("CD_PROFILE")}};
    FApplications = FirstColumn(FDBController, DMProfiles::Applications);
    FProfileCodes = FirstColumn(FDBController, DMProfiles::Profiles);
}

void TProfilesModel::DeleteProfileAtDB(const QString& AApplication, const QString& AProfile) {
    auto query = FDBController.GetQuery(DMProfiles::DeleteOptions);
    query->SetParam(QStringLiteral("prmAPPLICATION"), AApplication);
    query->SetParam(QStringLiteral("prmCD_PROFILE"), AProfile);
    query->ExecSQL();
}

void TProfilesModel::SaveProfileToDB(const QString& AApplication, const QString& AProfile,
                                     TOptionList& AOptions) {
    Q_UNUSED(AApplication);
    Q_UNUSED(AProfile);
    auto insert = FDBController.GetQuery(DMProfiles::InsertOption);
    InsertOptions(*insert, AOptions);
}

void TProfilesModel::InsertOptions(TQuery& AInsert, TOptionList& AOptions) {
    int position = 0;
    for (const auto& option : AOptions) {
        option->Edit();
        option->FDISPOSITION->SetAsInteger(++position);
        option->Post();
        for (TOrmField* field :
             {option->FAPPLICATION, option->FCD_PROFILE, option->FCD_OPTION, option->FCD_PARENT,
              option->FDISPOSITION, option->FDS_OPTION, option->FIS_ENABLED, option->FIS_VISIBLE})
            AInsert.SetParam(QStringLiteral("prm") + field->FieldName(), field->SQLValue());
        AInsert.ExecSQL();
        InsertOptions(AInsert, option->Options);
    }
}

void TProfilesModel::RewriteProfile(const QString& AApplication, const QString& AProfile,
                                    TOptionList& AOptions) {
    TTransaction transaction(FDBController);
    DeleteProfileAtDB(AApplication, AProfile);
    SaveProfileToDB(AApplication, AProfile, AOptions);
    transaction.Commit();
}
