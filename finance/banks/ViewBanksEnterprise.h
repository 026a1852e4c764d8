#pragma once

#include "ViewMasterData.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The enterprise banks screen: code and name, SWIFT and IBAN, and the notes.
class TBanksEnterpriseView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TBanksEnterpriseView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_BANK = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_BANK = nullptr;
    QLabel* LabelSwift = nullptr;
    QLineEdit* EditSWIFT = nullptr;
    QLabel* LabelIBAN = nullptr;
    QLineEdit* EditIBAN = nullptr;
    QLabel* LabelNotes = nullptr;
    QPlainTextEdit* MemoREMARKS = nullptr;
};
