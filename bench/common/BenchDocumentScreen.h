#pragma once

#include "ControllerCustomDocuments.h"
#include "ViewCustomDocuments.h"
#include "ViewFilterDocsSls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <benchmark/benchmark.h>

// The list of a document screen searched again (the refresh button) for the text, read to
// its end when asked.
inline void RefreshTheDocumentList(benchmark::State& AState, TCustomDocumentsController& AScreen,
                                   const QString& AText, bool AToTheEnd) {
    AScreen.DocumentView()->EditSearch->setText(AText);
    for (auto _ : AState) {
        AScreen.DocumentView()->ImageRefresh->click();
        if (AToTheEnd) AScreen.ListRows()->FetchAll();
    }
}

// One cursor move each iteration, on to the next document and back in turn, in the plain
// list (whatever the layout saved before).
inline void MoveTheDocumentCursor(benchmark::State& AState, TCustomDocumentsController& AScreen) {
    AScreen.DocumentView()->EditSearch->clear();
    AScreen.DocumentView()->ImageRefresh->click();
    bool forward = true;
    for (auto _ : AState) {
        (forward ? AScreen.DocumentView()->BtnNext : AScreen.DocumentView()->BtnPrior)->click();
        forward = !forward;
    }
}

// The filter panel's criteria of a sales document list: the customer, in course, from
// number 50,000.
inline void SetThreeDocumentCriteria(TCustomDocumentsController& AScreen, const QString& ACustomer) {
    AScreen.FilterPanel()->ChangeCriteria([&ACustomer](TFilterDocsOrm& ACriteria) {
        static_cast<TFilterDocsSlsOrm&>(ACriteria).FCD_CUSTOMER->SetAsString(ACustomer);
        ACriteria.FCD_DOC_STATE->SetAsString(QStringLiteral("IN_COURSE"));
        ACriteria.FNM_DOC_SINCE->SetAsInteger(50000);
    });
}

// The filter panel applied each iteration (as on closing it): the filter to the model and
// the list searched, read to its end when asked.
inline void ApplyTheDocumentFilter(benchmark::State& AState, TCustomDocumentsController& AScreen,
                                   bool AToTheEnd) {
    for (auto _ : AState) {
        AScreen.FilterPanel()->Apply();
        if (AToTheEnd) AScreen.ListRows()->FetchAll();
    }
    AState.counters["rows shown"] = AScreen.ListRows()->rowCount();
}
