#pragma once

#include "ViewMasterData.h"

class QLabel;
class QLineEdit;

// The form of the catalogues: the code and the description.
class TCataloguesView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TCataloguesView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_CATALOGUE = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_CATALOGUE = nullptr;
};
