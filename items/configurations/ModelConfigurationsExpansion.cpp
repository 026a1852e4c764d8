#include "ConfigEditBracket.h"
#include "ConfigurationsExpansion.h"
#include "Corvelan.Tools.h"
#include "DMConfigurations.h"
#include "ItemCodes.h"
#include "ModelConfigurations.h"
#include "ModelItems.h"
#include "ModelSynonyms.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

const QString ComponentField = QStringLiteral("CD_COMPONENT");
const QString StationField = QStringLiteral("CD_MNF_STATION");
const QString StationDescriptionField = QStringLiteral("DS_MNF_STATION");
const QString PathField = QStringLiteral("MNF_PATH");

const QString ParentField = QStringLiteral("CD_PARENT");
const QString NumberField = QStringLiteral("NM_COMPONENT");
const QString ComponentFormulaField = QStringLiteral("FORMULA_CD_COMPONENT");

// The code a component formula names as one quoted text ("CODE"); empty otherwise.
QString LiteralCode(const QVariant& AFormula) {
    const QString formula = AFormula.toString().trimmed();
    if (formula.size() < 3 || !formula.startsWith(u'"') || !formula.endsWith(u'"')) return {};
    QString code = formula.mid(1, formula.size() - 2);
    if (code.contains(u'"') || code.contains(u'\\')) return {};
    return code;
}

// The codes of the list not asked for yet and short enough for a key, each once;
// they count as asked afterwards.
QStringList Unasked(const QStringList& ACodes, QSet<QString>& AAsked) {
    QStringList codes;
    for (const QString& code : ACodes)
        if (!AAsked.contains(code) && code.toUcs4().size() <= ItemCodeWidth) {
            AAsked.insert(code);
            codes << code;
        }
    return codes;
}

// A key as any collation of the database could compare it: trailing blanks and case
// do not count.
QString LooseKey(const QString& ACode) {
    qsizetype end = ACode.size();
    while (end > 0 && ACode.at(end - 1) == u' ')
        --end;
    return ACode.left(end).toCaseFolded();
}

// The requested codes a read by list answers for certain: those whose rows came under
// their exact text only, or none came under a key the database might take for theirs.
QStringList Answered(const QStringList& ARequested, const QSet<QString>& AKeys) {
    QHash<QString, QStringList> byLoose;
    for (const QString& key : AKeys)
        byLoose[LooseKey(key)] << key;
    QStringList answered;
    for (const QString& code : ARequested) {
        const QStringList keys = byLoose.value(LooseKey(code));
        if (keys.isEmpty() || keys == QStringList{code}) answered << code;
    }
    return answered;
}

struct TDefaultPrice {
    QString Schema;
    QString ApplyTo;
    QVariant Price;
};

// Texts as the database orders them: by character, the shorter padded with blanks.
bool PaddedLess(const QString& ALeft, const QString& ARight) {
    const QList<uint> left = ALeft.toUcs4();
    const QList<uint> right = ARight.toUcs4();
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const uint l = i < left.size() ? left.at(i) : uint(' ');
        const uint r = i < right.size() ? right.at(i) : uint(' ');
        if (l != r) return l < r;
    }
    return false;
}

// The price of the first schema by code whose APPLY_TO is not AExcluded; 0 without one
// or when that price is null.
TFixed FirstDefaultPrice(const QList<TDefaultPrice>& APrices, const QString& AExcluded) {
    const TDefaultPrice* first = nullptr;
    for (const TDefaultPrice& price : APrices)
        if (price.ApplyTo != AExcluded && (!first || PaddedLess(price.Schema, first->Schema))) first = &price;
    if (!first || first->Price.isNull()) return {};
    return TFixed::Parse(first->Price.toString().trimmed());
}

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
    FExpansion->ReadAhead = true;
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
        member->EvaluateField(member, member->Field(ComponentFormulaField), &Expansion().Context);
    } catch (const Exception& failure) {
        ShowMessage(QStringLiteral("Script Error = ") + member->Field(ComponentField).AsString() +
                    QStringLiteral(" => ") + failure.Message());
        return {};
    }
    const QString code = member->Field(ComponentField).AsString();
    // The code may change on re-evaluation: the chain holds the member's previous code last.
    if (FInheritance.mid(0, FInheritance.size() - 1).contains(code))
        throw EcvRecursiveCompositionNotAllowed(EcvRecursiveCompositionNotAllowed::Text);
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
    std::unique_ptr<TConfigMemberOrm> created = Expansion().Blank->CopyOfRecord();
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
        throw EcvRecursiveCompositionNotAllowed(EcvRecursiveCompositionNotAllowed::Text);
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
        const QString failure = AComponent.EvaluateKeepingError(&APrecursor, &context);
        if (!failure.isEmpty())
            ShowMessage(QStringLiteral("Formula Error = ") + code + QStringLiteral(" => ") + failure);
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
            // The row shows it as it shows a failing formula (its price is left empty).
            if (AComponent.TagString.isEmpty())
                AComponent.TagString = QStringLiteral("Formula Error => ") + failure.Message();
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

