#pragma once

#include "ViewMasterData.h"

class QLabel;
class QLineEdit;

// The document-states form: code and description.
class TDocStatesView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TDocStatesView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_DOC_STATE = nullptr;
    QLabel* LabelName = nullptr;
    QLineEdit* EditDS_DOC_STATE = nullptr;
};
