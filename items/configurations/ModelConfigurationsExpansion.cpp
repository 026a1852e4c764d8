#include "ConfigEditBracket.h"
#include "ConfigurationsExpansion.h"
#include "Corvelan.Tools.h"
#include "DMConfigurations.h"
#include "ModelConfigurations.h"
#include "ModelItems.h"
#include "ModelSynonyms.h"

#include <QScopeGuard>

namespace {

constexpr int CodeWidth = 18;
const QString ComponentField = QStringLiteral("CD_COMPONENT");
const QString StationField = QStringLiteral("CD_MNF_STATION");
const QString StationDescriptionField = QStringLiteral("DS_MNF_STATION");
const QString PathField = QStringLiteral("MNF_PATH");
const QString RecursionText = QStringLiteral("Recursive Composition Not Allowed");

bool IsPropertyKind(TFieldKind AKind) {
    return IsIntegerKind(AKind) || AKind == ftCurrency || IsTextKind(AKind);
}

} // namespace

TQuery& TConfigurationsModel::Prepared(std::unique_ptr<TQuery>& ASlot, const QStringList& ASQL) {
    if (!ASlot) ASlot = Statement(ASQL);
    return *ASlot;
}

TConfigurationsModel::TExpansion& TConfigurationsModel::Expansion() {
    if (!FExpansion) throw Exception(QStringLiteral("No configuration is being expanded"));
    return *FExpansion;
}

QString TConfigurationsModel::LoadConfiguration(TCustomOrm& APrecursor, TMembers& AComposition,
                                                const QString& AInheritedCD_MNF_STATION,
                                                const QString& AInheritedDS_MNF_STATION,
                                                const QString& AInheritedMNF_PATH) {
    AComposition.clear();
    const QStringList chain = FInheritance;
    // One transaction for the whole call: one snapshot, and the statements stay prepared.
    // It outlives the lookups, which are released first.
    TTransaction transaction(DBController());
    FExpansion = std::make_unique<TExpansion>(DisplayFormats());
    const auto release = qScopeGuard([&] {
        FLastStats = {FExpansion->Queries, FExpansion->Context.ParserCount(),
                      FExpansion->Context.ScriptCount()};
        FExpansion.reset();
        FInheritance = chain;
    });
    auto synonyms = TSynonymsModel(DBController(), DisplayFormats(), false).GetSynonyms();
    ++FExpansion->Queries;
    if (!synonyms.isEmpty())
        FExpansion->Synonyms = std::make_shared<const TSynonymDictionary>(std::move(synonyms));
    RealLoadConfiguration(APrecursor, AComposition, AInheritedCD_MNF_STATION, AInheritedDS_MNF_STATION,
                          AInheritedMNF_PATH);
    transaction.Commit();
    return {};
}

QString TConfigurationsModel::ParentCodeOf(TCustomOrm& APrecursor) {
    if (dynamic_cast<TItemOrm*>(&APrecursor)) return APrecursor.Field(QStringLiteral("CD_ITEM")).AsString();
    auto* member = dynamic_cast<TConfigMemberOrm*>(&APrecursor);
    if (!member) return {};
    try {
        member->EvaluateField(member, member->Field(QStringLiteral("FORMULA_CD_COMPONENT")),
                              &Expansion().Context);
    } catch (const Exception& failure) {
        ShowMessage(QStringLiteral("Script Error = ") + member->Field(ComponentField).AsString() +
                    QStringLiteral(" => ") + failure.Message());
        return {};
    }
    const QString code = member->Field(ComponentField).AsString();
    // The code may change on re-evaluation: the chain holds the member's previous code last.
    if (FInheritance.mid(0, FInheritance.size() - 1).contains(code))
        throw EcvRecursiveCompositionNotAllowed(RecursionText);
    return code;
}

void TConfigurationsModel::RealLoadConfiguration(TCustomOrm& APrecursor, TMembers& AComposition,
                                                 const QString& AStation, const QString& AStationDescription,
                                                 const QString& APath) {
    const QString parent = ParentCodeOf(APrecursor);
    if (parent.trimmed().isEmpty()) return;
    for (const QVariantMap& row : RowsOf(parent))
        ExpandRow(row, APrecursor, AComposition, AStation, AStationDescription, APath);
}

void TConfigurationsModel::ExpandRow(const QVariantMap& ARow, TCustomOrm& APrecursor, TMembers& AComposition,
                                     const QString& AStation, const QString& AStationDescription,
                                     const QString& APath) {
    auto created = std::make_unique<TConfigMemberOrm>(DisplayFormats());
    TConfigMemberOrm& member = *created;
    if (Expansion().Synonyms) member.SetSynonyms(Expansion().Synonyms);
    member.Edit();
    for (auto column = ARow.begin(); column != ARow.end(); ++column)
        if (!column.value().isNull()) member.Field(column.key()).SetAsVariant(column.value());
    AComposition.push_back(std::move(created));
    // The member stays in the tree and is posted also when a step fails.
    try {
        CompleteMember(member, APrecursor, AStation, AStationDescription, APath);
    } catch (...) {
        try {
            PostAllowingMissingValues(member);
        } catch (const std::exception&) { // the step's failure is the one reported
        }
        throw;
    }
    PostAllowingMissingValues(member);
}

