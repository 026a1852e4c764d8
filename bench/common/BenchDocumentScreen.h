#pragma once

#include "ControllerCustomDocuments.h"
#include "Corvelan.DBController.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "ViewCustomDocuments.h"
#include "ViewFilterDocsSls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <stdexcept>

// Commits wait for the disk, as on a workshop's database (a database filled without waiting
// is switched once it is filled); refuses to measure on one the engine says does not.
inline void WriteThroughToTheDisk(TDBController& ADB) {
    ADB.SetForcedWrites(true);
    if (!ADB.ForcedWrites()) throw std::runtime_error("the database's forced writes stayed off");
}

// The write mode of the database, as the engine tells it, for a benchmark's label.
inline std::string ForcedWritesLabel(const TDBController& ADB) {
    return ADB.ForcedWrites() ? "forced writes on" : "forced writes OFF";
}

// A key pressed as the user presses it: to the widget with the focus when it is in the
// widget's window, else to the widget.
inline void PressKey(QWidget& AWidget, Qt::Key AKey) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus && focus->window() == AWidget.window() ? focus : &AWidget;
    QKeyEvent press(QEvent::KeyPress, AKey, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, AKey, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// F9 on the edited document, and what follows until the saved document stands shown: the
// screen in view mode on it, the window painted, and the list's current row its row; or, as
// the screen shows one that the list's search leaves out, the grid on no row and the note
// that it is outside the search. The reason when it went otherwise, else empty.
inline QString AcceptAndShowTheSavedDocument(TCustomDocumentsController& AScreen) {
    TDocumentView* view = AScreen.DocumentView();
    const QString id = AScreen.EditDocument()->Field(AScreen.Kind().IdColumn()).AsString();
    PressKey(*view, Qt::Key_F9);
    QCoreApplication::processEvents();
    view->repaint();
    if (view->Mode() != TMode::fmView) {
        const QString why = QStringLiteral("the document was not stored: ") + view->StatusText();
        view->BtnCancel->click();
        return why;
    }
    if (AScreen.ShownId() != id) return QStringLiteral("the saved document is not the one shown");
    const int row = view->GridMain->currentIndex().row();
    if (AScreen.ListRows()->IdAt(row) == id) return {};
    const QString outside = TIntlCommon(AScreen.Setup().Language()).TextNoteNewItemOutOfSearch;
    if (row < 0 && view->StatusText() == outside) return {};
    return QStringLiteral("the saved document is neither the list's row nor shown as outside its search");
}

// The list without a search text (whatever the layout saved before kept), shown.
inline void ShowThePlainList(TCustomDocumentsController& AScreen) {
    AScreen.DocumentView()->EditSearch->clear();
    AScreen.DocumentView()->ImageRefresh->click();
}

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
    ShowThePlainList(AScreen);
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
