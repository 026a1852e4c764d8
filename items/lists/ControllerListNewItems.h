#pragma once

#include "Corvelan.CustomView.h"
#include "Corvelan.ModuleController.h"

class QPushButton;
class QToolButton;
class QTreeWidget;

// The new-items window: a note above a list of the items about to be created (which
// nothing fills yet) and Accept, which closes it; Cancel has no action.
class TListNewItemsView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TListNewItemsView(QWidget* AOwner = nullptr);

    QWidget* LayoutRoot = nullptr;
    QToolButton* ImageHelp = nullptr;
    QTreeWidget* TreeViewShow = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
};

// Opened by the name "TListNewItemsController"; it reads and writes no data.
class TListNewItemsController : public TViewController {
    Q_OBJECT

public:
    explicit TListNewItemsController(TSetup& ASetup);

    void Run() override;
    // Also plays the attention animation for a requester.
    void BringToFront() override;
    TListNewItemsView* NewItemsView() const { return static_cast<TListNewItemsView*>(View()); }
};
