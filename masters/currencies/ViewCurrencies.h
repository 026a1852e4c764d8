#pragma once

#include "ViewMasterData.h"

class QLabel;
class QLineEdit;

// The currencies screen: code, name, exchange value, decimals, date of the last
// update, factor and abbreviation.
class TCurrenciesView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TCurrenciesView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_CURRENCY = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_CURRENCY = nullptr;
    QLabel* LabelChange = nullptr;
    QLineEdit* EditDEC_CHANGE = nullptr;
    QLabel* LabelDecimals = nullptr;
    QLineEdit* EditNM_DECIMALS = nullptr;
    QLabel* LabelDteUpdate = nullptr;
    QLineEdit* EditDTE_UPDATE = nullptr;
    QLabel* LabelFactor = nullptr;
    QLineEdit* EditFACTOR = nullptr;
    QLabel* LabelShortCurrency = nullptr;
    QLineEdit* EditSHORT_CURRENCY = nullptr;
};
