#pragma once

#include "Corvelan.ModuleView.h"

class QCheckBox;
class QLabel;
class QToolButton;
class QTreeWidget;

// The profiles screen: the list of profiles on the search page; on the edit page
// the profile's code, name and enabled mark with its option tree, whose two
// check columns are each option's enabled and visible rights, and the buttons
// that fill the tree from a built-in template.
class TProfilesView : public TFormModuleView {
    Q_OBJECT

public:
    // Columns of the option tree.
    static constexpr int ColDescription = 0;
    static constexpr int ColEnabled = 1;
    static constexpr int ColVisible = 2;

    explicit TProfilesView(QWidget* AOwner = nullptr);

    // Each page top to bottom, left to right.
    void SetVisualTabOrder() override;

    QPushButton* BtnGoEdition = nullptr;
    QToolButton* ImageHelpSearch = nullptr;

    QPushButton* BtnFirst = nullptr;
    QPushButton* BtnPrior = nullptr;
    QPushButton* BtnNext = nullptr;
    QPushButton* BtnLast = nullptr;
    QPushButton* BtnGoSearch = nullptr;
    QToolButton* ImageClone = nullptr;
    QToolButton* ImageHelpEdit = nullptr;
    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_PROFILE = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_PROFILE = nullptr;
    QCheckBox* CheckBoxENABLED = nullptr;
    QPushButton* BtnUserProfileOptions = nullptr;
    QPushButton* BtnAdminProfileOptions = nullptr;
    QPushButton* BtnObserverProfileOptions = nullptr;
    QPushButton* BtnCleanupProfileOptions = nullptr;
    QPushButton* BtnExpandAll = nullptr;
    QPushButton* BtnCollapseAll = nullptr;
    QTreeWidget* TreeViewOptions = nullptr;

private:
    void BuildSearchExtras();
    void BuildEditFields();
};
