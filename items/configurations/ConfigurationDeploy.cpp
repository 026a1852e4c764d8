#include "ConfigurationDeploy.h"

#include "DMConfigurations.h"
#include "ItemCodes.h"

#include <QSet>

#include <algorithm>

namespace {

// Items read per statement; a shorter last batch repeats its last code.
constexpr int BatchSize = 32;
const QString ColorField = QStringLiteral("CD_COLOR");

const QString ColorFormula = QStringLiteral("FORMULA_CD_COLOR");
const QString PriceFormula = QStringLiteral("FORMULA_PRICE");
const QString CostFormula = QStringLiteral("FORMULA_COST");

// A member without the column's formula, or a record without formulas that has no value
// of its own, takes the item's value.
bool TakesItemValue(const TCustomOrm& ASource, const QString& AFormula, const TOrmField& AValue) {
    if (const TOrmField* formula = ASource.FindField(AFormula))
        return formula->AsString().trimmed().isEmpty();
    return AValue.IsNull();
}

// Names of records made from the same column list share their text: most checks end
// at the first comparison.
bool SameName(const QString& AName, const QString& AOther) {
    return (AName.constData() == AOther.constData() && AName.size() == AOther.size()) || AName == AOther;
}

QVariant NullableText(const QVariant& AValue) {
    return AValue.isNull() ? QVariant() : QVariant(AValue.toString());
}

QString ComponentOf(const TCustomOrm& ASource) {
    return ASource.Field(QStringLiteral("CD_COMPONENT")).AsString();
}

// The codes of the nodes' items, each once, in the order met; a code too long for
// an item matches none and is left out.
void CollectCodes(const TDeploySources& ASources, QStringList& ACodes, QSet<QString>& ASeen) {
    for (const TDeploySource& source : ASources) {
        const QString code = ComponentOf(*source.Record);
        if (code.size() <= ItemCodeWidth && !ASeen.contains(code)) {
            ASeen.insert(code);
            ACodes << code;
        }
        CollectCodes(source.Children, ACodes, ASeen);
    }
}

// The database's order of schema codes: by character code, trailing blanks not counted.
bool SchemaBefore(const QString& ACode, const QString& AOther) {
    const auto unpadded = [](const QString& AText) {
        qsizetype size = AText.size();
        while (size > 0 && AText.at(size - 1) == u' ')
            --size;
        return AText.left(size).toUcs4();
    };
    const QList<uint> code = unpadded(ACode);
    const QList<uint> other = unpadded(AOther);
    return std::lexicographical_compare(code.cbegin(), code.cend(), other.cbegin(), other.cend());
}

void BindBatch(TQuery& AQuery, const QStringList& ABatch) {
    for (int i = 0; i < BatchSize; ++i)
        AQuery.SetParam(QStringLiteral("prmCD_ITEM") + QString::number(i),
                        ABatch.at(std::min(i, int(ABatch.size()) - 1)));
}

} // namespace

struct TConfigurationDeploy::TItemLook {
    QVariant Color;
    TFixed Price;
    TFixed Cost;
    QVariant ScriptDrawing;
    QVariant ScriptStl;
    // The first default schema of each side decides, also when its price is null.
    bool PriceSeen = false;
    bool CostSeen = false;
    QString PriceSchema;
    QString CostSchema;
    bool Read = false;
};

// What one call reads: every item once, before any node is made.
struct TConfigurationDeploy::TCall {
    QHash<QString, TItemLook> Items;
    // Node column and member column of the same name, by position, found on the first member.
    struct TColumn {
        int Target;
        int Source;
        QString Name;
    };
    std::vector<TColumn> Columns;
    const QString* Color = nullptr;
    // Nodes start as copies of an empty one: cheaper than declaring their columns each time.
    std::unique_ptr<TComponentOrm> EmptyNode;
    // Where the node columns taken from the item are.
    int NodeColor = 0, NodePrice = 0, NodeCost = 0, NodeScriptDrawing = 0, NodeScriptStl = 0;
};

