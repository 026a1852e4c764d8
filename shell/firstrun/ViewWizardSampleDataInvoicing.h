#pragma once

#include "ViewWizardFrame.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// The sample-data wizard's window: presentation, enterprise, data types, the three
// kinds of data and the confirmation. Rows of the data pages follow the request's keys.
class TFormWizardSampleDataInvoicing : public TFormWizardFrame {
    Q_OBJECT
public:
    explicit TFormWizardSampleDataInvoicing(QWidget* AParent = nullptr);

    QLabel* LabelTitlePresentation = nullptr;
    QPlainTextEdit* MemoExplanation = nullptr;
    QLabel* LabelTitleEnterprise = nullptr;
    QComboBox* ComboBoxCD_ENTERPRISE = nullptr;
    QComboBox* ComboBoxDS_ENTERPRISE = nullptr;
    QLabel* LabelTitleTypes = nullptr;
    QCheckBox* CheckBoxAuxiliaryData = nullptr;
    QCheckBox* CheckBoxSheetsData = nullptr;
    QCheckBox* CheckBoxDocuments = nullptr;
    QLabel* LabelTitleAuxiliary = nullptr;
    std::array<QCheckBox*, 14> CheckAuxiliary{}; // the last one: price schemas
    QCheckBox* CheckBoxToggleAuxiliary = nullptr;
    QLabel* LabelTitleSheets = nullptr;
    std::array<QCheckBox*, 7> CheckSheets{};
    std::array<QLineEdit*, 7> EditSheets{};
    QCheckBox* CheckBoxToggleSheets = nullptr;
    QLabel* LabelTitleDocuments = nullptr;
    QLabel* LabelSalesDocuments = nullptr;
    QLabel* LabelPurchaseDocuments = nullptr;
    QLabel* LabelManufacturingDocuments = nullptr;
    std::array<QCheckBox*, 9> CheckDocuments{};
    std::array<QLineEdit*, 9> EditDocuments{};
    QLabel* LabelConfirmationHeading = nullptr;
    QLabel* LabelCD_ENTERPRISE = nullptr;
    QLabel* LabelDS_ENTERPRISE = nullptr;
    QLabel* LabelConfirmAuxiliary = nullptr;
    QLabel* LabelConfirmSheets = nullptr;
    QLabel* LabelConfirmDocuments = nullptr;
    QLabel* LabelPressFinish = nullptr;

private:
    void BuildPresentationPage(QWidget* APage);
    void BuildEnterprisePage(QWidget* APage);
    void BuildTypesPage(QWidget* APage);
    void BuildAuxiliaryPage(QWidget* APage);
    void BuildSheetsPage(QWidget* APage);
    void BuildDocumentsPage(QWidget* APage);
    void BuildConfirmationPage(QWidget* APage);
};