void TConfigurationsModel::CompleteMember(TConfigMemberOrm& AMember, TCustomOrm& APrecursor,
                                          const QString& AStation, const QString& AStationDescription,
                                          const QString& APath) {
    DoEvaluateComponent(AMember, APrecursor);

    const TItemFacts& facts = Facts(AMember.Field(ComponentField).AsString());
    if (!facts.Station.isEmpty()) {
        AMember.Field(StationField).SetAsString(facts.Station);
        AMember.Field(StationDescriptionField).SetAsString(facts.StationDescription);
    }
    QString station = AStation;
    QString stationDescription = AStationDescription;
    QString path = APath;
    if (AMember.Field(StationField).AsString().isEmpty()) {
        AMember.Field(QStringLiteral("CD_DESTINATION")).Clear();
        AMember.Field(QStringLiteral("DS_DESTINATION")).Clear();
    } else {
        AMember.Field(QStringLiteral("CD_DESTINATION")).SetAsString(AStation);
        AMember.Field(QStringLiteral("DS_DESTINATION")).SetAsString(AStationDescription);
        if (!AStation.trimmed().isEmpty()) {
            AMember.Field(PathField).SetAsString((AStation + u'-' + APath).left(40));
            path = AMember.Field(PathField).AsString();
        }
        station = AMember.Field(StationField).AsString();
        stationDescription = AMember.Field(StationDescriptionField).AsString();
    }

    AddPropertyFields(AMember, APrecursor);
    // The code is in the chain while its children are read, whatever happens there.
    FInheritance.append(AMember.Field(ComponentField).AsString());
    {
        const auto unlink = qScopeGuard([this] { FInheritance.removeLast(); });
        RealLoadConfiguration(AMember, AMember.Configuration(), station, stationDescription, path);
    }
    DoEvaluateEconomic(AMember, APrecursor);
}

void TConfigurationsModel::CheckChain(const QString& ACode) const {
    if (FInheritance.contains(ACode) || FInheritance.size() >= MaxDepth)
        throw EcvRecursiveCompositionNotAllowed(RecursionText);
}

template <class TBody> void TConfigurationsModel::WithLookups(TBody ABody) {
    const bool owner = !FExpansion;
    if (owner) FExpansion = std::make_unique<TExpansion>(DisplayFormats());
    const auto release = qScopeGuard([&] {
        if (owner) FExpansion.reset();
    });
    ABody();
}

bool TConfigurationsModel::EvaluateComponent(TConfigMemberOrm& AComponent, const TCustomOrm& APrecursor) {
    WithLookups([&] { DoEvaluateComponent(AComponent, APrecursor); });
    return false;
}

bool TConfigurationsModel::EvaluateEconomic(TConfigMemberOrm& AComponent, const TCustomOrm& APrecursor) {
    WithLookups([&] { DoEvaluateEconomic(AComponent, APrecursor); });
    return false;
}

void TConfigurationsModel::DoEvaluateComponent(TConfigMemberOrm& AComponent, const TCustomOrm& APrecursor) {
    TConfigEvaluationContext& context = Expansion().Context;
    WithinEdit(AComponent, [&] {
        AComponent.EvaluateField(&APrecursor, AComponent.Field(QStringLiteral("FORMULA_CD_COMPONENT")),
                                 &context);
        const QString code = AComponent.Field(ComponentField).AsString();
        const TItemFacts& facts = Facts(code);
        AComponent.Field(QStringLiteral("DS_COMPONENT")).SetAsString(facts.Description);
        try {
            AComponent.Evaluate(&APrecursor, &context);
            AComponent.TagString.clear();
        } catch (const Exception& failure) {
            ShowMessage(QStringLiteral("Formula Error = ") + code + QStringLiteral(" => ") +
                        failure.Message());
            AComponent.TagString = QStringLiteral("Formula Error => ") + failure.Message();
        }
        if (!facts.Exists) AComponent.TagString = QStringLiteral("Component does not exists : ") + code;
        CheckChain(code);
        return 0;
    });
}

void TConfigurationsModel::DoEvaluateEconomic(TConfigMemberOrm& AComponent, const TCustomOrm& APrecursor) {
    TConfigEvaluationContext& context = Expansion().Context;
    WithinEdit(AComponent, [&] {
        const QString code = AComponent.Field(ComponentField).AsString();
        TFixed price;
        TFixed cost;
        GetPricesOfComponent(code, {}, {}, price, cost);
        AComponent.Field(QStringLiteral("PRICE")).SetAsFixed(price);
        AComponent.Field(QStringLiteral("COST")).SetAsFixed(cost);
        try {
            AComponent.EvaluateEconomic(&APrecursor, price, cost, &context);
        } catch (const Exception& failure) {
            ShowMessage(QStringLiteral("Price Calc Error = ") + code + QStringLiteral(" => ") +
                        failure.Message());
        }
        AComponent.EvaluateScriptFinal(&APrecursor, AComponent.Field(QStringLiteral("SCRIPT_FINAL")),
                                       &context);
        return 0;
    });
}

