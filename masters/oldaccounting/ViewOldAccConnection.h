#pragma once

#include "Corvelan.SettingsView.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

// The accounting connection screen: the link's settings row on one tab, a chooser per
// accounting database with the button that pushes every customer. Its texts are the
// same in every language.
class TOldAccConnectionView : public TFormSettingsView {
    Q_OBJECT

public:
    explicit TOldAccConnectionView(QWidget* AOwner = nullptr);

    QLabel* LabelINI_ADDRESS = nullptr;
    QLineEdit* EditINI_ADDRESS = nullptr;
    QPushButton* BtnSelectFile = nullptr;
    QLabel* LabelSERVERNAME = nullptr;
    QLineEdit* EditSERVERNAME = nullptr;
    QLabel* LabelDATA_FOLDER = nullptr;
    QLineEdit* EditDATA_FOLDER = nullptr;
    // Per accounting database 0 to 2: its label, chooser and push button.
    std::array<QLabel*, 3> LabelsACC_DB_NAME{};
    std::array<QComboBox*, 3> ComboBoxesACC_DB_NAME{};
    std::array<QPushButton*, 3> BtnsSyncronizeCustomers{};
    QProgressBar* ProgressBar = nullptr;
};
