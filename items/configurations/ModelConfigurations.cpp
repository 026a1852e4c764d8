#include "ModelConfigurations.h"

#include "ConfigEditBracket.h"
#include "ConfigurationFingerprint.h"
#include "ConfigurationsExpansion.h"
#include "Corvelan.Exceptions.h"
#include "DMConfigurations.h"
#include "ItemCodes.h"
#include "ManufacturingTypes.h"

#include <QHash>

#include <algorithm>

namespace {

const QString ParentField = QStringLiteral("CD_PARENT");
const QString NumberField = QStringLiteral("NM_COMPONENT");
const QStringList Scripts{QStringLiteral("SCRIPT_INITIAL"), QStringLiteral("SCRIPT_FINAL")};

bool IsBlankScript(const TOrmField& AField) {
    return AField.IsNull() || AField.AsString().trimmed().isEmpty();
}

// Whether the member already carries its stored parent and number, blank scripts null.
bool InStoredPlace(const TConfigMemberOrm& AMember, const QString& AParent, int ANumber) {
    const TOrmField& number = AMember.Field(NumberField);
    return !number.IsNull() && number.AsInteger() == ANumber &&
           AMember.Field(ParentField).AsString() == AParent &&
           std::none_of(Scripts.cbegin(), Scripts.cend(), [&AMember](const QString& AScript) {
               const TOrmField& script = AMember.Field(AScript);
               return !script.IsNull() && IsBlankScript(script);
           });
}

// The member takes its stored parent and number; blank scripts become null.
void PutInStoredPlace(TConfigMemberOrm& AMember, const QString& AParent, int ANumber) {
    AMember.Edit();
    AMember.Field(NumberField).SetAsInteger(ANumber);
    AMember.Field(ParentField).SetAsString(AParent);
    for (const QString& script : Scripts)
        if (IsBlankScript(AMember.Field(script))) AMember.Field(script).Clear();
    AMember.Post();
}

QVariant Decimal(TFixed AValue) {
    return AValue.ToString();
}

// The values member row stores, column by column; blank scripts as null.
QVariantList StoredValues(const QStringList& AColumns, const TConfigMemberOrm& AMember) {
    QVariantList values;
    values.reserve(AColumns.size());
    for (const QString& column : AColumns) {
        const TOrmField& field = AMember.Field(column);
        values << (Scripts.contains(column) && IsBlankScript(field) ? QVariant() : field.SQLValue());
    }
    return values;
}

// Whether the values are the stored row's. A doubt answers false: the row is written again.
bool SameValues(const QVariantList& AValues, const QVariantList& ARow) {
    for (int column = 0; column < AValues.size(); ++column) {
        const QVariant& value = AValues[column];
        const QVariant& stored = ARow[column];
        if (value.isNull() || stored.isNull()) {
            if (value.isNull() != stored.isNull()) return false;
        } else if (value.toString() != stored.toString()) {
            return false;
        }
    }
    return true;
}

} // namespace

TConfigurationsModel::TConfigurationsModel(TDBController& ADBController,
                                           const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats), FQItems(Statement(DMConfigurations::QItems())),
      FQConfigurations(Statement(DMConfigurations::QConfigurations())),
      FQGetImgDraw1(Statement(DMConfigurations::QGetImgDraw1)) {
    OrderBy() << TOrderField{QStringLiteral("CD_ITEM"), ftWideString};
    SetOriginalQuery(DMConfigurations::QItems());
    if (AInitialize) DoInitialize();
}

TConfigurationsModel::~TConfigurationsModel() = default;

void TConfigurationsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    FQItems->Open();
    FQConfigurations->SetParam(QStringLiteral("prmCD_PARENT"), QString());
    FQConfigurations->SetParam(QStringLiteral("prmNM_COMPONENT"), -1);
    FQConfigurations->Open();
    FQGetImgDraw1->SetParam(QStringLiteral("prmCD_ITEM"), QString());
    FQGetImgDraw1->Open();
}

void TConfigurationsModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("ITEMS"), *FQItems);
    ConfigureReporting(QStringLiteral("CONFIGURATIONS"), *FQConfigurations);
}

std::unique_ptr<TQuery> TConfigurationsModel::Statement(const QStringList& ASQL) const {
    return DBController().GetQuery(ASQL);
}

