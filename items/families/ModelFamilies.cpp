#include "ModelFamilies.h"

#include "Corvelan.ListQueries.h"
#include "DMFamilies.h"

#include <QHash>
#include <QSet>

namespace {

const QString FamilyParam = QStringLiteral("prmCD_FAMILY");
constexpr int FamilyWidth = 16;

// The rows of FAMILIES with their descriptions, and the rows under each family.
struct TFamilyRows {
    std::vector<std::unique_ptr<TFamilyOrm>> Rows;
    QHash<QString, QList<int>> Children;
    QList<int> Roots;
};

void AppendSubtree(const TFamilyRows& ARows, const QString& ACode, TFamiliesModel::TFamilies& AList,
                   QSet<QString>& ASeen) {
    for (int row : ARows.Children.value(ACode)) {
        const TFamilyOrm& source = *ARows.Rows[row];
        const QString code = source.FCD_FAMILY->AsString();
        if (ASeen.contains(code)) continue;
        ASeen.insert(code);
        auto family = CloneOrm(source);
        AppendSubtree(ARows, code, family->FSubFamilies, ASeen);
        AList.push_back(std::move(family));
    }
}

} // namespace

TFamiliesModel::TFamiliesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                               bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMFamilies::Statements, QStringLiteral("CD_FAMILY")),
      FPropertyGroups(ADBController.GetQuery(DMFamilies::QPropertyGroups)),
      FPropertyTypes(ADBController.GetQuery()) {
    OrderBy() << TOrderField{QStringLiteral("FA1.CD_FAMILY"), ftWideString};
    if (AInitialize) DoInitialize();
}

TFamiliesModel::~TFamiliesModel() = default;

void TFamiliesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    SetStringOfValues(FamiliesSearchExpression(DBController().DBType()));
    DBIntegrity()->AddRefOrigin(QStringLiteral("FAMILIES"), {QStringLiteral("CD_FAMILY")});
    DBIntegrity()->AddReference(QStringLiteral("FAMILIES"), {QStringLiteral("CD_FAMILY_PARENT")});
    DBIntegrity()->AddReference(QStringLiteral("ITEMS"), {QStringLiteral("CD_FAMILY")});
    Refresh();
    RefreshPropertyGroups();
}

void TFamiliesModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("FAMILIES"), MainQuery());
    ConfigureReporting(QStringLiteral("PROPERTY_GROUPS"), *FPropertyGroups);
    if (FPropertyTypes->Active()) ConfigureReporting(QStringLiteral("PROPERTY_TYPES"), *FPropertyTypes);
}

std::unique_ptr<TCustomOrm> TFamiliesModel::NewRecord() const {
    return std::make_unique<TFamilyOrm>(DisplayFormats());
}

void TFamiliesModel::SetDefaultValues(TCustomOrm& ARecord) {
    auto& family = static_cast<TFamilyOrm&>(ARecord);
    family.FCD_FAMILY->SetAsString(QString());
    family.FDS_FAMILY->SetAsString(QString());
}

TMasterFailureTexts TFamiliesModel::FailureTexts() const {
    return {QStringLiteral("Insert Impossible"), QStringLiteral("Update Impossible"),
            QStringLiteral("Delete Impossible"), QStringLiteral("Record not Found")};
}

void TFamiliesModel::Refresh() {
    TQuery& main = MainQuery();
    main.Close();
    main.SetSQL(OriginalQuery() + QStringList{DMFamilies::RootsCondition});
    main.Open();
}

std::unique_ptr<TFamilyOrm> TFamiliesModel::GetCurrent() const {
    auto record = std::make_unique<TFamilyOrm>(DisplayFormats());
    GetCurrent(*record);
    return record;
}

void TFamiliesModel::GetCurrent(TFamilyOrm& ARecord) const {
    CopyRow(MainQuery(), ARecord);
}

bool TFamiliesModel::PreviouslyExists(const QString& ACode) const {
    auto query = DBController().GetQuery(DMFamilies::QPreviouslyExists);
    query->SetKeyParam(FamilyParam, ACode.trimmed(), FamilyWidth);
    query->Open();
    return !query->Eof();
}

// The tree

namespace {

TFamilyRows ReadFamilyRows(const TDBController& ADB, const TDisplayFormats& AFormats) {
    TFamilyRows rows;
    auto query = ADB.GetQuery(DMFamilies::QFamilies);
    for (query->Open(); !query->Eof(); query->Next()) {
        auto family = std::make_unique<TFamilyOrm>(AFormats);
        TDBCustomModel::CopyRow(*query, *family);
        const int row = static_cast<int>(rows.Rows.size());
        if (family->FCD_FAMILY_PARENT->IsNull())
            rows.Roots << row;
        else
            rows.Children[family->FCD_FAMILY_PARENT->AsString()] << row;
        rows.Rows.push_back(std::move(family));
    }
    return rows;
}

} // namespace

void TFamiliesModel::LoadSubFamilies(const TFamilyOrm& AFamily, TFamilies& AList) const {
    const TFamilyRows rows = ReadFamilyRows(DBController(), DisplayFormats());
    QSet<QString> seen{AFamily.FCD_FAMILY->AsString()};
    AppendSubtree(rows, AFamily.FCD_FAMILY->AsString(), AList, seen);
}

TFamiliesModel::TFamilies TFamiliesModel::LoadTree() const {
    const TFamilyRows rows = ReadFamilyRows(DBController(), DisplayFormats());
    TFamilies tree;
    QSet<QString> seen;
    const auto appendTop = [&](int ARow) {
        const TFamilyOrm& source = *rows.Rows[ARow];
        const QString code = source.FCD_FAMILY->AsString();
        if (seen.contains(code)) return;
        seen.insert(code);
        auto family = CloneOrm(source);
        AppendSubtree(rows, code, family->FSubFamilies, seen);
        tree.push_back(std::move(family));
    };
    for (int row : rows.Roots)
        appendTop(row);
    for (int row = 0; row < static_cast<int>(rows.Rows.size()); ++row)
        appendTop(row);
    return tree;
}

