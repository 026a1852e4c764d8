#pragma once

#include "ViewOrderGroups.h"

class QComboBox;

// The batches screen: the order-group screen with the batch's number, identifier, colour,
// description and dates in the header, the factory button with the report tools, and the
// pieces, items and amount as figures.
class TBatchesView : public TOrderGroupsView {
    Q_OBJECT

public:
    explicit TBatchesView(QWidget* AOwner = nullptr);

    QLineEdit* EditNM_BATCH = nullptr;
    QLineEdit* EditUID_BATCH = nullptr;
    QLineEdit* EditDS_BATCH = nullptr;
    QComboBox* ComboBoxCOLOR_CODE = nullptr;
    QLineEdit* EditDTE_START = nullptr;
    QLineEdit* EditDTE_FINISHED = nullptr;
    QPushButton* BtnFactoryReports = nullptr;

    QLineEdit* EditQTY_PIECES = nullptr;
    QLineEdit* EditQTY_ITEMS = nullptr;
    QLineEdit* EditIMP_RAW = nullptr;
};