void TConfigurationsModel::ExecuteWrite(const QStringList& ASQL, const QVariantMap& AParams) {
    TTransaction transaction(DBController());
    auto query = Statement(ASQL);
    query->SetParams(AParams);
    query->ExecSQL();
    transaction.Commit();
}

std::unique_ptr<TConfigMemberOrm> TConfigurationsModel::GetConfigComp(const QString& ACD_PARENT,
                                                                      int ANM_COMPONENT) {
    auto query = Statement(DMConfigurations::QConfigurations());
    query->SetKeyParam(QStringLiteral("prmCD_PARENT"), ACD_PARENT, ItemCodeWidth);
    query->SetParam(QStringLiteral("prmNM_COMPONENT"), ANM_COMPONENT);
    auto member = std::make_unique<TConfigMemberOrm>(DisplayFormats());
    if (!ReadRecord(*query, *member)) return nullptr;
    return member;
}

void TConfigurationsModel::BindStoredColumns(TQuery& AQuery, const TConfigMemberOrm& AComponent) {
    BindRecord(AQuery, AComponent);
    for (const QString& script : Scripts)
        if (IsBlankScript(AComponent.Field(script)))
            AQuery.SetParam(QStringLiteral("prm") + script, QVariant());
}

int TConfigurationsModel::NextNumberFor(const QString& ACD_PARENT) const {
    if (ACD_PARENT == FClearedParent) return FEnumComponents;
    auto query = Statement(DMConfigurations::MaxComponent);
    query->SetKeyParam(QStringLiteral("prmCD_PARENT"), ACD_PARENT, ItemCodeWidth);
    query->Open();
    if (query->Eof() || query->IsNull(QStringLiteral("NM"))) return FEnumComponents;
    return std::max(FEnumComponents, static_cast<int>(query->AsInteger(QStringLiteral("NM"))) + 1);
}

void TConfigurationsModel::InsertRow(TConfigMemberOrm& AComponent) {
    const QString parent = AComponent.Field(ParentField).AsString();
    const int number = NextNumberFor(parent);
    PutInStoredPlace(AComponent, parent, number);
    FEnumComponents = number + 1;
    if (!FQInsert) FQInsert = Statement(DMConfigurations::InsertRow());
    BindStoredColumns(*FQInsert, AComponent);
    FQInsert->ExecSQL();
}

void TConfigurationsModel::Insert(TConfigMemberOrm& AComponent) {
    try {
        TTransaction transaction(DBController());
        InsertRow(AComponent);
        transaction.Commit();
    } catch (const Exception& failure) {
        throw EcvModelInsertImpossible(
            QStringLiteral("Insert imposible!  There is a problem with this operation"), failure.Message());
    }
}

void TConfigurationsModel::Update(TConfigMemberOrm& AComponent) {
    const QVariantMap key{{QStringLiteral("prmCD_PARENT"), AComponent.Field(ParentField).AsString()},
                          {QStringLiteral("prmNM_COMPONENT"), AComponent.Field(NumberField).AsInteger()}};
    FQConfigurations->Close();
    FQConfigurations->SetKeyParam(QStringLiteral("prmCD_PARENT"),
                                  key.value(QStringLiteral("prmCD_PARENT")).toString(), ItemCodeWidth);
    FQConfigurations->SetParam(QStringLiteral("prmNM_COMPONENT"),
                               key.value(QStringLiteral("prmNM_COMPONENT")));
    FQConfigurations->Open();
    if (FQConfigurations->Eof()) throw EcvModelRecordNotFound(QStringLiteral("Record not found!"));
    FQConfigurations->Close();
    try {
        TTransaction transaction(DBController());
        auto query = Statement(DMConfigurations::UpdateRow());
        BindStoredColumns(*query, AComponent);
        query->SetParams(key);
        query->ExecSQL();
        transaction.Commit();
    } catch (const Exception& failure) {
        throw EcvModelUpdateImpossible(
            QStringLiteral("Update Imposible!  There is a problem with this operation"), failure.Message());
    }
}

void TConfigurationsModel::DeleteChildsOf(const QString& ACD_ITEM) {
    try {
        ExecuteWrite(DMConfigurations::DeleteChildsOf, {{QStringLiteral("prmCD_PARENT"), ACD_ITEM}});
    } catch (const Exception& failure) {
        ShowMessage(failure.Message());
        throw EcvModelDeleteImpossible(
            QStringLiteral("Delete Imposible!  There is a problem with this operation"), failure.Message());
    }
    FEnumComponents = 0;
    FClearedParent = ACD_ITEM;
}

