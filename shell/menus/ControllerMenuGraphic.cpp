#include "ControllerMenuGraphic.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.ModuleMng.h"
#include "ShellScreens.h"
#include "ViewMenuGraphic.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QToolButton>

void TMenuGraphicController::Run() {
    TMenuGraphicView* view = CreateView();
    AttachView(view);
    SetIntlViewTexts();
    InitializeView();
    OnClick(view->ImageHelp, [this] { ShowHelp(); });
    OnClick(view->BtnExitApplication, [this] { ExitApplication(); });
    view->ApplyCommonAspects();
    view->show();
    PlaceView();
}

void TMenuGraphicController::MessageListener(int ASenderID, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged && MenuView()) SetIntlViewTexts();
}

void TMenuGraphicController::SetMainMenuView(QWidget* AMainWindow) {
    FMainMenuView = AMainWindow;
    if (MenuView()) PlaceBelowMainWindow();
}

TMenuGraphicView* TMenuGraphicController::MenuView() const {
    return static_cast<TMenuGraphicView*>(View());
}

void TMenuGraphicController::PlaceView() {
    PlaceBelowMainWindow();
}

QWidget* TMenuGraphicController::MainWindow() const {
    return FMainMenuView ? FMainMenuView.data() : TFormCustomView::MainForm();
}

void TMenuGraphicController::PlaceBelowMainWindow() {
    const QWidget* main = MainWindow();
    MenuView()->move(0, (main ? main->height() : 0) + 2);
}

void TMenuGraphicController::ExitApplication() {
    if (ModuleMng()) ModuleMng()->SaveCurrentViewLayout();
    CloseMainWindow();
}

void TMenuGraphicController::CloseMainWindow() {
    if (QWidget* main = MainWindow()) main->close();
}

void TMenuGraphicController::OpenScreen(const QString& AClassName) {
    if (CallerManager()) OpenScreenByName(*CallerManager(), Setup(), AClassName);
}

void TMenuGraphicController::OnClick(QAbstractButton* AButton, std::function<void()> AHandler) {
    GuardedConnect(AButton, &QAbstractButton::clicked, [handler = std::move(AHandler)] { handler(); });
}

void TMenuGraphicController::DisableIfMissing(QAbstractButton* AButton, const char* AController) {
    if (AController && !TControllerClass::IsRegistered(QString::fromLatin1(AController)))
        AButton->setEnabled(false);
}
