#include "ModelItemPrices.h"

#include "ConfigEditBracket.h"
#include "Corvelan.Exceptions.h"
#include "ItemCodes.h"
#include "ItemRowStates.h"

#include <algorithm>

namespace {

// The row state after a number was typed over a price that was null or set.
TOrmStatus AfterNumber(TOrmStatus AState, bool AWasNull) {
    switch (AState) {
    case rsUnchanged:
        return AWasNull ? rsNew : rsModified;
    case rsDeleted:
        return rsModified;
    case rsModified:
    case rsNew:
        // A modified or new row always has a price.
        if (AWasNull) throw Exception(QStringLiteral("This is an imposible state"));
        return AState;
    default:
        return AState;
    }
}

// The row state after the price was emptied: a price never stored has nothing to undo.
TOrmStatus AfterEmpty(TOrmStatus AState, bool AWasNull) {
    switch (AState) {
    case rsUnchanged:
        return AWasNull ? rsUnchanged : rsDeleted;
    case rsNew:
        return rsUnchanged;
    case rsModified:
    case rsDeleted:
        return rsDeleted;
    default:
        return AState;
    }
}

const QString CodeField = QStringLiteral("CD_ITEM");

} // namespace

void TItemPrices::LoadEmpty(TItemsModel& AModel) {
    FRows.clear();
    FRefused.clear();
    auto query = AModel.DBController().GetQuery(DMItems::QPriceSchemas);
    for (query->Open(); !query->Eof(); query->Next()) {
        auto price = std::make_unique<TPriceListOrm>(AModel.DisplayFormats());
        price->New();
        price->FCD_SCHEMA->SetAsString(query->AsString(QStringLiteral("CD_SCHEMA")));
        // The code comes when the item is stored.
        price->FCD_ITEM->SetAsString(QString());
        price->Post();
        price->LineState = rsUnchanged;
        FRows.push_back(std::move(price));
    }
}

bool TItemPrices::Type(int AIndex, const QString& AText, const QLocale& ALocale) {
    TPriceListOrm& row = At(AIndex);
    const QString text = AText.trimmed();
    const bool wasNull = row.FPRICE->IsNull();
    row.Edit();
    try {
        if (text.isEmpty())
            row.FPRICE->Clear();
        else
            row.FPRICE->SetEditText(text, ALocale);
    } catch (const EConvertError& refused) {
        row.Cancel();
        FRefused[AIndex] = TRefusal{AIndex, refused.Text(), refused.MaxDecimals()};
        return false;
    } catch (const Exception&) {
        row.Cancel();
        return false;
    }
    FRefused.erase(AIndex);
    TOrmStatus state = row.LineState;
    try {
        state = text.isEmpty() ? AfterEmpty(state, wasNull) : AfterNumber(state, wasNull);
    } catch (const Exception&) {
        row.Cancel();
        throw;
    }
    row.Post();
    row.LineState = state;
    return true;
}

std::optional<TItemPrices::TRefusal> TItemPrices::FirstRefusal() const {
    if (FRefused.empty()) return std::nullopt;
    return FRefused.begin()->second;
}

bool TItemPrices::HasChanges() const {
    return std::any_of(FRows.begin(), FRows.end(),
                       [](const auto& row) { return row->LineState != rsUnchanged; });
}

void TItemPrices::Write(TItemsModel& AModel, const QString& AItem) const {
    WriteRowsByState(AModel, FRows, AItem,
                     TRowWrites<TPriceListOrm>{&TItemsModel::InsertPrice, &TItemsModel::UpdatePrice,
                                               &TItemsModel::DeletePrice},
                     [](const TPriceListOrm&) { return true; });
}

void TItemPrices::Insert(TItemsModel& AModel, const QString& AItem) const {
    InsertRows(AModel, FRows, AItem, &TItemsModel::InsertPrice,
               [](const TPriceListOrm& ARow) { return !ARow.FPRICE->IsNull(); });
}

// The prices as stored: the PRICE_LIST rows of an item

void TItemsModel::LoadPriceItem(const QString& ACode, TPriceList& AList) {
    AList.clear();
    auto query = Statement(DMItems::QPriceItem(DBController().DBType()));
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode, ItemCodeWidth);
    query->Open();
    for (; !query->Eof(); query->Next()) {
        auto price = std::make_unique<TPriceListOrm>(DisplayFormats());
        price->New();
        price->FCD_SCHEMA->SetAsString(query->AsString(QStringLiteral("CD_SCHEMA")));
        price->FCD_ITEM->SetAsString(query->AsString(CodeField));
        if (!query->IsNull(QStringLiteral("PRICE")))
            price->FPRICE->SetAsVariant(query->Value(QStringLiteral("PRICE")));
        price->Post();
        // A stored price as read: a save writes it only over this one.
        if (!price->FPRICE->IsNull()) price->KeepStoredVersion(PriceVersionColumns());
        price->LineState = rsUnchanged;
        AList.push_back(std::move(price));
    }
}

void TItemsModel::InsertPrice(const TPriceListOrm& APrice) {
    auto params = QVariantMap{{QStringLiteral("prmCD_SCHEMA"), APrice.FCD_SCHEMA->AsString()},
                              {QStringLiteral("prmCD_ITEM"), APrice.FCD_ITEM->AsString()},
                              {QStringLiteral("prmPRICE"), APrice.FPRICE->SQLValue()}};
    ExecuteWrite(DMItems::InsertPrice, params);
}

void TItemsModel::UpdatePrice(const TPriceListOrm& APrice) {
    TTransaction transaction(DBController());
    RequireStoredRowUnchanged(QStringLiteral("PRICE_LIST"), APrice, {QStringLiteral("PRICE")},
                              PriceVersionColumns().mid(0, 2));
    ExecuteWrite(DMItems::UpdatePrice, {{QStringLiteral("prmCD_SCHEMA"), APrice.FCD_SCHEMA->AsString()},
                                        {QStringLiteral("prmCD_ITEM"), APrice.FCD_ITEM->AsString()},
                                        {QStringLiteral("prmPRICE"), APrice.FPRICE->SQLValue()}});
    transaction.Commit();
    KeepWrittenOnceCommitted(APrice, APrice);
}

const QStringList& TItemsModel::PriceVersionColumns() {
    static const QStringList columns{QStringLiteral("CD_SCHEMA"), CodeField, QStringLiteral("PRICE")};
    return columns;
}

void TItemsModel::DeletePrice(const TPriceListOrm& APrice) {
    ExecuteWrite(DMItems::DeletePrice, {{QStringLiteral("prmCD_SCHEMA"), APrice.FCD_SCHEMA->AsString()},
                                        {QStringLiteral("prmCD_ITEM"), APrice.FCD_ITEM->AsString()}});
}