void TConfigurationsModel::SaveConfiguration(const QString& ACD_ITEM, const TMembers& AMembers) {
    const int counter = FEnumComponents;
    const QString cleared = FClearedParent;
    try {
        TTransaction transaction(DBController());
        DeleteChildsOf(ACD_ITEM);
        for (const auto& member : AMembers) {
            member->Edit();
            member->Field(ParentField).SetAsString(ACD_ITEM);
            member->Post();
            Insert(*member);
        }
        transaction.Commit();
    } catch (...) {
        FEnumComponents = counter;
        FClearedParent = cleared;
        throw;
    }
}

void TConfigurationsModel::SetDefaultValues(TConfigMemberOrm& AComponent) const {
    const bool editing = AComponent.DataSet().CanModify();
    if (!editing) AComponent.Edit();
    AComponent.Field(NumberField).SetAsInteger(-1);
    for (const QChar n : {u'1', u'2', u'3'}) {
        AComponent.Field(QStringLiteral("OPACITY_") + n).SetAsInteger(100);
        AComponent.Field(QStringLiteral("USE_OPAC_") + n).SetAsString(QStringLiteral("N"));
    }
    AComponent.Field(QStringLiteral("FORMULA_QTY_QUANTITY")).SetAsString(QStringLiteral("QTY_QUANTITY"));
    AComponent.Field(QStringLiteral("FORMULA_CD_COLOR")).SetAsString(QStringLiteral("CD_COLOR"));
    // The code and the component formula come from the editor afterwards.
    if (!editing) PostAllowingMissingValues(AComponent);
}

QString TConfigurationsModel::GetItemDescription(const QString& AItemCode) const {
    auto query = Statement(DMConfigurations::ItemDescription);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), AItemCode, ItemCodeWidth);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("DS_ITEM"));
}

bool TConfigurationsModel::IsMaterial(const TConfigMemberOrm& AConfigMember) const {
    auto query = Statement(DMConfigurations::ItemCSGObject);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"),
                       AConfigMember.Field(QStringLiteral("CD_COMPONENT")).AsString(), ItemCodeWidth);
    query->Open();
    if (query->Eof()) return false;
    switch (TManufacturingTools::GetCSGObject(query->AsString(QStringLiteral("CSG_OBJECT")))) {
    case TCSGObject::csgRawboard:
    case TCSGObject::csgBoardOneSide:
    case TCSGObject::csgBoardTwoSides:
    case TCSGObject::csgEdge:
    case TCSGObject::csgProfile:
    case TCSGObject::csgSpecificDrawing:
        return true;
    default:
        return false;
    }
}

QString TConfigurationsModel::GetOriginalColor(const QString& AItemCode) const {
    auto query = Statement(DMConfigurations::ItemColor);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), AItemCode, ItemCodeWidth);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("CD_COLOR"));
}

TFixed TConfigurationsModel::DefaultAmount(const QString& AItemCode, const QString& AExcluded) const {
    auto query = Statement(DMConfigurations::DefaultPrice);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), AItemCode, ItemCodeWidth);
    query->SetParam(QStringLiteral("prmEXCLUDED"), AExcluded);
    query->Open();
    if (query->Eof() || query->IsNull(QStringLiteral("PRICE"))) return {};
    return TFixed::Parse(query->AsString(QStringLiteral("PRICE")));
}

TFixed TConfigurationsModel::GetDefaultPrice(const QString& AItemCode) const {
    return DefaultAmount(AItemCode, DMConfigurations::SalesExcluded);
}

TFixed TConfigurationsModel::GetDefaultCost(const QString& AItemCode) const {
    return DefaultAmount(AItemCode, DMConfigurations::PurchasesExcluded);
}

void TConfigurationsModel::TryToShowImgDraw1(const QString& ACD_ITEM) {
    FQGetImgDraw1->Close();
    FQGetImgDraw1->SetKeyParam(QStringLiteral("prmCD_ITEM"), ACD_ITEM, ItemCodeWidth);
    FQGetImgDraw1->Open();
    FImgDraw1 = FQGetImgDraw1->Eof() ? QByteArray() : FQGetImgDraw1->Value(0).toByteArray();
}

