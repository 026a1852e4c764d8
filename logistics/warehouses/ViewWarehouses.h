#pragma once

#include "ViewMasterData.h"

#include <QMap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The warehouses screen: code, active flag, name, person in charge, address and
// contact, the VAT regime, the notes and the freight rate button.
class TWarehousesView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TWarehousesView(QWidget* AOwner = nullptr);

    QLineEdit* EditCD_WAREHOUSE = nullptr;
    QLineEdit* EditDS_WAREHOUSE = nullptr;
    QCheckBox* CheckBoxACTIVE = nullptr;
    QComboBox* ComboBoxTAX_ZONE = nullptr;
    QLabel* LabelVatRegime = nullptr;
    QPlainTextEdit* MemoOBSERVATIONES = nullptr;
    QLabel* LabelNotes = nullptr;
    QPushButton* BtnFreightRate = nullptr;

    // The line edits by column, and their labels by label name.
    const QMap<QString, QLineEdit*>& Edits() const { return FEdits; }
    QLineEdit* Edit(const QString& AColumn) const { return FEdits.value(AColumn); }
    QLabel* Label(const QString& AName) const { return FLabels.value(AName); }

private:
    void AddLine(const QString& ALabelName, const QStringList& AColumns);

    QMap<QString, QLineEdit*> FEdits;
    QMap<QString, QLabel*> FLabels;
};
