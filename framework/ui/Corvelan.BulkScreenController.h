#pragma once

#include "Corvelan.ModuleController.h"

#include <QAbstractButton>
#include <QAction>
#include <QList>
#include <QPointer>

#include <initializer_list>
#include <utility>

class QCheckBox;
class QMenu;
class QPlainTextEdit;
class TCustomModel;

// The frame the bulk editing screens share: the view shown in view mode with its grid
// active and the saved layout, the bring-to-front animation, and the texts and column
// heads applied again when the language changes.
class TBulkScreenController : public TViewController {
    Q_OBJECT

public:
    using TViewController::TViewController;

    void BringToFront() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    virtual void SetIntlViewTexts() = 0;
    virtual void ApplyColumnsPresentation() {}

protected:
    // Attaches the view, builds it (InitializeView), routes the model's messages to it
    // and shows it.
    void RunView(TFormCustomView* AView, TCustomModel& AModel, QWidget* AGrid);
    virtual void InitializeView() = 0;
    // The part of the view the bring-to-front animation moves.
    virtual QWidget* AnimatedRoot() const;
    // One order box at a time: ticking one unticks the others, and the ticked box's
    // column (none once it is unticked) orders the next search. A box without a column
    // does not stay ticked.
    void ChooseOrderBox(QCheckBox* ABox, const QString& AColumn, const QList<QCheckBox*>& ABoxes);

    // The statement of the last search shown in place of the grid, or the grid again.
    static void ToggleQueryView(QPlainTextEdit& AMemo, QWidget& AGrid, const QString& AStatement);

    // Each menu action runs its handler of the screen, guarded.
    template <class TScreen>
    void ConnectActions(TScreen* AScreen,
                        std::initializer_list<std::pair<QAction*, void (TScreen::*)()>> AHandlers) {
        for (const auto& [action, handler] : AHandlers)
            GuardedConnect(action, &QAction::triggered,
                           [AScreen, handler = handler] { (AScreen->*handler)(); });
    }
    // A menu opened beside its button, which stays the button the menu's actions act on.
    void OpenButtonMenu(QAbstractButton* AButton, QMenu* APopup);

    QString FOrderBy;
    QPointer<QAbstractButton> FTheButton;

private:
    bool FOrderByFenceUp = true;
};
