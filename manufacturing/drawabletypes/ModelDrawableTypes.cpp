#include "ModelDrawableTypes.h"

#include "DMDrawableTypes.h"

#include <QSet>
#include <QStringList>

namespace {

const QString UserParam = QStringLiteral("prmCD_USER");
const QString KindParam = QStringLiteral("prmCD_CSG_OBJECT");

} // namespace

TDrawableTypesModel::TDrawableTypesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                         bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats),
      FQuery(ADBController.GetQuery(DMDrawableTypes::QDrawableTypes)) {
    if (AInitialize) DoInitialize();
}

void TDrawableTypesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    RepairDBInformation();
    Refresh();
}

void TDrawableTypesModel::RepairDBInformation() {
    auto stored = DBController().GetQuery(DMDrawableTypes::StoredCodes);
    stored->SetParam(UserParam, FUser);
    QSet<QString> codes;
    for (stored->Open(); !stored->Eof(); stored->Next())
        codes.insert(stored->AsString(QStringLiteral("CD_CSG_OBJECT")).trimmed());
    stored->Close();
    QStringList missing;
    for (const TCSGKind& kind : TManufacturingTools::Kinds())
        if (!codes.contains(QLatin1String(kind.Code))) missing << QLatin1String(kind.Code);
    if (missing.isEmpty()) return;
    TTransaction transaction(DBController());
    auto insert = DBController().GetQuery(DMDrawableTypes::Insert);
    insert->SetParam(UserParam, FUser);
    for (const QString& code : missing) {
        insert->SetParam(KindParam, code);
        insert->ExecSQL();
    }
    transaction.Commit();
}

void TDrawableTypesModel::Refresh() {
    FQuery->Close();
    FQuery->SetParam(UserParam, FUser);
    FQuery->Open();
}

std::unique_ptr<TDrawableTypeOrm> TDrawableTypesModel::GetCurrent() const {
    auto record = std::make_unique<TDrawableTypeOrm>(DisplayFormats());
    CopyRow(*FQuery, *record);
    return record;
}

void TDrawableTypesModel::Write(TQuery& AUpdate, const QString& AKindCode, bool ADrawable) const {
    AUpdate.SetParam(QStringLiteral("prmDRAWABLE"), ADrawable ? QStringLiteral("T") : QStringLiteral("F"));
    AUpdate.SetParam(UserParam, FUser);
    AUpdate.SetKeyParam(KindParam, AKindCode, 2);
    AUpdate.ExecSQL();
}

void TDrawableTypesModel::Update(const QString& AKindCode, bool ADrawable) {
    Write(*DBController().GetQuery(DMDrawableTypes::Update), AKindCode, ADrawable);
}

void TDrawableTypesModel::Update(const QList<QPair<QString, bool>>& ARows) {
    TTransaction transaction(DBController());
    auto update = DBController().GetQuery(DMDrawableTypes::Update);
    for (const auto& [code, drawable] : ARows)
        Write(*update, code, drawable);
    transaction.Commit();
}

std::vector<TCSGObject> TDrawableTypesModel::DrawnKinds() const {
    auto drawn = DBController().GetQuery(DMDrawableTypes::DrawnCodes);
    drawn->SetParam(UserParam, FUser);
    std::vector<TCSGObject> kinds;
    for (drawn->Open(); !drawn->Eof(); drawn->Next())
        kinds.push_back(
            TManufacturingTools::GetCSGObject(drawn->AsString(QStringLiteral("CD_CSG_OBJECT")).trimmed()));
    return kinds;
}

std::vector<TCSGObject> TDrawableTypesModel::GetDrawableTypes() {
    std::vector<TCSGObject> kinds = DrawnKinds();
    if (!kinds.empty()) return kinds;
    RepairDBInformation();
    return DrawnKinds();
}