void TConfigurationsModel::GetPricesOfComponent(const QString& AItemCode, const QString&, const QString&,
                                                TFixed& APrice, TFixed& ACost) {
    WithLookups([&] {
        const TItemFacts& facts = Facts(AItemCode);
        APrice = facts.Price;
        ACost = facts.Cost;
    });
}

bool TConfigurationsModel::QuickExists(const QString& AItemCode) {
    auto query = Statement(DMConfigurations::ItemDescription);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), AItemCode, CodeWidth);
    query->Open();
    return !query->Eof();
}

const TConfigurationsModel::TItemFacts& TConfigurationsModel::Facts(const QString& AItemCode) {
    auto& items = Expansion().Items;
    TItemFacts& facts = items[AItemCode];
    if (facts.Read) return facts;
    facts.Read = true;
    ++Expansion().Queries;
    TQuery* query = &Prepared(Expansion().QFacts, DMConfigurations::ItemFacts);
    query->Close();
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), AItemCode, CodeWidth);
    query->Open();
    if (query->Eof()) return facts;
    facts.Exists = true;
    facts.Description = query->AsString(QStringLiteral("DS_ITEM"));
    facts.Station = query->AsString(StationField);
    facts.StationDescription = query->AsString(StationDescriptionField);
    for (const auto& [column, amount] :
         {std::pair{"DEFAULT_PRICE", &facts.Price}, std::pair{"DEFAULT_COST", &facts.Cost}})
        if (!query->IsNull(QLatin1String(column)))
            *amount = TFixed::Parse(query->AsString(QLatin1String(column)));
    ++Expansion().Queries;
    TQuery* properties = &Prepared(Expansion().QProperties, DMConfigurations::ItemProperties);
    properties->Close();
    properties->SetKeyParam(QStringLiteral("prmCD_ITEM"), AItemCode, CodeWidth);
    for (properties->Open(); !properties->Eof(); properties->Next())
        facts.Properties.append({properties->AsString(QStringLiteral("CD_PROPERTY_TYPE")).trimmed(),
                                 properties->AsString(QStringLiteral("PROPERTY_VALUE")),
                                 properties->AsString(QStringLiteral("DATA_TYPE")).trimmed(),
                                 int(properties->AsInteger(QStringLiteral("MAX_LENGTH"))),
                                 int(properties->AsInteger(QStringLiteral("DECIMAL_POSITIONS")))});
    return facts;
}

const std::vector<QVariantMap>& TConfigurationsModel::RowsOf(const QString& AParentCode) {
    auto& rows = Expansion().Rows;
    if (auto known = rows.constFind(AParentCode); known != rows.constEnd()) return *known;
    std::vector<QVariantMap>& read = rows[AParentCode];
    ++Expansion().Queries;
    TQuery* query = &Prepared(Expansion().QRows, DMConfigurations::ExpansionRows());
    query->Close();
    query->SetKeyParam(QStringLiteral("prmCD_PARENT"), AParentCode, CodeWidth);
    for (query->Open(); !query->Eof(); query->Next()) {
        QVariantMap row;
        for (int i = 0; i < query->FieldCount(); ++i)
            row.insert(query->FieldName(i), query->Value(i));
        read.push_back(std::move(row));
    }
    return read;
}

void TConfigurationsModel::AddPropertyFields(TConfigMemberOrm& AComponent, const TCustomOrm& APrecursor) {
    const bool precursorIsMember = dynamic_cast<const TConfigMemberOrm*>(&APrecursor) != nullptr;
    const QSet<QString>& ownColumns = precursorIsMember ? Expansion().MemberColumns : Expansion().ItemColumns;
    QList<const TOrmField*> inherited;
    for (int i = 0; i < APrecursor.DataSet().FieldCount(); ++i) {
        const TOrmField& field = APrecursor.DataSet().Field(i);
        if (ownColumns.contains(field.FieldName()) || !IsPropertyKind(field.Kind())) continue;
        inherited << &field;
        if (AComponent.FindField(field.FieldName())) continue;
        if (field.Kind() == ftCurrency)
            AComponent.AddField(ftCurrency, field.FieldName())
                .SetDisplayFormat(DisplayFormats().DecimalFormat);
        else
            AComponent.AddField(IsIntegerKind(field.Kind()) ? ftInteger : field.Kind(), field.FieldName(),
                                field.Size());
    }
    const TItemFacts& facts = Facts(AComponent.Field(ComponentField).AsString());
    for (const auto& property : facts.Properties)
        if (!property.Code.isEmpty() && !AComponent.FindField(property.Code))
            AddPropertyField(AComponent, property.Code, property.DataType, property.MaxLength,
                             property.Decimals);
    for (const auto& property : facts.Properties)
        if (TOrmField* field = AComponent.FindField(property.Code)) {
            if (property.Value.isEmpty() && !IsTextKind(field->Kind()))
                field->Clear();
            else
                field->SetAsString(property.Value);
        }
    for (const TOrmField* source : inherited)
        if (TOrmField* field = AComponent.FindField(source->FieldName()))
            field->SetAsVariant(source->AsVariant());
}
