#include "ConfigurationDeploy.h"

#include "DMConfigurations.h"

namespace {

constexpr int CodeWidth = 18;
const QString ColorField = QStringLiteral("CD_COLOR");

bool IsBlankFormula(const TConfigMemberOrm& AMember, const QString& AName) {
    return AMember.Field(QStringLiteral("FORMULA_") + AName).AsString().trimmed().isEmpty();
}

QVariant NullableText(const TQuery& AQuery, const QString& AName) {
    return AQuery.IsNull(AName) ? QVariant() : QVariant(AQuery.AsString(AName));
}

TFixed Amount(const TQuery& AQuery, const QString& AName) {
    return AQuery.IsNull(AName) ? TFixed() : TFixed::Parse(AQuery.AsString(AName));
}

} // namespace

struct TConfigurationDeploy::TItemLook {
    QVariant Color;
    TFixed Price;
    TFixed Cost;
    QVariant ScriptDrawing;
    QVariant ScriptStl;
};

// What one call reads: its statement, prepared once, and each item's values.
struct TConfigurationDeploy::TCall {
    std::unique_ptr<TQuery> Query;
    QHash<QString, TItemLook> Items;
    const QString* Color = nullptr;
};

TConfigurationDeploy::TConfigurationDeploy(const TConfigurationsModel& AModel) : FModel(AModel) {}

TConfigurationDeploy::~TConfigurationDeploy() = default;

void TConfigurationDeploy::SetDeploy(TComponentOrm::TComposition& AComposition,
                                     const TMembers& AConfiguration) {
    TCall call;
    Deploy(call, AComposition, AConfiguration, false);
    FLastItemReads = static_cast<int>(call.Items.size());
}

void TConfigurationDeploy::SetDeploy(TComponentOrm::TComposition& AComposition,
                                     const TMembers& AConfiguration, const QString& ACD_COLOR,
                                     bool AParentSelected) {
    TCall call;
    call.Color = &ACD_COLOR;
    Deploy(call, AComposition, AConfiguration, AParentSelected);
    FLastItemReads = static_cast<int>(call.Items.size());
}

void TConfigurationDeploy::Deploy(TCall& ACall, TComponentOrm::TComposition& AComposition,
                                  const TMembers& AConfiguration, bool AParentSelected) {
    for (const auto& member : AConfiguration) {
        const bool selected = AParentSelected || member->TagFloat == 1.0;
        TComponentOrm& node = *AComposition.emplace_back(NodeOf(ACall, *member, selected));
        Deploy(ACall, node.Composition(), member->Configuration(), selected);
    }
}

std::unique_ptr<TComponentOrm> TConfigurationDeploy::NodeOf(TCall& ACall, const TConfigMemberOrm& AMember,
                                                            bool ASelected) {
    auto node = std::make_unique<TComponentOrm>(FModel.DisplayFormats());
    node->Edit();
    node->AssignDataFrom(AMember);
    node->TagFloat = AMember.TagFloat;
    const TItemLook& item = Look(ACall, AMember.Field(QStringLiteral("CD_COMPONENT")).AsString());
    if (IsBlankFormula(AMember, ColorField)) node->Field(ColorField).SetAsVariant(item.Color);
    if (ACall.Color && ASelected && FShowSelected) node->Field(ColorField).SetAsString(*ACall.Color);
    if (IsBlankFormula(AMember, QStringLiteral("PRICE")))
        node->Field(QStringLiteral("PRICE")).SetAsFixed(item.Price);
    if (IsBlankFormula(AMember, QStringLiteral("COST")))
        node->Field(QStringLiteral("COST")).SetAsFixed(item.Cost);
    node->Field(QStringLiteral("SCRIPT_DRAWING")).SetAsVariant(item.ScriptDrawing);
    node->Field(QStringLiteral("SCRIPT_STL")).SetAsVariant(item.ScriptStl);
    node->Post();
    return node;
}

const TConfigurationDeploy::TItemLook& TConfigurationDeploy::Look(TCall& ACall, const QString& AItemCode) {
    const auto found = ACall.Items.constFind(AItemCode);
    if (found != ACall.Items.constEnd()) return *found;
    if (!ACall.Query) ACall.Query = FModel.DBController().GetQuery(DMConfigurations::DeployFacts());
    TQuery& query = *ACall.Query;
    query.Close();
    query.SetKeyParam(QStringLiteral("prmCD_ITEM"), AItemCode, CodeWidth);
    query.Open();
    TItemLook look;
    if (!query.Eof()) {
        look.Color = NullableText(query, ColorField);
        look.Price = Amount(query, QStringLiteral("DEFAULT_PRICE"));
        look.Cost = Amount(query, QStringLiteral("DEFAULT_COST"));
        if (query.AsInteger(QStringLiteral("OWN_SHAPE")) == 1) {
            look.ScriptDrawing = NullableText(query, QStringLiteral("SCRIPT_DRAWING"));
            look.ScriptStl = NullableText(query, QStringLiteral("SCRIPT_STL"));
        }
    }
    query.Close();
    return *ACall.Items.insert(AItemCode, look);
}
