#include "Corvelan.ModuleView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

TFormModuleView::TFormModuleView(QWidget* AOwner) : TFormCustomView(AOwner) {
    Pages = new QStackedWidget(Body());
    Pages->setObjectName(QStringLiteral("Pages"));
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

QPushButton* TFormModuleView::NewButton(const QString& AName, QWidget* AParent) {
    auto* button = new QPushButton(AParent);
    button->setObjectName(AName);
    return button;
}

void TFormModuleView::BuildSearchPage() {
    SearchPage = new QWidget(Pages);
    SearchPage->setObjectName(QStringLiteral("SearchPage"));
    EditSearch = new QLineEdit(SearchPage);
    EditSearch->setObjectName(QStringLiteral("EditSearch"));
    GridMain = new QTableView(SearchPage);
    GridMain->setObjectName(QStringLiteral("GridMain"));
    GridMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridMain->setSelectionMode(QAbstractItemView::SingleSelection);
    GridMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMain->horizontalHeader()->setStretchLastSection(true);
    BtnConfirm = NewButton(QStringLiteral("BtnConfirm"), SearchPage);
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
    EditPage = new QWidget(Pages);
    EditPage->setObjectName(QStringLiteral("EditPage"));
    EditFields = new QWidget(EditPage);
    EditFields->setObjectName(QStringLiteral("EditFields"));
    BtnNew = NewButton(QStringLiteral("BtnNew"), EditPage);
    BtnModify = NewButton(QStringLiteral("BtnModify"), EditPage);
    BtnDelete = NewButton(QStringLiteral("BtnDelete"), EditPage);
    BtnReport = NewButton(QStringLiteral("BtnReport"), EditPage);
    BtnAccept = NewButton(QStringLiteral("BtnAccept"), EditPage);
    BtnCancel = NewButton(QStringLiteral("BtnCancel"), EditPage);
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