TConfigurationDeploy::TConfigurationDeploy(const TConfigurationsModel& AModel) : FModel(AModel) {}

TConfigurationDeploy::~TConfigurationDeploy() = default;

void TConfigurationDeploy::SetDeploy(TComponentOrm::TComposition& AComposition,
                                     const TMembers& AConfiguration) {
    DeploySources(AComposition, DeploySourcesOf(AConfiguration), nullptr, false);
}

void TConfigurationDeploy::SetDeploy(TComponentOrm::TComposition& AComposition,
                                     const TMembers& AConfiguration, const QString& ACD_COLOR,
                                     bool AParentSelected) {
    DeploySources(AComposition, DeploySourcesOf(AConfiguration), &ACD_COLOR, AParentSelected);
}

void TConfigurationDeploy::DeploySources(TComponentOrm::TComposition& AComposition,
                                         const TDeploySources& ASources, const QString* ACD_COLOR,
                                         bool AParentSelected) {
    TCall call;
    call.Color = ACD_COLOR;
    QStringList codes;
    QSet<QString> seen;
    CollectCodes(ASources, codes, seen);
    ReadItems(call, codes);
    Deploy(call, AComposition, ASources, AParentSelected);
    FLastItemReads = static_cast<int>(call.Items.size());
}

// One row of the items statement, each column read once.
struct TConfigurationDeploy::TItemRow {
    QVariant Code, Color, ScriptDrawing, ScriptStl, Price, ApplyTo, Schema;
};

void TConfigurationDeploy::ReadItems(TCall& ACall, const QStringList& ACodes) {
    if (ACodes.isEmpty()) return;
    // One transaction keeps the statement prepared for every batch.
    TTransaction transaction(FModel.DBController());
    auto items = FModel.DBController().GetQuery(DMConfigurations::DeployItems(BatchSize));
    std::vector<int> columns;
    for (qsizetype start = 0; start < ACodes.size(); start += BatchSize) {
        BindBatch(*items, ACodes.mid(start, BatchSize));
        items->Open();
        if (columns.empty())
            for (const char* name :
                 {"CD_ITEM", "CD_COLOR", "SCRIPT_DRAWING", "SCRIPT_STL", "PRICE", "APPLY_TO", "CD_SCHEMA"})
                columns.push_back(items->FieldIndex(QLatin1String(name)));
        for (; !items->Eof(); items->Next()) {
            const TItemRow row{items->Value(columns[0]), items->Value(columns[1]), items->Value(columns[2]),
                               items->Value(columns[3]), items->Value(columns[4]), items->Value(columns[5]),
                               items->Value(columns[6])};
            TItemLook& look = ACall.Items[row.Code.toString()];
            ReadItem(look, row);
            ReadPrice(look, row);
        }
        items->Close();
    }
    transaction.Commit();
}

// An item with several default prices comes once per price.
void TConfigurationDeploy::ReadItem(TItemLook& ALook, const TItemRow& ARow) {
    if (ALook.Read) return;
    ALook.Read = true;
    ALook.Color = NullableText(ARow.Color);
    ALook.ScriptDrawing = NullableText(ARow.ScriptDrawing);
    ALook.ScriptStl = NullableText(ARow.ScriptStl);
}

// Sales take the first default schema by code that is not for purchases only ("P"),
// costs the first that is not for sales only ("S"); a schema without APPLY_TO counts
// for neither. The rows come in no order.
void TConfigurationDeploy::ReadPrice(TItemLook& ALook, const TItemRow& ARow) {
    if (ARow.ApplyTo.isNull()) return;
    const QString applyTo = ARow.ApplyTo.toString();
    const QString schema = ARow.Schema.toString();
    const TFixed price = ARow.Price.isNull() ? TFixed() : TFixed::Parse(ARow.Price.toString());
    if (applyTo != QStringLiteral("P") && (!ALook.PriceSeen || SchemaBefore(schema, ALook.PriceSchema))) {
        ALook.PriceSeen = true;
        ALook.PriceSchema = schema;
        ALook.Price = price;
    }
    if (applyTo != QStringLiteral("S") && (!ALook.CostSeen || SchemaBefore(schema, ALook.CostSchema))) {
        ALook.CostSeen = true;
        ALook.CostSchema = schema;
        ALook.Cost = price;
    }
}

