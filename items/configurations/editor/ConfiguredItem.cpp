#include "ConfiguredItem.h"

#include "ConfigurationFingerprint.h"
#include "Corvelan.Exceptions.h"
#include "ModelItemTypes.h"
#include "ModelItems.h"
#include "ModelSynonyms.h"
#include "ORMItemType.h"

#include <algorithm>

namespace {

// Whether a member below names the item as its component.
bool Contains(const TConfigMemberOrm::TMembers& AMembers, const QString& AItemCode) {
    return std::any_of(AMembers.begin(), AMembers.end(), [&AItemCode](const auto& AMember) {
        return AMember->Field(QStringLiteral("CD_COMPONENT")).AsString() == AItemCode ||
               Contains(AMember->Configuration(), AItemCode);
    });
}

QString Text(const TCustomOrm& ARecord, const char* AField) {
    return ARecord.Field(QLatin1String(AField)).AsString();
}

} // namespace

TConfiguredItem::TConfiguredItem(TDBController& ADBController, const TDisplayFormats& AFormats)
    : FDBController(ADBController), FFormats(AFormats),
      FModel(std::make_unique<TConfigurationsModel>(ADBController, AFormats, true)),
      FItemTypes(std::make_unique<TItemTypesModel>(ADBController, AFormats, false)) {}

TConfiguredItem::~TConfiguredItem() = default;

QString TConfiguredItem::Code() const {
    return FItem ? Text(*FItem, "CD_ITEM") : QString();
}

void TConfiguredItem::Adopt(std::unique_ptr<TItemOrm> AItem) {
    FItem = std::move(AItem);
    RememberStoredRows();
}

std::optional<QString> TConfiguredItem::ExpandAndEvaluate() {
    if (FItem->Configuration().empty()) {
        const QString station = Text(*FItem, "CD_MNF_STATION");
        FModel->LoadConfiguration(*FItem, FItem->Configuration(), station, Text(*FItem, "DS_MNF_STATION"),
                                  station);
    }
    // The item's calculated price and cost follow its rows as shown, not as last typed.
    try {
        Evaluate(*FItem);
    } catch (const Exception& failure) {
        return failure.Message();
    }
    return std::nullopt;
}

void TConfiguredItem::Release() {
    if (FItem) FItem->SetBindDataSet(nullptr);
    FItem.reset();
}

void TConfiguredItem::Evaluate(TItemOrm& AItem) {
    AItem.SetSynonyms(Synonyms());
    AItem.Evaluate();
    AItem.SendUpdates();
    if (&AItem == FItem.get() && FOnEvaluated) FOnEvaluated();
}

TConfigMemberOrm::TSynonyms TConfiguredItem::Synonyms() const {
    return std::make_shared<const TSynonymDictionary>(
        TSynonymsModel(FDBController, FFormats, false).GetSynonyms());
}

QString TConfiguredItem::Load(TItemOrm& AItem) {
    const QString station = Text(AItem, "CD_MNF_STATION");
    const QString result = FModel->LoadConfiguration(AItem, AItem.Configuration(), station,
                                                     Text(AItem, "DS_MNF_STATION"), station);
    Evaluate(AItem);
    return result;
}

std::unique_ptr<TItemOrm> TConfiguredItem::Read(const QString& ACode) const {
    auto item = TItemsModel(FDBController, FFormats, false).GetCurrent(ACode);
    if (item->Field(QStringLiteral("CD_ITEM")).IsNull()) return nullptr;
    return item;
}

TCSGObject TConfiguredItem::ComponentKind(const QString& AItemCode) const {
    const auto type = FItemTypes->GetForCD_ITEM(AItemCode);
    return type ? TManufacturingTools::GetCSGObject(Text(*type, "CSG_OBJECT")) : TCSGObject::csgNone;
}

bool TConfiguredItem::Composes(const TConfigMemberOrm& AMember) const {
    const QString item = Code();
    return Text(AMember, "CD_COMPONENT") == item || Contains(AMember.Configuration(), item);
}

TConfiguredItem::TStoreResult TConfiguredItem::Store() {
    QByteArray found;
    if (!FModel->StoreConfiguration(Code(), FItem->Configuration(), FStoredRows, found)) {
        FFoundRows = found;
        return TStoreResult::ChangedMeanwhile;
    }
    FStoredRows = found;
    return TStoreResult::Stored;
}

void TConfiguredItem::RememberStoredRows() {
    FStoredRows = FItem ? StoredConfigurationFingerprint(FDBController, Code()) : QByteArray();
}

std::unique_ptr<TItemOrm> TConfiguredItem::CopyToReload() {
    std::unique_ptr<TItemOrm> item = FItem->Clone();
    item->Configuration().clear();
    ++FReloads;
    return item;
}

// The formula is tried on a copy of the item first: a formula that does not evaluate
// is reported with the parser's message and stored nowhere.
std::optional<QString> TConfiguredItem::StoreFormula(const QString& AField, const QString& AFormula) {
    auto trial = FItem->Clone();
    try {
        trial->Edit();
        trial->Field(AField).SetAsString(AFormula);
        trial->Post();
        Evaluate(*trial);
    } catch (const Exception& e) {
        return e.Message();
    }
    try {
        if (AField == QLatin1String("FORMULA_CALC_PRICE"))
            FModel->UpdateFormulaItemPRICE(*trial);
        else
            FModel->UpdateFormulaItemCOST(*trial);
    } catch (const EcvRecordChangedByAnotherUser& changed) {
        // The item keeps the formula it had; the other user's is the one stored.
        return changed.Message();
    }
    return std::nullopt;
}

void TConfiguredItem::TakeFormula(const QString& AField, const QString& AFormula) {
    FItem->Edit();
    FItem->Field(AField).SetAsString(AFormula);
    FItem->Post();
    FItem->KeepWrittenValues(*FItem, {AField});
    Evaluate(*FItem);
}

void TConfiguredItem::ApplyCalculated(bool APrice) {
    const TOrmField& calculated = APrice ? FItem->CALC_PRICE() : FItem->CALC_COST();
    const TFixed amount = calculated.AsFixed();
    if (APrice)
        FModel->ApplyPriceToItem(Code(), amount);
    else
        FModel->ApplyCostToItem(Code(), amount);
    FItem->Edit();
    FItem->Field(APrice ? QStringLiteral("PRICE") : QStringLiteral("COST")).SetAsFixed(amount);
    FItem->Post();
    FItem->SendUpdates();
}

TBillOfMaterials TConfiguredItem::BillOfMaterials() const {
    if (!FItem) return {};
    const TMembers& members = FItem->Configuration();
    std::optional<TFixed> productPrice;
    if (!Text(*FItem, "FORMULA_CALC_PRICE").trimmed().isEmpty()) productPrice = FItem->CALC_PRICE().AsFixed();
    return ::BillOfMaterials(members, FModel->BOMFacts(ComponentCodes(members)), productPrice);
}
