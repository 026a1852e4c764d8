#pragma once

#include "Corvelan.DisplayFormats.h"
#include "ModelItems.h"

#include <QLocale>
#include <QString>

#include <map>
#include <optional>

// The prices of one item in every price schema as the item screen edits them: one
// record per schema, whose row state tells what saving writes (rsNew an insert,
// rsModified an update, rsDeleted a delete of its PRICE_LIST row).
class TItemPrices {
public:
    // A price typed as no number the locale writes, or with more decimals than a price
    // holds: the row, the text and, for too many decimals, how many a price holds.
    struct TRefusal {
        int Row = -1;
        QString Text;
        int MaxDecimals = -1;
    };

    // One record per schema by code: the item's price there, or null; all unchanged.
    void Load(TItemsModel& AModel, const QString& AItem) {
        FRefused.clear();
        AModel.LoadPriceItem(AItem, FRows);
    }
    // One row per schema without price, for an item not stored yet.
    void LoadEmpty(TItemsModel& AModel);
    TItemsModel::TPriceList& Rows() { return FRows; }
    int Count() const { return static_cast<int>(FRows.size()); }
    TPriceListOrm& At(int AIndex) const { return *FRows.at(static_cast<std::size_t>(AIndex)); }

    // Takes the text typed into the price of a row: a number in the locale's format sets
    // the price, a blank text clears it, and the row state follows. A text that is
    // neither changes nothing and answers false; it stays refused until the row's price
    // is typed again in a form that reads.
    bool Type(int AIndex, const QString& AText, const QLocale& ALocale = DisplayLocale());
    // The first row whose last typed text was refused, if any: nothing is written then.
    std::optional<TRefusal> FirstRefusal() const;

    // True when some row has something to write.
    bool HasChanges() const;
    // Writes every changed row in one transaction (joining the caller's). The states stay:
    // the rows are loaded again once the caller has committed. A non-empty AItem writes
    // the rows under that code (a new item's).
    void Write(TItemsModel& AModel, const QString& AItem = QString()) const;
    // Inserts every row with a price under AItem (a clone's prices, as its table shows them).
    void Insert(TItemsModel& AModel, const QString& AItem) const;

private:
    TItemsModel::TPriceList FRows;
    std::map<int, TRefusal> FRefused;
};
