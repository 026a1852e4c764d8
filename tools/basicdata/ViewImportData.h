#pragma once

#include "ViewBasicData.h"

class QGroupBox;
class QPlainTextEdit;
class QRadioButton;

// The import screen: the shared form with the choice for rows that exist already beside
// the lists, and the memo of the import's messages under them.
class TImportDataView : public TBasicDataView {
    Q_OBJECT

public:
    explicit TImportDataView(QWidget* AOwner = nullptr);

    QGroupBox* GroupBoxConflictCase = nullptr;
    QRadioButton* RBtnDoNotImport = nullptr;
    QRadioButton* RBtnUpdate = nullptr;
    QLabel* LabelImportingMessages = nullptr;
    QPlainTextEdit* MemoMessages = nullptr;
};