// Moves and ancestors

QString TFamiliesModel::ParentOf(TQuery& AQuery, const QString& ACode) const {
    AQuery.Close();
    AQuery.SetKeyParam(FamilyParam, ACode, FamilyWidth);
    AQuery.Open();
    if (AQuery.Eof() || AQuery.IsNull(QStringLiteral("CD_FAMILY_PARENT"))) return QString();
    return AQuery.AsString(QStringLiteral("CD_FAMILY_PARENT")).trimmed();
}

// The walk is one transaction: one commit instead of one per step.
QStringList TFamiliesModel::Ancestors(const QString& ACode, bool ALock) const {
    TTransaction walk(DBController());
    auto query = DBController().GetQuery(DMFamilies::QParent(DBController().DBType(), ALock));
    QStringList ancestors;
    QSet<QString> seen{ACode};
    for (QString parent = ParentOf(*query, ACode); !parent.isEmpty(); parent = ParentOf(*query, parent)) {
        ancestors << parent;
        if (seen.contains(parent)) break;
        seen.insert(parent);
    }
    walk.Commit();
    return ancestors;
}

QString TFamiliesModel::GetParent(const QString& ACode) const {
    auto query = DBController().GetQuery(DMFamilies::QParent(DBController().DBType(), false));
    return ParentOf(*query, ACode);
}

QStringList TFamiliesModel::GetInheritance(const QString& ACode) const {
    return Ancestors(ACode, false);
}

bool TFamiliesModel::AssignParent(const QString& AParent, const QString& AChild) {
    TTransaction transaction(DBController());
    if (AParent == AChild || Ancestors(AParent, true).contains(AChild)) return false;
    auto update = DBController().GetQuery(DMFamilies::AssignParent);
    update->SetParam(QStringLiteral("prmCD_FAMILY_PARENT"), AParent);
    update->SetParam(FamilyParam, AChild);
    update->ExecSQL();
    transaction.Commit();
    return true;
}

void TFamiliesModel::ClearParent(const QString& ACode) {
    auto update = DBController().GetQuery(DMFamilies::ClearParent);
    update->SetParam(FamilyParam, ACode);
    update->ExecSQL();
}

// Property types

QStringList TFamiliesModel::GetUnionQuery(const QStringList& ACodes) {
    QStringList selections;
    for (int index = 0; index < ACodes.size(); ++index)
        selections << DMFamilies::GroupTypesOf(FamilyParam + QString::number(index));
    return {DMFamilies::PropertyTypeColumns, QStringLiteral("FROM PROPERTY_TYPES PT"),
            QStringLiteral("WHERE PT.CD_PROPERTY_TYPE IN (") + selections.join(QStringLiteral(" UNION ")) +
                u')',
            QStringLiteral("ORDER BY PT.CD_PROPERTY_TYPE")};
}

void TFamiliesModel::RefreshAllProperties(const QString& ACode) {
    const QStringList codes = GetInheritance(ACode) << ACode;
    FPropertyTypes->Close();
    FPropertyTypes->SetSQL(GetUnionQuery(codes));
    for (int index = 0; index < codes.size(); ++index)
        FPropertyTypes->SetKeyParam(FamilyParam + QString::number(index), codes[index], FamilyWidth);
    FPropertyTypes->Open();
}

bool TFamiliesModel::PropertyTypesEof() const {
    return !FPropertyTypes->Active() || FPropertyTypes->Eof();
}

void TFamiliesModel::NextPropertyType() {
    FPropertyTypes->Next();
}

std::unique_ptr<TPropertyTypeOrm> TFamiliesModel::GetCurrentPropertyType() const {
    auto type = std::make_unique<TPropertyTypeOrm>(DisplayFormats());
    CopyRow(*FPropertyTypes, *type);
    return type;
}

void TFamiliesModel::RefreshPropertyGroups() {
    FPropertyGroups->Close();
    FPropertyGroups->Open();
}

// Writes

void TFamiliesModel::Insert(TCustomOrm& ARecord) {
    GuardedAs<EcvModelInsertImpossible>([&] { InsertRecord(SQL().Insert, ARecord); }, FailureTexts().Insert);
}

void TFamiliesModel::Update(TCustomOrm& ANew, TCustomOrm& AOld) {
    // Written only over the row as the old record read it.
    ANew.TakeStoredVersionOf(AOld);
    const QVariantMap old{{QStringLiteral("prmOLD_CD_FAMILY"), AOld.Field(KeyField()).SQLValue()}};
    GuardedAs<EcvModelUpdateImpossible>([&] { UpdateRecord(SQL().Update, ANew, old, {}, {KeyField()}); },
                                        FailureTexts().Update);
}

void TFamiliesModel::Delete(TCustomOrm& ARecord) {
    GuardedAs<EcvModelDeleteImpossible>([&] { DeleteRecord(SQL().Delete, ARecord); }, FailureTexts().Delete);
}

QString FamiliesSearchExpression(TDBType ADBType) {
    return SearchedTextExpression(ADBType, TDBCustomModel::CollateFor(ADBType), DMFamilies::SearchedColumns);
}

void RegisterFamiliesListQuery() {
    RegisterListQuery({QStringLiteral("FAMILIES"),
                       {},
                       DMFamilies::QFamilies,
                       ListQueryFieldsOf(TFamilyOrm(TDisplayFormats()))});
}
