#pragma once

#include "Corvelan.DisplayFormats.h"
#include "ModelItems.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class TPropertyTypeOrm;

// The property values of one item as the item screen edits them: one record per
// property, whose row state tells what saving writes (rsNew an insert, rsModified an
// update, rsDeleted a delete of its ITEM_PROPERTIES row). A removed record stays in the
// list, so that saving deletes its row and adding the type again revives it.
class TItemProperties {
public:
    // What adding a property type did.
    enum class TAddResult { Added, Revived, Exists };
    // What a number typed beyond its minimum or maximum does: it is taken as typed, with
    // the limit's message, and Accept refuses it; or the limit itself is taken, with the
    // same message, so that no deployment, drawing or price ever sees a value past it.
    enum class TLimits { ltTakenAsTyped, ltSetToLimit };
    // The outcome of a typed value: the text for the message line (empty for none) and
    // whether the record took a value; a refused value leaves the record as it was.
    struct TTyped {
        bool Accepted = true;
        QString Message;
    };
    // A property whose value cannot be saved as it stands, and why.
    struct TRefusal {
        int Index = -1;
        QString Message;
    };

    // Every stored property of the item, unchanged.
    void Load(TItemsModel& AModel, const QString& AItem);
    // The model's current item (GetCurrent) with its stored properties, read together.
    std::unique_ptr<TItemOrm> LoadWithCurrent(TItemsModel& AModel);
    void Clear() {
        Rows().clear();
        FRefused.clear();
    }
    // Works on the caller's records (a document line's) instead of its own; the list must
    // outlive that use. Null goes back to its own records.
    void UseRows(TItemsModel::TPropertyList* ARows) {
        FBorrowed = ARows;
        FRefused.clear();
    }
    void SetLimits(TLimits AValue) { FLimits = AValue; }
    TLimits Limits() const { return FLimits; }
    TItemsModel::TPropertyList& Rows() { return FBorrowed ? *FBorrowed : FRows; }
    const TItemsModel::TPropertyList& Rows() const { return FBorrowed ? *FBorrowed : FRows; }
    int Count() const { return static_cast<int>(Rows().size()); }
    TItemPropertyOrm& At(int AIndex) const { return *Rows().at(static_cast<std::size_t>(AIndex)); }
    // The indexes of the records not removed, in list order.
    QList<int> LiveRows() const;
    bool HasLiveRows() const { return !LiveRows().isEmpty(); }
    // The index of the record of that type, or -1.
    int IndexOf(const QString& APropertyType) const;

    // Adds a property of that type for the item, or revives one removed in this edit.
    // AIndex receives the record's index (also for an existing one).
    TAddResult Add(const TPropertyTypeOrm& AType, const QString& AItem, int* AIndex = nullptr);
    void Remove(int AIndex);
    // Adds every property type of the family and its ancestors, by code. Answers the
    // message to show: TextFamilyMustBeAssigned without a family, TextThisPropertyExits
    // when some type was there already, else empty.
    QString Synchronize(TDBController& ADB, const TDisplayFormats& AFormats, const QString& AFamily,
                        const QString& AItem);

    // Values typed into the three editors of a row.
    TTyped TypeChecked(int AIndex, bool AChecked);
    TTyped TypeChoice(int AIndex, const QString& AChoice);
    // A number is typed in the user's locale and kept in the C form ("12.5"), which the
    // configurations read whoever typed it.
    TTyped TypeText(int AIndex, const QString& AText, const QLocale& ALocale = DisplayLocale());
    // The value as its editor shows it: a number in the user's locale, anything else as kept.
    static QString ShownValue(const TItemPropertyOrm& ARecord, const QLocale& ALocale = DisplayLocale());
    // The message of the last value typed into the record when it cannot be saved (a text
    // refused, a number beyond a limit); empty otherwise.
    QString Refusal(int AIndex) const { return FRefused.value(AIndex); }
    // The first live record whose last typed value cannot be saved, with the property's
    // code and the limit in the message; none when every value can.
    std::optional<TRefusal> FirstRefusal() const;

    // True when some record has something to write.
    bool HasChanges() const;
    // Writes every changed record in one transaction (joining the caller's). A
    // non-empty AItem writes the records under that code (a new item's). Removed
    // records that were never stored write nothing.
    void Write(TItemsModel& AModel, const QString& AItem = QString()) const;
    // Inserts every record not removed under AItem (a clone's properties, as its table
    // shows them).
    void Insert(TItemsModel& AModel, const QString& AItem) const;

    // The values of a range cut at "," and trimmed.
    static QStringList RangeValues(const QString& ARange);
    // The value a new property starts with.
    static QString FirstValue(const QString& ADataType, const QString& ARange);
    // The value a new property of the type starts with: the type's default when it has one,
    // else FirstValue.
    static QString InitialValue(const TPropertyTypeOrm& AType);

private:
    void Store(TItemPropertyOrm& ARecord, const QString& AValue);
    void MarkStored();

    TItemsModel::TPropertyList FRows;
    TItemsModel::TPropertyList* FBorrowed = nullptr;
    TLimits FLimits = TLimits::ltTakenAsTyped;
    // By record: the message of a value that cannot be saved.
    QHash<int, QString> FRefused;
};