void TConfigurationDeploy::Deploy(TCall& ACall, TComponentOrm::TComposition& AComposition,
                                  const TDeploySources& ASources, bool AParentSelected) {
    for (const TDeploySource& source : ASources) {
        const bool selected = AParentSelected || source.TagFloat == 1.0;
        TComponentOrm& node = *AComposition.emplace_back(NodeOf(ACall, source, selected));
        Deploy(ACall, node.Composition(), source.Children, selected);
    }
}

// What AssignDataFrom does, with the columns matched by name once per call: the records
// of one call declare the same columns in the same places.
void TConfigurationDeploy::CopyColumns(TCall& ACall, const TCustomOrm& ASource, TComponentOrm& ANode) {
    const TMemDataSet& member = ASource.DataSet();
    TMemDataSet& node = ANode.DataSet();
    if (ACall.Columns.empty())
        for (int i = 0; i < node.FieldCount(); ++i)
            if (const TOrmField* source = member.FindField(node.Field(i).FieldName());
                source && !node.Field(i).ReadOnly() && source->FieldName() == node.Field(i).FieldName())
                ACall.Columns.push_back({i, source->Index(), source->FieldName()});
    for (const TCall::TColumn& column : ACall.Columns) {
        TOrmField& to = node.Field(column.Target);
        // A member with other run-time fields than the first is matched by name.
        if (column.Source < member.FieldCount() &&
            SameName(member.Field(column.Source).FieldName(), column.Name))
            to.Assign(member.Field(column.Source));
        else if (const TOrmField* from = member.FindField(column.Name))
            to.Assign(*from);
    }
}

std::unique_ptr<TComponentOrm> TConfigurationDeploy::NodeOf(TCall& ACall, const TDeploySource& ASource,
                                                            bool ASelected) {
    if (!ACall.EmptyNode) {
        ACall.EmptyNode = std::make_unique<TComponentOrm>(FModel.DisplayFormats());
        const TCustomOrm& empty = *ACall.EmptyNode;
        ACall.NodeColor = empty.Field(ColorField).Index();
        ACall.NodePrice = empty.Field(QStringLiteral("PRICE")).Index();
        ACall.NodeCost = empty.Field(QStringLiteral("COST")).Index();
        ACall.NodeScriptDrawing = empty.Field(QStringLiteral("SCRIPT_DRAWING")).Index();
        ACall.NodeScriptStl = empty.Field(QStringLiteral("SCRIPT_STL")).Index();
    }
    const TCustomOrm& source = *ASource.Record;
    std::unique_ptr<TComponentOrm> node = ACall.EmptyNode->Clone();
    node->Edit();
    CopyColumns(ACall, source, *node);
    node->TagFloat = ASource.TagFloat;
    static const TItemLook unknown;
    const auto found = ACall.Items.constFind(ComponentOf(source));
    const TItemLook& item = found == ACall.Items.constEnd() ? unknown : *found;
    TMemDataSet& fields = node->DataSet();
    TOrmField& color = fields.Field(ACall.NodeColor);
    TOrmField& price = fields.Field(ACall.NodePrice);
    TOrmField& cost = fields.Field(ACall.NodeCost);
    if (TakesItemValue(source, ColorFormula, color)) color.SetAsVariant(item.Color);
    if (ACall.Color && ASelected && FShowSelected) color.SetAsString(*ACall.Color);
    if (TakesItemValue(source, PriceFormula, price)) price.SetAsFixed(item.Price);
    if (TakesItemValue(source, CostFormula, cost)) cost.SetAsFixed(item.Cost);
    fields.Field(ACall.NodeScriptDrawing).SetAsVariant(item.ScriptDrawing);
    fields.Field(ACall.NodeScriptStl).SetAsVariant(item.ScriptStl);
    node->Post();
    return node;
}