void TConfigurationsModel::ApplyAmount(const QString& ACD_ITEM, TFixed AAmount, const QString& AExcluded) {
    TTransaction transaction(DBController());
    auto schemas = Statement(DMConfigurations::DefaultSchema);
    schemas->SetParam(QStringLiteral("prmEXCLUDED"), AExcluded);
    schemas->Open();
    const QString schema = schemas->Eof() ? QString() : schemas->AsString(QStringLiteral("CD_SCHEMA"));
    const QVariantMap params{{QStringLiteral("prmCD_SCHEMA"), schema},
                             {QStringLiteral("prmCD_ITEM"), ACD_ITEM},
                             {QStringLiteral("prmPRICE"), Decimal(AAmount)}};
    auto count = Statement(DMConfigurations::CountPrice);
    count->SetParam(QStringLiteral("prmCD_SCHEMA"), schema);
    count->SetParam(QStringLiteral("prmCD_ITEM"), ACD_ITEM);
    count->Open();
    const bool stored = !count->Eof() && count->AsInteger(QStringLiteral("N")) == 1;
    ExecuteWrite(stored ? DMConfigurations::UpdatePrice : DMConfigurations::InsertPrice, params);
    transaction.Commit();
}

void TConfigurationsModel::ApplyPriceToItem(const QString& ACD_ITEM, TFixed APrice) {
    ApplyAmount(ACD_ITEM, APrice, DMConfigurations::SalesExcluded);
}

void TConfigurationsModel::ApplyCostToItem(const QString& ACD_ITEM, TFixed ACost) {
    ApplyAmount(ACD_ITEM, ACost, DMConfigurations::PurchasesExcluded);
}

void TConfigurationsModel::UpdateFormulaItemPRICE(const TCustomOrm& AItem) {
    UpdateItemFormula(AItem, QStringLiteral("FORMULA_CALC_PRICE"), DMConfigurations::UpdateFormulaPrice);
}

void TConfigurationsModel::UpdateFormulaItemCOST(const TCustomOrm& AItem) {
    UpdateItemFormula(AItem, QStringLiteral("FORMULA_CALC_COST"), DMConfigurations::UpdateFormulaCost);
}

void TConfigurationsModel::UpdateItemFormula(const TCustomOrm& AItem, const QString& AColumn,
                                             const QStringList& ASQL) {
    TTransaction transaction(DBController());
    // Only over the formula as it was read: another user's stays.
    RequireStoredRowUnchanged(QStringLiteral("ITEMS"), AItem, {AColumn}, {QStringLiteral("CD_ITEM")});
    ExecuteWrite(ASQL, {{QStringLiteral("prmCD_ITEM"), AItem.Field(QStringLiteral("CD_ITEM")).AsString()},
                        {QStringLiteral("prmFORMULA"), AItem.Field(AColumn).AsString()}});
    transaction.Commit();
    KeepWrittenOnceCommitted(AItem, AItem, {AColumn});
}

void TConfigurationsModel::GetSCRIPTS(const QString& AItemCode, TOrmField& ASCRIPT_DRAWING,
                                      TOrmField& ASCRIPT_STL) const {
    ASCRIPT_DRAWING.Clear();
    ASCRIPT_STL.Clear();
    auto query = Statement(DMConfigurations::ItemScripts);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), AItemCode, ItemCodeWidth);
    query->Open();
    if (query->Eof()) return;
    if (!query->IsNull(QStringLiteral("SCRIPT_DRAWING")))
        ASCRIPT_DRAWING.SetAsString(query->AsString(QStringLiteral("SCRIPT_DRAWING")));
    if (!query->IsNull(QStringLiteral("SCRIPT_STL")))
        ASCRIPT_STL.SetAsString(query->AsString(QStringLiteral("SCRIPT_STL")));
}

TDeploySources DeploySourcesOf(const TConfigMemberOrm::TMembers& AMembers) {
    TDeploySources sources;
    sources.reserve(AMembers.size());
    for (const auto& member : AMembers)
        sources.push_back({member.get(), member->TagFloat, DeploySourcesOf(member->Configuration())});
    return sources;
}

void TConfigurationsModel::CompositionToDeploy(const TDisplayFormats& ADisplayFormats, TComponentOrm& ADeploy,
                                               const TMembers& AComposition) {
    DeployNodes(ADisplayFormats, ADeploy, DeploySourcesOf(AComposition), nullptr, false);
}

