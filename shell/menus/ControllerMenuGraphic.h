#pragma once

#include "Corvelan.CustomView.h"
#include "Corvelan.ModuleController.h"

#include <QPointer>

class QAbstractButton;
class TMenuGraphicView;

// What both graphic menus share: the window below the main window's strip at the
// left edge, the exit button that closes the main window, the help icon and F1,
// the texts renewed when the language changes, and screens opened by class name
// (a new instance while Shift is held).
class TMenuGraphicController : public TViewController {
    Q_OBJECT

public:
    using TViewController::TViewController;

    void Run() override;
    // Message 2 (the language changed) sets the texts again.
    void MessageListener(int ASenderID, int AMessageID) override;
    // The main window, whose strip the menu stands below and which its exit closes.
    void SetMainMenuView(QWidget* AMainWindow);

protected:
    virtual TMenuGraphicView* CreateView() = 0;
    virtual void SetIntlViewTexts() = 0;
    // Wires the buttons and applies the rules of the menu; view mode follows.
    virtual void InitializeView() = 0;
    // Size and place once shown.
    virtual void PlaceView();

    TMenuGraphicView* MenuView() const;
    // Top := the main window's height + 2, left := 0.
    void PlaceBelowMainWindow();
    void CloseMainWindow();
    // Saves the layout first.
    void ExitApplication();
    void OpenScreen(const QString& AClassName);
    void OnClick(QAbstractButton* AButton, std::function<void()> AHandler);
    // A button whose screen is not registered yet cannot be clicked.
    void DisableIfMissing(QAbstractButton* AButton, const char* AController);

private:
    QWidget* MainWindow() const;

    QPointer<QWidget> FMainMenuView;
};
