#include "Corvelan.ModuleView.h"

#include "Corvelan.FormControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

TFormModuleView::TFormModuleView(QWidget* AOwner) : TFormCustomView(AOwner) {
    Pages = NamedChild<QStackedWidget>(Body(), QStringLiteral("Pages"));
    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(Pages);
    BuildSearchPage();
    BuildEditPage();
    SetPages(Pages, SearchPage, EditPage);
    BindKey(TFormKey::fkDelete, BtnDelete);
    BindKey(TFormKey::fkModify, BtnModify);
    BindKey(TFormKey::fkNew, BtnNew);
    BindKey(TFormKey::fkReport, BtnReport);
    BindKey(TFormKey::fkAccept, BtnAccept);
    BindKey(TFormKey::fkCancel, BtnCancel);
    BindKey(TFormKey::fkConfirm, BtnConfirm);
    resize(720, 480);
}

void TFormModuleView::BuildSearchPage() {
    SearchPage = NamedChild<QWidget>(Pages, QStringLiteral("SearchPage"));
    EditSearch = NamedChild<QLineEdit>(SearchPage, QStringLiteral("EditSearch"));
    GridMain = NamedChild<QTableView>(SearchPage, QStringLiteral("GridMain"));
    GridMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridMain->setSelectionMode(QAbstractItemView::SingleSelection);
    GridMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move through the rows; Tab goes on to the next control.
    GridMain->setTabKeyNavigation(false);
    GridMain->horizontalHeader()->setStretchLastSection(true);
    BtnConfirm = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnConfirm"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnConfirm);
    auto* layout = new QVBoxLayout(SearchPage);
    layout->addWidget(EditSearch);
    layout->addWidget(GridMain, 1);
    layout->addLayout(buttons);
    Pages->addWidget(SearchPage);
}

void TFormModuleView::BuildEditPage() {
    EditPage = NamedChild<QWidget>(Pages, QStringLiteral("EditPage"));
    EditFields = NamedChild<QWidget>(EditPage, QStringLiteral("EditFields"));
    BtnNew = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnNew"));
    BtnModify = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnModify"));
    BtnDelete = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnDelete"));
    BtnReport = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnReport"));
    BtnAccept = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnAccept"));
    BtnCancel = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnCancel"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BtnNew, BtnModify, BtnDelete, BtnReport})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(BtnAccept);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(EditPage);
    layout->addWidget(EditFields, 1);
    layout->addLayout(buttons);
    Pages->addWidget(EditPage);
}

bool TFormModuleView::IsSearchPageShown() const {
    return Pages->currentWidget() == SearchPage;
}

void TFormModuleView::ShowSearchPage() {
    SwitchPage(SearchPage);
}

void TFormModuleView::ShowEditPage() {
    SwitchPage(EditPage);
}

void TFormModuleView::SwitchPage(QWidget* APage) {
    if (Pages->currentWidget() == APage) return;
    const bool animate = isVisible();
    if (animate) {
        // The flip runs an event loop, in which the user may close the form.
        QPointer<TFormModuleView> alive(this);
        SwitchTo3D(Pages);
        if (!alive) return;
    }
    const auto endSwitch = qScopeGuard([this, animate] {
        if (animate) SwitchTo2D();
    });
    Pages->setCurrentWidget(APage);
}
