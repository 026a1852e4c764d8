#include "Corvelan.Fixed.h"
#include "Corvelan.ProgressMonitor.h"
#include "Corvelan.StoredRow.h"
#include "DMBulkItems.h"
#include "ModelBulkItems.h"
#include "ModelItems.h"

#include <QScopeGuard>

// The writes of the bulk items screen, through the items model.

namespace {

// The item columns a save writes, from the row column of the same name.
constexpr const char* WrittenTexts[] = {"CD_ITEM", "DS_ITEM", "CD_FAMILY", "CD_COLOR", "CD_ITEM_TYPE"};
constexpr const char* WrittenDimensions[] = {"DIM_X", "DIM_Y", "DIM_Z"};

// A dimension as ITEMS keeps it: three decimals, half to even.
QString StoredDimension(qint64 AScaled) {
    return ScaledDecimal::Format(ScaledDecimal::Rescale(AScaled, TBulkItemsModel::DimensionScale,
                                                        TBulkItemsModel::StoredDimensionScale),
                                 TBulkItemsModel::StoredDimensionScale);
}

} // namespace

bool TBulkItemsModel::IsTakenCode(const QString& AOriginalCode) {
    return AOriginalCode == TakenCodeMarker.left(CodeWidth);
}

TBulkSavePlan TBulkItemsModel::SavePlan() const {
    TBulkSavePlan plan;
    for (int row = 0; row < FTable.RowCount(); ++row) {
        if (!FTable.IsFlagSet(row, biWasModified) || IsTakenCode(FTable.Text(row, biOriginalCode)))
            ++plan.Skipped;
        else if (ExistsCD_ITEM(FTable.Text(row, biCdItem).trimmed()))
            ++plan.Updated;
        else
            ++plan.Created;
    }
    return plan;
}

void TBulkItemsModel::Step(TCancellableProgress* AProgress, const QString& ACode) {
    if (!AProgress) return;
    if (AProgress->CancelRequested()) throw EBulkCancelled();
    AProgress->StepUp(ACode);
}

TBulkSavePlan TBulkItemsModel::SaveChanges(TCancellableProgress* AProgress) {
    TBulkSavePlan plan;
    FWrittenVersions.clear();
    const auto forget = qScopeGuard([this] { FWrittenVersions.clear(); });
    TItemsModel items(DBController(), DisplayFormats(), false);
    items.SetOpenListOnInitialize(false);
    items.DoInitialize();
    if (AProgress) AProgress->SetMax(FTable.RowCount());
    // One statement and one record read every stored row in turn.
    auto read = DBController().GetQuery(DMBulkItems::StoredItem());
    TItemOrm stored(DisplayFormats());
    {
        TTransaction transaction(DBController());
        for (int row = 0; row < FTable.RowCount(); ++row) {
            const QString code = FTable.Text(row, biCdItem).trimmed();
            Step(AProgress, code);
            if (!FTable.IsFlagSet(row, biWasModified) || IsTakenCode(FTable.Text(row, biOriginalCode))) {
                ++plan.Skipped;
                continue;
            }
            try {
                if (!SaveRow(items, *read, stored, row, plan)) plan.ChangedMeanwhile << code;
            } catch (const EBulkCancelled&) {
                throw;
            } catch (const EcvModelException& failure) {
                throw EBulkItemNotSaved(code,
                                        failure.Reason().isEmpty() ? failure.Message() : failure.Reason());
            } catch (const std::exception& failure) {
                throw EBulkItemNotSaved(code, QString::fromUtf8(failure.what()));
            }
        }
        transaction.Commit();
    }
    for (auto& [row, version] : FWrittenVersions)
        FTable.SetStoredVersion(row, std::move(version));
    FTable.SetChangedAnything(false);
    return plan;
}

