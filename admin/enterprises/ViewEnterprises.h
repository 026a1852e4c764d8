#pragma once

#include "ViewAdminScreen.h"

class QCheckBox;
class QMenu;

// The enterprises screen: every enterprise of every application on the search page;
// on the edit page its code, description and flags, the users (with their profile)
// assigned to it, and a column of buttons (PanelButtons) with the wizard, the attach
// and stub buttons and the edit buttons. Hiding the column leaves its buttons
// enabled, so that their keys still act.
class TEnterprisesView : public TAdminScreenView {
    Q_OBJECT

public:
    explicit TEnterprisesView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_ENTERPRISE = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_ENTERPRISE = nullptr;
    QCheckBox* CheckBoxCLOSED = nullptr;
    QCheckBox* CheckBoxBLOCKED = nullptr;
    QWidget* PanelButtons = nullptr;
    QPushButton* BtnWizardNew = nullptr;
    QPushButton* BtnAddExisting = nullptr;
    QPushButton* BtnStub = nullptr;
    QMenu* PopupMenuStub = nullptr;
};