TBOMFacts TConfigurationsModel::BOMFacts(const QStringList& ACodes) {
    TBOMFacts result;
    TTransaction transaction(DBController());
    WithLookups([&] {
        QStringList listed;
        for (const QString& code : ACodes)
            if (code.toUcs4().size() <= ItemCodeWidth) listed << code;
        if (!listed.isEmpty()) ReadFacts(listed, false);
        for (const QString& code : ACodes) {
            const TItemFacts& facts = Facts(code);
            result.insert(code, {facts.Exists, facts.Description, facts.CSGObject});
        }
    });
    transaction.Commit();
    return result;
}

bool TConfigurationsModel::QuickExists(const QString& AItemCode) {
    auto query = Statement(DMConfigurations::ItemDescription);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), AItemCode, ItemCodeWidth);
    query->Open();
    return !query->Eof();
}

const TConfigurationsModel::TItemFacts& TConfigurationsModel::Facts(const QString& AItemCode) {
    TExpansion& expansion = Expansion();
    if (expansion.ReadAhead && !expansion.Items.count(AItemCode))
        ReadAhead(expansion.Rows.count(AItemCode) ? QStringList() : QStringList{AItemCode}, {AItemCode});
    if (!expansion.Items.count(AItemCode)) ReadFacts({AItemCode}, true);
    return expansion.Items.at(AItemCode);
}

const std::vector<QVariantMap>& TConfigurationsModel::RowsOf(const QString& AParentCode) {
    TExpansion& expansion = Expansion();
    if (expansion.ReadAhead && !expansion.Rows.count(AParentCode)) ReadAhead({AParentCode}, {});
    if (!expansion.Rows.count(AParentCode)) ReadRows({AParentCode}, true);
    return expansion.Rows.at(AParentCode);
}

void TConfigurationsModel::ReadAhead(QStringList ARowsOf, QStringList AFactsOf) {
    TExpansion& expansion = Expansion();
    for (int level = 0; level <= MaxDepth && (!ARowsOf.isEmpty() || !AFactsOf.isEmpty()); ++level) {
        const QStringList parents = Unasked(ARowsOf, expansion.AskedRows);
        const QStringList items = Unasked(AFactsOf, expansion.AskedFacts);
        if (!parents.isEmpty()) ReadRows(parents, false);
        if (!items.isEmpty()) ReadFacts(items, false);
        ARowsOf.clear();
        AFactsOf.clear();
        QSet<QString> named;
        for (const QString& parent : parents) {
            const auto rows = expansion.Rows.find(parent);
            if (rows == expansion.Rows.end()) continue;
            for (const QVariantMap& row : rows->second) {
                const QString code = LiteralCode(row.value(ComponentFormulaField));
                if (code.isEmpty() || named.contains(code)) continue;
                named.insert(code);
                if (!expansion.Rows.count(code)) ARowsOf << code;
                if (!expansion.Items.count(code)) AFactsOf << code;
            }
        }
    }
}

void TConfigurationsModel::ReadByCodes(std::unique_ptr<TQuery>& ASlot, const QStringList& ASQL,
                                       const QStringList& ACodes,
                                       const std::function<void(TQuery&)>& AOnRow) {
    TQuery& query = Prepared(ASlot, ASQL);
    for (qsizetype first = 0; first < ACodes.size(); first += DMConfigurations::CodesPerRead) {
        ++Expansion().Queries;
        query.Close();
        for (int i = 0; i < DMConfigurations::CodesPerRead; ++i)
            query.SetKeyParam(DMConfigurations::CodeParameter(i),
                              ACodes.at(std::min(first + i, ACodes.size() - 1)), ItemCodeWidth);
        for (query.Open(); !query.Eof(); query.Next())
            AOnRow(query);
    }
}

