#include "DocumentListSearch.h"

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Query.h"
#include "ModelFilterDocsSls.h"
#include "SearchTexts.h"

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
