#pragma once

#include "Corvelan.DBCustomModel.h"
#include "ModelPricedDocuments.h"

#include <benchmark/benchmark.h>

#include <QDateTime>

// The sales list searched for the text with three criteria (series A, number since
// 20,000, date since 1 January 2031), reading every row found as the list does.
inline void RunFilteredSalesSearch(benchmark::State& AState, TPricedDocumentsModel& AModel,
                                   const QString& AText) {
    const TDisplayFormats formats;
    auto filter = std::make_unique<TFilterDocsSlsOrm>(formats);
    filter->New();
    filter->FCD_SERIES->SetAsString(QStringLiteral("A"));
    filter->FNM_DOC_SINCE->SetAsInteger(20000);
    filter->FDTE_SINCE->SetAsDateTime(QDateTime(QDate(2031, 1, 1), QTime(12, 0)));
    filter->Post();
    AModel.SetFilter(std::move(filter));
    qint64 rows = 0;
    for (auto _ : AState) {
        AModel.ExecuteSearch(AText);
        rows = 0;
        for (TQuery& list = AModel.List(); !list.Eof(); list.Next())
            ++rows;
    }
    AState.counters["rows"] = static_cast<double>(rows);
}