void TConfigurationsModel::ReadRows(const QStringList& AParents, bool AAlone) {
    std::unordered_map<QString, std::vector<QVariantMap>> read;
    QSet<QString> keys;
    ReadByCodes(Expansion().QRows, DMConfigurations::ExpansionRows(), AParents, [&](TQuery& query) {
        // A member takes the non-null values only: the others are not kept.
        QVariantMap row;
        for (int i = 0; i < query.FieldCount(); ++i)
            if (QVariant value = query.Value(i); !value.isNull())
                row.insert(query.FieldName(i), std::move(value));
        const QString parent = AAlone ? AParents.first() : row.value(ParentField).toString();
        keys.insert(parent);
        read[parent].push_back(std::move(row));
    });
    // In list order (sorted here: the database would sort whole rows).
    for (const QString& parent : AAlone ? AParents : Answered(AParents, keys)) {
        std::vector<QVariantMap>& rows = read[parent];
        std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap& ALeft, const QVariantMap& ARight) {
            return ALeft.value(NumberField).toLongLong() < ARight.value(NumberField).toLongLong();
        });
        Expansion().Rows[parent] = std::move(rows);
    }
}

void TConfigurationsModel::ReadFacts(const QStringList& AItemCodes, bool AAlone) {
    std::unordered_map<QString, TItemFacts> read;
    QSet<QString> keys;
    // The default schemas' prices of each item: the first schema by code that is not
    // for purchases gives the price, the first not for sales the cost.
    QHash<QString, QList<TDefaultPrice>> prices;
    ReadByCodes(Expansion().QFacts, DMConfigurations::ItemFacts(), AItemCodes, [&](TQuery& query) {
        const QString code = AAlone ? AItemCodes.first() : query.AsString(QStringLiteral("CD_ITEM"));
        keys.insert(code);
        TItemFacts& facts = read[code];
        if (!facts.Exists) {
            facts.Exists = true;
            facts.Description = query.AsString(QStringLiteral("DS_ITEM"));
            facts.Station = query.AsString(StationField);
            facts.StationDescription = query.AsString(StationDescriptionField);
            facts.CSGObject = query.AsString(QStringLiteral("CSG_OBJECT")).trimmed();
        }
        if (!query.IsNull(QStringLiteral("CD_SCHEMA")) && !query.IsNull(QStringLiteral("APPLY_TO")))
            prices[code].append({query.AsString(QStringLiteral("CD_SCHEMA")),
                                 query.AsString(QStringLiteral("APPLY_TO")),
                                 query.Value(QStringLiteral("PRICE"))});
    });
    for (auto item = prices.begin(); item != prices.end(); ++item) {
        TItemFacts& facts = read[item.key()];
        facts.Price = FirstDefaultPrice(item.value(), DMConfigurations::SalesExcluded);
        facts.Cost = FirstDefaultPrice(item.value(), DMConfigurations::PurchasesExcluded);
    }
    QStringList answered = AAlone ? AItemCodes : Answered(AItemCodes, keys);
    QStringList existing;
    for (const QString& code : answered)
        if (read[code].Exists) existing << code;
    if (!existing.isEmpty()) {
        QSet<QString> owners;
        ReadByCodes(
            Expansion().QProperties, DMConfigurations::ItemProperties(), existing, [&](TQuery& query) {
                const QString code = AAlone ? existing.first() : query.AsString(QStringLiteral("CD_ITEM"));
                owners.insert(code);
                read[code].Properties.append({query.AsString(QStringLiteral("CD_PROPERTY_TYPE")).trimmed(),
                                              query.AsString(QStringLiteral("PROPERTY_VALUE")),
                                              query.AsString(QStringLiteral("DATA_TYPE")).trimmed(),
                                              int(query.AsInteger(QStringLiteral("MAX_LENGTH"))),
                                              int(query.AsInteger(QStringLiteral("DECIMAL_POSITIONS")))});
            });
        if (!AAlone) {
            const QStringList clear = Answered(existing, owners);
            answered.removeIf(
                [&](const QString& code) { return read[code].Exists && !clear.contains(code); });
        }
    }
    for (const QString& code : answered)
        Expansion().Items[code] = std::move(read[code]);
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
