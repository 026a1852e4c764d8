#pragma once

#include "ViewMasterData.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The property groups screen: code and description of a group, the "Synchronize
// Items" button and the list of the group's members with the buttons to include and
// exclude one.
class TPropertyGroupsView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TPropertyGroupsView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_PROPERTY_GROUP = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_PROPERTY_GROUP = nullptr;
    QPushButton* BtnSynchronize = nullptr;
    QLabel* LabelProperties = nullptr;
    QLabel* LabelHeaderCode = nullptr;
    QLabel* LabelHeaderDescription = nullptr;
    QPushButton* BtnInclude = nullptr;
    QPushButton* BtnExclude = nullptr;
    QTableView* TreeProperties = nullptr;
};
