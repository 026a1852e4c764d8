#include "Corvelan.CheckedWrites.h"
#include "Corvelan.Fixed.h"
#include "Corvelan.ProgressMonitor.h"
#include "Corvelan.StoredRow.h"
#include "DB_SchemaTables.h"
#include "DB_TableKeys.h"
#include "DMBulkItems.h"
#include "ModelBulkItems.h"
#include "ModelItems.h"

#include <algorithm>

// The writes of the bulk items screen: the listed items by the group, the new ones through
// the items model.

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

const TCheckedWrite& TBulkItemsModel::CheckedWrite() {
    static const TCheckedWrite write = [] {
        TCheckedWrite checked = CheckedWriteOf(EnterpriseTable(QStringLiteral("ITEMS")));
        for (const QString& column : WrittenColumns())
            if (!checked.Key.contains(column)) checked.Written << column;
        checked.Compared = checked.Written;
        return checked;
    }();
    return write;
}

TMemTable::TVersion TBulkItemsModel::WrittenValues(int ARow) const {
    TMemTable::TVersion values;
    // An emptied text is stored as null: a blank code would break the references.
    for (const char* name : WrittenTexts) {
        const QString column = QString::fromLatin1(name);
        const int source = FTable.ColumnOf(column);
        const QString text = FTable.IsNull(ARow, source) ? QString() : FTable.Text(ARow, source).trimmed();
        values.insert(column, text.isEmpty() ? QVariant() : QVariant(text));
    }
    for (const char* name : WrittenDimensions) {
        const QString column = QString::fromLatin1(name);
        const std::optional<qint64> value = FTable.Number(ARow, FTable.ColumnOf(column));
        values.insert(column, value ? QVariant(StoredDimension(*value)) : QVariant());
    }
    return values;
}

TBulkSavePlan TBulkItemsModel::SaveChanges(TCancellableProgress* AProgress) {
    TBulkSavePlan plan;
    if (AProgress) AProgress->SetMax(FTable.RowCount());
    // The listed items by the group, each over the row as the list read it; the new ones after
    // them one by one through the items model. Every row is stepped in list order, the new
    // ones last.
    QList<int> passed; // skipped and listed rows
    QList<bool> isListed;
    QList<int> listed;
    QList<TCheckedRow> checked;
    QList<int> created;
    for (int row = 0; row < FTable.RowCount(); ++row) {
        if (!FTable.IsFlagSet(row, biWasModified) || IsTakenCode(FTable.Text(row, biOriginalCode))) {
            ++plan.Skipped;
            passed << row;
            isListed << false;
            continue;
        }
        const QString code = FTable.Text(row, biCdItem).trimmed();
        const TMemTable::TVersion& version = FTable.StoredVersion(row);
        if (version.isEmpty() || version.value(QStringLiteral("CD_ITEM")).toString().trimmed() != code) {
            created << row;
            continue;
        }
        passed << row;
        isListed << true;
        listed << row;
        checked << TCheckedRow{version, WrittenValues(row)};
    }
    // Steps the passed rows up to the listed one at AListed (not included); false once the
    // user asked for a stop.
    qsizetype stepped = 0;
    qsizetype listedStepped = 0;
    const auto stepTo = [&](qsizetype AListed) {
        for (; stepped < passed.size(); ++stepped) {
            if (isListed.at(stepped) && listedStepped == AListed) break;
            if (AProgress) {
                if (AProgress->CancelRequested()) return false;
                AProgress->StepUp(FTable.Text(passed.at(stepped), biCdItem).trimmed());
            }
            if (isListed.at(stepped)) ++listedStepped;
        }
        return true;
    };
    std::vector<std::pair<int, QString>> changed;
    std::vector<std::pair<int, TMemTable::TVersion>> written;
    TTransaction transaction(DBController());
    bool stopped = false;
    const QList<TCheckedRowResult> results = WriteCheckedRows(
        DBController(), CheckedWrite(), checked, [&](qsizetype ADone) { return !(stopped = !stepTo(ADone)); },
        [&](qsizetype ARow, const std::exception& AFailure) {
            throw EBulkItemNotSaved(FTable.Text(listed.at(ARow), biCdItem).trimmed(),
                                    QString::fromUtf8(AFailure.what()));
        });
    if (stopped || !stepTo(listed.size())) throw EBulkCancelled();
    for (qsizetype i = 0; i < listed.size(); ++i) {
        if (results.at(i).State == TStoredRowState::Unchanged) {
            written.emplace_back(listed.at(i), results.at(i).Version);
            ++plan.Updated;
        } else {
            changed.emplace_back(listed.at(i), FTable.Text(listed.at(i), biCdItem).trimmed());
        }
    }
    // The new items: the items model only for them.
    std::unique_ptr<TItemsModel> items;
    QList<TMemTable::TVersion> keys;
    QList<int> inserted;
    for (const int row : created) {
        const QString code = FTable.Text(row, biCdItem).trimmed();
        Step(AProgress, code);
        if (ExistsCD_ITEM(code)) {
            changed.emplace_back(row, code); // an item this row never read is not written over
            continue;
        }
        if (!items) {
            items = std::make_unique<TItemsModel>(DBController(), DisplayFormats(), false);
            items->SetOpenListOnInitialize(false);
            items->DoInitialize();
        }
        try {
            InsertItem(*items, row);
        } catch (const EBulkCancelled&) {
            throw;
        } catch (const EcvModelException& failure) {
            throw EBulkItemNotSaved(code, failure.Reason().isEmpty() ? failure.Message() : failure.Reason());
        } catch (const std::exception& failure) {
            throw EBulkItemNotSaved(code, QString::fromUtf8(failure.what()));
        }
        ++plan.Created;
        keys << TMemTable::TVersion{{QStringLiteral("CD_ITEM"), code}};
        inserted << row;
    }
    // What each new item holds: the version a later save compares with.
    const QList<TMemTable::TVersion> now =
        CurrentVersions(DBController(), QStringLiteral("ITEMS"), keys, WrittenColumns());
    for (qsizetype i = 0; i < inserted.size(); ++i)
        written.emplace_back(inserted.at(i), now.at(i));
    transaction.Commit();
    std::sort(changed.begin(), changed.end());
    for (const auto& [row, code] : changed)
        plan.ChangedMeanwhile << code;
    for (auto& [row, version] : written)
        FTable.SetStoredVersion(row, std::move(version));
    FTable.SetChangedAnything(false);
    return plan;
}

void TBulkItemsModel::InsertItem(TItemsModel& AItems, int ARow) {
    const QString code = FTable.Text(ARow, biCdItem).trimmed();
    auto item = std::make_unique<TItemOrm>(DisplayFormats());
    item->New();
    AItems.SetDefaultValues(*item);
    const TMemTable::TVersion values = WrittenValues(ARow);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().isNull())
            item->Field(it.key()).Clear();
        else
            item->Field(it.key()).SetAsString(it.value().toString());
    }
    item->Field(QStringLiteral("CD_ITEM")).SetAsString(code);
    item->Post();
    AItems.Insert(*item);
    const QString origin = FTable.Text(ARow, biOriginalCode).trimmed();
    if (!origin.isEmpty()) AItems.CopyConfigurationFrom(origin, code);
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