bool TBulkItemsModel::SaveRow(TItemsModel& AItems, TQuery& ARead, TItemOrm& AStored, int ARow,
                              TBulkSavePlan& APlan) {
    const QString code = FTable.Text(ARow, biCdItem).trimmed();
    const TMemTable::TVersion& version = FTable.StoredVersion(ARow);
    const bool listed =
        !version.isEmpty() && version.value(QStringLiteral("CD_ITEM")).toString().trimmed() == code;
    if (listed) {
        if (StoredRowState(DBController(), QStringLiteral("ITEMS"), version, {QStringLiteral("CD_ITEM")},
                           WrittenColumns()) != TStoredRowState::Unchanged)
            return false;
    } else if (ExistsCD_ITEM(code)) {
        return false; // an item this row never read is not written over
    }
    // Only the columns a save writes are read: the others are neither compared nor written.
    ARead.Close();
    ARead.SetKeyParam(QStringLiteral("prmCD_ITEM"), code, CodeWidth);
    const bool stored = ReadRecord(ARead, AStored);
    std::unique_ptr<TItemOrm> item;
    if (stored) {
        item = AStored.Clone();
        item->Edit();
    } else {
        item = std::make_unique<TItemOrm>(DisplayFormats());
        item->New();
        AItems.SetDefaultValues(*item);
    }
    for (const char* name : WrittenTexts) {
        const QString column = QString::fromLatin1(name);
        const int source = FTable.ColumnOf(column);
        if (FTable.IsNull(ARow, source))
            item->Field(column).Clear();
        else
            item->Field(column).SetAsString(FTable.Text(ARow, source).trimmed());
    }
    item->Field(QStringLiteral("CD_ITEM")).SetAsString(code);
    for (const char* name : WrittenDimensions) {
        const QString column = QString::fromLatin1(name);
        const std::optional<qint64> value = FTable.Number(ARow, FTable.ColumnOf(column));
        if (value)
            item->Field(column).SetAsString(StoredDimension(*value));
        else
            item->Field(column).Clear();
    }
    item->Post();
    if (stored) {
        AItems.Update(*item, AStored);
        ++APlan.Updated;
    } else {
        AItems.Insert(*item);
        const QString origin = FTable.Text(ARow, biOriginalCode).trimmed();
        if (!origin.isEmpty()) AItems.CopyConfigurationFrom(origin, code);
        ++APlan.Created;
    }
    // What the item holds now is what a later save of the row compares with.
    FWrittenVersions.emplace_back(ARow,
                                  CurrentVersion(DBController(), QStringLiteral("ITEMS"),
                                                 {{QStringLiteral("CD_ITEM"), code}}, WrittenColumns()));
    return true;
}

QStringList TBulkItemsModel::DeleteListed(TDeleteKind AKind, TCancellableProgress* AProgress) {
    QStringList refusals;
    TItemsModel items(DBController(), DisplayFormats(), false);
    items.SetOpenListOnInitialize(false);
    items.DoInitialize();
    if (AProgress) AProgress->SetMax(FTable.RowCount());
    for (int row = 0; row < FTable.RowCount(); ++row) {
        const QString code = FTable.Text(row, biCdItem).trimmed();
        Step(AProgress, code);
        try {
            std::unique_ptr<TItemOrm> item = items.GetCurrent(code);
            if (AKind == TDeleteKind::Items)
                items.Delete(*item);
            else
                items.DeleteConfiguration(*item);
        } catch (const EcvModelException& failure) {
            refusals << code + QStringLiteral(": ") +
                            (failure.Reason().isEmpty() ? failure.Message() : failure.Reason());
        } catch (const Exception& failure) {
            refusals << code + QStringLiteral(": ") + failure.Message();
        }
    }
    return refusals;
}

void TBulkItemsModel::CopyConfigurationToListed(const QString& AOrigin, TCancellableProgress* AProgress) {
    TItemsModel items(DBController(), DisplayFormats(), false);
    items.SetOpenListOnInitialize(false);
    items.DoInitialize();
    if (AProgress) AProgress->SetMax(FTable.RowCount());
    TTransaction transaction(DBController());
    for (int row = 0; row < FTable.RowCount(); ++row) {
        const QString code = FTable.Text(row, biCdItem).trimmed();
        Step(AProgress, code);
        items.CopyConfigurationFrom(AOrigin, code, TItemsModel::TComponentNumbers::AfterHighest);
    }
    transaction.Commit();
}
