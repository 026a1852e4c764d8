#pragma once

#include "ViewMasterData.h"

class QLabel;
class QLineEdit;
class QListWidget;

// The synonyms screen: the field name, its two synonyms and the formula fields no row
// names yet.
class TSynonymsView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TSynonymsView(QWidget* AOwner = nullptr);

    QLabel* LabelFieldName = nullptr;
    QLineEdit* EditFIELD_NAME = nullptr;
    QLabel* LabelSynonymName = nullptr;
    QLineEdit* EditSYNONYM_NAME = nullptr;
    QLabel* LabelSynonymTwo = nullptr;
    QLineEdit* EditSYNONYM_TWO = nullptr;
    QLabel* LabelNotAssignedFields = nullptr;
    QListWidget* ListBoxNotAssignedFields = nullptr;
};
