#include "ControllerListNewItems.h"

#include "Corvelan.FormControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TListNewItemsView::TListNewItemsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setWindowTitle(QStringLiteral("Target Document"));
    LayoutRoot = NamedChild<QWidget>(Body(), QStringLiteral("LayoutRoot"));
    auto* information = NamedChild<QLabel>(LayoutRoot, QStringLiteral("ImageInformation"));
    information->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* note = NamedChild<QLabel>(LayoutRoot, QStringLiteral("TextNote"));
    note->setText(QStringLiteral("Se crearán estos artículos"));
    note->setStyleSheet(QStringLiteral("color: grey;"));
    ImageHelp = NewHelpIcon(LayoutRoot);
    TreeViewShow = NamedChild<QTreeWidget>(LayoutRoot, QStringLiteral("TreeViewShow"));
    TreeViewShow->setHeaderHidden(true);
    BtnAccept = NamedChild<QPushButton>(LayoutRoot, QStringLiteral("BtnAccept"));
    BtnAccept->setText(QStringLiteral("Aceptar"));
    BtnCancel = NamedChild<QPushButton>(LayoutRoot, QStringLiteral("BtnCancel"));
    BtnCancel->setText(QStringLiteral("Cancelar"));
    auto* top = new QHBoxLayout;
    top->addWidget(information);
    top->addWidget(note, 1);
    top->addWidget(ImageHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnAccept);
    buttons->addWidget(BtnCancel);
    auto* root = new QVBoxLayout(LayoutRoot);
    root->addLayout(top);
    root->addWidget(TreeViewShow, 1);
    root->addLayout(buttons);
    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(LayoutRoot);
    SetPosition(TFormPosition::poScreenCenter);
    resize(420, 360);
}

TListNewItemsController::TListNewItemsController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amListNewItems, TAppGroup::agInvoicing);
}

void TListNewItemsController::Run() {
    auto* view = new TListNewItemsView;
    AttachView(view);
    view->ModeListAdd(view->BtnAccept, TMode::fmView);
    GuardedConnect(view->BtnAccept, &QPushButton::clicked, [this] { CloseView(); });
    GuardedConnect(view->ImageHelp, &QToolButton::clicked, [this] { ShowHelp(); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(QStringLiteral("Documento de destino."));
    view->show();
    view->UpdateFormPosition();
    LoadViewLayout();
}

void TListNewItemsController::BringToFront() {
    TViewController::BringToFront();
    if (View() && HookMethod().IsAssigned()) View()->AnimationActivate(NewItemsView()->LayoutRoot);
}
