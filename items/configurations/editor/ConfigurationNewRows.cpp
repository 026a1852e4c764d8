#include "ConfigurationNewRows.h"

#include "ConfiguredItem.h"
#include "Corvelan.DBController.h"
#include "ManufacturingTypes.h"
#include "ModelItems.h"

#include <optional>
#include <utility>

namespace {

// The kinds whose rows start as boards laid down, with the item's named dimensions.
bool IsBoardKind(TCSGObject AKind) {
    switch (AKind) {
    case TCSGObject::csgSection:
    case TCSGObject::csgDivision:
    case TCSGObject::csgRawboard:
    case TCSGObject::csgBoardOneSide:
    case TCSGObject::csgBoardTwoSides:
    case TCSGObject::csgEdge:
        return true;
    default:
        return false;
    }
}

// What a new row takes from its component item, by the component's kind.
struct TKindDefaults {
    bool Horizontal = false;
    bool EmptyLayout = false;
    bool DimX = false, DimY = false, DimZ = false;
};

TKindDefaults DefaultsOf(TCSGObject AKind) {
    switch (AKind) {
    case TCSGObject::csgNone:
    case TCSGObject::csgSpecificDrawing:
    case TCSGObject::csgOtherOp:
        return {true, false, true, true, true};
    case TCSGObject::csgProfile:
    case TCSGObject::csgCaged:
        return {true, true, false, false, true};
    case TCSGObject::csgOpenwork:
    case TCSGObject::csgPerforation:
        return {true, true, true, false, true};
    case TCSGObject::csgCountersunk:
    case TCSGObject::csgMark:
    case TCSGObject::csgReduction:
    case TCSGObject::csgChannel:
    case TCSGObject::csgCleavage:
        return {true, true, true, true, true};
    default:
        // The mitre joints A to H, the last kinds, as the marks.
        if (AKind >= TCSGObject::csgMitreJointA) return {true, true, true, true, true};
        return {};
    }
}

} // namespace

TConfigurationNewRows::TConfigurationNewRows(TConfiguredItem& AItem, TDBController& ADBController,
                                             const TDisplayFormats& AFormats)
    : FItem(AItem), FDBController(ADBController), FFormats(AFormats) {}

TConfigurationNewRows::~TConfigurationNewRows() = default;

std::unique_ptr<TConfigMemberOrm> TConfigurationNewRows::For(const TItemOrm& AComponent) {
    TItemOrm* configured = FItem.Item();
    // The member's reads share one transaction, ended before the rows are stored.
    std::optional<TTransaction> reads(std::in_place, FDBController);
    auto member = std::make_unique<TConfigMemberOrm>(FFormats);
    member->Field(QStringLiteral("NM_COMPONENT")).SetRequired(false);
    member->New();
    FItem.Model().SetDefaultValues(*member);
    const TConfigMemberOrm::TSynonyms synonyms = FItem.Synonyms();
    member->SetSynonyms(synonyms);
    // A variable's name in formulas: its synonym when the synonym has a second name.
    const auto nameFor = [&synonyms](const QString& AVariable) {
        const auto entry = synonyms->constFind(AVariable);
        return entry != synonyms->constEnd() && !entry->SynonymTwo.trimmed().isEmpty()
                   ? entry->SynonymName.trimmed().toUpper()
                   : AVariable;
    };
    const auto set = [&member](const char* AField, const QString& AValue) {
        member->Field(QLatin1String(AField)).SetAsString(AValue);
    };
    const QString itemCode = AComponent.Field(QStringLiteral("CD_ITEM")).AsString();
    set("FORMULA_QTY_QUANTITY", nameFor(QStringLiteral("QTY_QUANTITY")) + QStringLiteral(" * 1"));
    set("FORMULA_CD_COMPONENT", u'"' + itemCode + u'"');
    set("DS_COMPONENT", AComponent.Field(QStringLiteral("DS_ITEM")).AsString());
    const TCSGObject kind = FItem.ComponentKind(itemCode);
    if (IsBoardKind(kind)) {
        set("ORIENTATION", QStringLiteral("H"));
        set("LAYOUT", QStringLiteral("D"));
        for (const char* axis : {"DIM_X", "DIM_Y", "DIM_Z"})
            member->Field(QStringLiteral("FORMULA_") + QLatin1String(axis))
                .SetAsString(nameFor(QLatin1String(axis)));
    }
    set("CD_PARENT", FItem.Code());
    member->EvaluateKeepingError(configured);

    // The component item as stored gives the orientation, layout and measures by kind.
    const TKindDefaults defaults = DefaultsOf(kind);
    if (defaults.Horizontal) {
        const std::unique_ptr<TItemOrm> component =
            TItemsModel(FDBController, FFormats, false)
                .GetCurrent(member->Field(QStringLiteral("CD_COMPONENT")).AsString());
        set("ORIENTATION", QStringLiteral("H"));
        if (defaults.EmptyLayout) member->Field(QStringLiteral("LAYOUT")).Clear();
        if (!component->Field(QStringLiteral("CD_ITEM")).IsNull()) {
            const std::pair<bool, const char*> axes[] = {
                {defaults.DimX, "DIM_X"}, {defaults.DimY, "DIM_Y"}, {defaults.DimZ, "DIM_Z"}};
            for (const auto& [wanted, axis] : axes)
                if (wanted)
                    member->Field(QStringLiteral("FORMULA_") + QLatin1String(axis))
                        .SetAsString(component->Field(QLatin1String(axis)).AsString());
        }
        // The values follow the formulas just set.
        member->EvaluateKeepingError(configured);
    }
    const QString station = member->Field(QStringLiteral("CD_MNF_STATION")).AsString();
    FItem.Model().LoadConfiguration(*member, member->Configuration(), station,
                                    member->Field(QStringLiteral("DS_MNF_STATION")).AsString(), station);
    member->Post();
    reads->Commit();
    reads.reset();
    return member;
}

std::unique_ptr<TConfigMemberOrm> TConfigurationNewRows::CloneOf(const TConfigMemberOrm& ARow) const {
    std::unique_ptr<TConfigMemberOrm> copy = ARow.Clone();
    copy->Field(QStringLiteral("NM_COMPONENT")).SetRequired(false);
    copy->Edit();
    copy->Field(QStringLiteral("NM_COMPONENT")).SetAsInteger(-1);
    copy->Field(QStringLiteral("CD_PARENT")).SetAsString(ARow.Field(QStringLiteral("CD_PARENT")).AsString());
    copy->EvaluateKeepingError(FItem.Item());
    if (copy->DataSet().CanModify()) copy->Post();
    copy->TagFloat = 0;
    return copy;
}

std::unique_ptr<TConfigMemberOrm> TConfigurationNewRows::Paste() const {
    std::unique_ptr<TConfigMemberOrm> member = FKept->Clone();
    member->Edit();
    member->Field(QStringLiteral("CD_PARENT")).SetAsString(FItem.Code());
    member->Field(QStringLiteral("NM_COMPONENT")).SetAsInteger(-1);
    member->EvaluateKeepingError(FItem.Item());
    if (member->DataSet().CanModify()) member->Post();
    return member;
}
