#pragma once

#include "Corvelan.ModuleView.h"

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QTreeWidget;

// A module screen of the administration that lists the profile assignments of the
// shown record and opens small windows of its own (an assignment picker, the
// password dialog). While one is open the body is disabled and the window refuses,
// silently, to close. The edit page holds the navigation row, the screen's own
// fields (Fields) and the assignment list with its include and exclude buttons.
class TAdminScreenView : public TFormModuleView {
    Q_OBJECT

public:
    explicit TAdminScreenView(QWidget* AOwner = nullptr);

    QPushButton* BtnGoEdition = nullptr;
    QToolButton* ImageHelpSearch = nullptr;
    QPushButton* BtnGoSearch = nullptr;
    QPushButton* BtnFirst = nullptr;
    QPushButton* BtnPrior = nullptr;
    QPushButton* BtnNext = nullptr;
    QPushButton* BtnLast = nullptr;
    QToolButton* ImageHelpEdit = nullptr;
    QFormLayout* Fields = nullptr;
    // Buttons of the screen beside the fields.
    QHBoxLayout* FieldButtons = nullptr;
    QLabel* LabelTitleList = nullptr;
    QTreeWidget* TreeViewProfiles = nullptr;
    QToolButton* BtnIncludeProfile = nullptr;
    QToolButton* BtnExcludeProfile = nullptr;

    bool ChildOpen() const;
    void SetChildOpen(bool AOpen);

protected:
    bool FormCloseQuery() override;

private:
    void BuildSearchExtras();
    void BuildEditFields();
};
