#pragma once

#include "Corvelan.CustomView.h"

class QLineEdit;
class QPushButton;
class QTableView;

// A module screen: a search page (search box, main grid and, for pickers, the
// confirm button) and an edit page (the screen's own controls in EditFields
// above the standard buttons), with the screen keys bound to those buttons.
// A screen derives from it and builds its controls into EditFields.
class TFormModuleView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TFormModuleView(QWidget* AOwner = nullptr);

    QStackedWidget* Pages = nullptr;
    QWidget* SearchPage = nullptr;
    QLineEdit* EditSearch = nullptr;
    QTableView* GridMain = nullptr;
    QPushButton* BtnConfirm = nullptr;
    QWidget* EditPage = nullptr;
    QWidget* EditFields = nullptr;
    QPushButton* BtnNew = nullptr;
    QPushButton* BtnModify = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnReport = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;

    bool IsSearchPageShown() const;
    // Each switch plays the tab-switch animation.
    void ShowSearchPage();
    void ShowEditPage();
    // Registering the controls for the modes chains Tab in registration order; a
    // screen whose controls are seen in another order sets that order here.
    virtual void SetVisualTabOrder() {}

private:
    void BuildSearchPage();
    void BuildEditPage();
    void SwitchPage(QWidget* APage);
};