void TConfigurationsModel::CompositionToDeploy(const TDisplayFormats& ADisplayFormats, TComponentOrm& ADeploy,
                                               const TMembers& AComposition, const QString& ACD_COLOR,
                                               bool AParentSelected) {
    DeployNodes(ADisplayFormats, ADeploy, DeploySourcesOf(AComposition), &ACD_COLOR, AParentSelected);
}

void TConfigurationsModel::DeployNodes(const TDisplayFormats& ADisplayFormats, TComponentOrm& ADeploy,
                                       const TDeploySources& ANodes, const QString* ACD_COLOR,
                                       bool AParentSelected) {
    for (const TDeploySource& source : ANodes) {
        auto node = std::make_unique<TComponentOrm>(ADisplayFormats);
        node->Edit();
        for (TOrmField* field : node->Fields())
            if (const TOrmField* from = source.Record->FindField(field->FieldName()))
                field->SetAsVariant(from->AsVariant());
        node->TagFloat = source.TagFloat;
        const bool selected = source.TagFloat == 1.0 || AParentSelected;
        if (ACD_COLOR && selected && FShowSelected)
            node->Field(QStringLiteral("CD_COLOR")).SetAsString(*ACD_COLOR);
        GetSCRIPTS(node->Field(QStringLiteral("CD_COMPONENT")).AsString(),
                   node->Field(QStringLiteral("SCRIPT_DRAWING")), node->Field(QStringLiteral("SCRIPT_STL")));
        node->Post();
        TComponentOrm& appended = *ADeploy.Composition().emplace_back(std::move(node));
        if (!source.Children.empty())
            DeployNodes(ADisplayFormats, appended, source.Children, ACD_COLOR, selected);
    }
}

// The rows are written only where they differ from the stored ones.
bool TConfigurationsModel::StoreConfiguration(const QString& ACD_ITEM, const TMembers& AMembers,
                                              const QByteArray& AExpected, QByteArray& AFound) {
    TTransaction transaction(DBController());
    const TStoredConfigurationRows stored = TStoredConfigurationRows::Read(DBController(), ACD_ITEM);
    AFound = stored.Fingerprint();
    if (AFound != AExpected) return false;
    const int numberColumn = static_cast<int>(stored.Columns.indexOf(NumberField));
    QHash<int, const QVariantList*> byNumber;
    for (const QVariantList& row : stored.Rows)
        byNumber.insert(row[numberColumn].toInt(), &row);

    std::unique_ptr<TQuery> insert;
    std::unique_ptr<TQuery> update;
    bool written = false;
    const int count = static_cast<int>(AMembers.size());
    for (int number = 0; number < count; ++number) {
        TConfigMemberOrm& member = *AMembers[static_cast<size_t>(number)];
        if (!InStoredPlace(member, ACD_ITEM, number)) PutInStoredPlace(member, ACD_ITEM, number);
        const QVariantList* row = byNumber.value(number);
        const QVariantList values = StoredValues(stored.Columns, member);
        if (row && SameValues(values, *row)) continue;
        std::unique_ptr<TQuery>& statement = row ? update : insert;
        if (!statement)
            statement = Statement(row ? DMConfigurations::UpdateRow() : DMConfigurations::InsertRow());
        for (int column = 0; column < values.size(); ++column)
            statement->SetParam(QStringLiteral("prm") + stored.Columns[column], values[column]);
        statement->ExecSQL();
        written = true;
    }
    if (std::any_of(stored.Rows.cbegin(), stored.Rows.cend(),
                    [numberColumn, count](const QVariantList& ARow) {
                        const int number = ARow[numberColumn].toInt();
                        return number < 0 || number >= count;
                    })) {
        auto remove = Statement(DMConfigurations::DeleteChildsNumberedOutside);
        remove->SetParam(QStringLiteral("prmCD_PARENT"), ACD_ITEM);
        remove->SetParam(QStringLiteral("prmCOUNT"), count);
        remove->ExecSQL();
        written = true;
    }
    if (written) AFound = TStoredConfigurationRows::Read(DBController(), ACD_ITEM).Fingerprint();
    transaction.Commit();
    FEnumComponents = count;
    FClearedParent = ACD_ITEM;
    return true;
}
