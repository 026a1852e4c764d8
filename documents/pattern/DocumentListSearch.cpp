#include "DocumentListSearch.h"

#include "Corvelan.DBController.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Query.h"
#include "ModelFilterDocsSls.h"
#include "SearchTexts.h"

#include <QDateTime>

void SearchDocumentList(TDBCustomModel& AModel, TQuery& AList, const TFilterDocsSls& AFilter,
                        const TSearchTexts& ASearchTexts, const QString& ASearchTable, const QString& AText) {
    AList.Close();
    // The user's search definition is read when the first search by text needs it.
    const bool byText = !AText.trimmed().isEmpty();
    if (byText) {
        if (AModel.StringOfValues().isEmpty()) AModel.SetSearchTableName(ASearchTable);
        ASearchTexts.ApplyTo(AModel);
    }
    // The plain list walks its order's index; a search by text sorts the few rows it finds
    // rather than walking every document in order.
    AModel.SetOrderByOwnCollation(!byText);
    AFilter.ApplySearch(AModel, AList, AText);
    AList.Open();
}

bool LocateInDocumentList(TQuery& AList, const QString& AKeyField, const QString& AValue) {
    // The list reads forward only: it is run again and walked to the row.
    AList.Close();
    AList.Open();
    for (; !AList.Eof(); AList.Next())
        if (AList.AsString(AKeyField).trimmed().compare(AValue.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::unique_ptr<TQuery> ReadListRow(const TDBController& ADB, const QStringList& AList,
                                    const QVariantMap& AParams, const QString& AKeyColumn,
                                    const QString& AKey) {
    QStringList unordered = AList;
    if (!unordered.isEmpty() &&
        unordered.last().trimmed().startsWith(QLatin1String("ORDER BY"), Qt::CaseInsensitive))
        unordered.removeLast();
    // The list as a derived table: its joins, search and filter stay as they are, and the
    // engine takes the key's condition into it and reads the one row by its index.
    QStringList sql{QStringLiteral("SELECT LISTED_ROW.* FROM (")};
    sql << unordered;
    // The key column is the program's own name.
    sql << QStringLiteral(") LISTED_ROW WHERE LISTED_ROW.%1 = :prmLISTED_ROW_KEY").arg(AKeyColumn);
    auto row = ADB.GetQuery(sql);
    row->SetParams(AParams);
    row->SetParam(QStringLiteral("prmLISTED_ROW_KEY"), AKey);
    row->Open();
    if (row->Eof()) return nullptr;
    return row;
}

namespace {

// Texts as the binary UTF8 collation compares them: by code point, the shorter one padded
// with blanks.
int ComparePadded(const QString& ALeft, const QString& ARight) {
    const QList<uint> left = ALeft.toUcs4();
    const QList<uint> right = ARight.toUcs4();
    const qsizetype length = qMax(left.size(), right.size());
    for (qsizetype i = 0; i < length; ++i) {
        const uint a = i < left.size() ? left[i] : uint(' ');
        const uint b = i < right.size() ? right[i] : uint(' ');
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

template <class T> int Ordered(const T& ALeft, const T& ARight) {
    return ALeft < ARight ? -1 : (ARight < ALeft ? 1 : 0);
}

int CompareValues(TFieldKind AKind, const QVariant& ALeft, const QVariant& ARight) {
    const bool leftNull = ALeft.isNull();
    const bool rightNull = ARight.isNull();
    if (leftNull || rightNull) return Ordered(!leftNull, !rightNull);
    switch (AKind) {
    case ftSmallint:
    case ftInteger:
    case ftAutoInc:
    case ftLargeint:
        return Ordered(ALeft.toLongLong(), ARight.toLongLong());
    case ftFloat:
    case ftCurrency:
    case ftFMTBcd: // exact decimals arrive as text
        return Ordered(ALeft.toString().toDouble(), ARight.toString().toDouble());
    case ftDate:
    case ftDateTime:
    case ftTimeStamp:
        return Ordered(ALeft.toDateTime(), ARight.toDateTime());
    case ftTime:
        return Ordered(ALeft.toTime(), ARight.toTime());
    default:
        return ComparePadded(ALeft.toString(), ARight.toString());
    }
}

} // namespace

int CompareInListOrder(const QList<TOrderField>& AOrder, const QList<QVariant>& ALeft,
                       const QList<QVariant>& ARight) {
    for (qsizetype i = 0; i < AOrder.size() && i < ALeft.size() && i < ARight.size(); ++i)
        if (const int order = CompareValues(AOrder[i].Kind, ALeft[i], ARight[i]); order != 0) return order;
    return 0;
}
