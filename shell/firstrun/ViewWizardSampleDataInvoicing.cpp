#include "ViewWizardSampleDataInvoicing.h"

#include "Corvelan.ShuttleFiles.h"
#include "ViewWizardTools.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

const char* const PageNames[] = {"TabItemPresentation",  "TabItemSelectEnterprise", "TabItemSelectTypeOfData",
                                 "TabItemAuxiliaryData", "TabItemSheetsData",       "TabItemDocuments",
                                 "TabItemFinalization"};
const char* const StepNames[] = {"RBtnPresentation",  "RBtnSelectEnterprise", "RBtnSelectTypeOfData",
                                 "RBtnAuxiliaryData", "RBtnSheetsData",       "RBtnDocuments",
                                 "RBtnFinalization"};

QCheckBox* Check(QWidget* APage, const QString& AName, bool AChecked) {
    auto* box = new QCheckBox(APage);
    box->setObjectName(AName);
    box->setChecked(AChecked);
    return box;
}

QLineEdit* Quantity(QWidget* APage, const QString& AName, const QString& AText) {
    auto* edit = new QLineEdit(AText, APage);
    edit->setObjectName(AName);
    edit->setFixedWidth(70);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QString Name(const char* APrefix, const char* AKey) {
    return QLatin1String(APrefix) + QLatin1String(AKey);
}

// Row i goes to grid row ARows[i] when given, else to row i.
template <std::size_t N>
void QuantityRows(QWidget* APage, QGridLayout* AGrid, const std::array<const char*, N>& AKeys,
                  const std::array<int, N>& ADefaults, std::array<QCheckBox*, N>& AChecks,
                  std::array<QLineEdit*, N>& AEdits, const std::array<int, N>* ARows = nullptr) {
    for (std::size_t i = 0; i < N; ++i) {
        AChecks[i] = Check(APage, Name("CheckBox", AKeys[i]), true);
        AEdits[i] = Quantity(APage, Name("EditQTY_", AKeys[i]), QString::number(ADefaults[i]));
        const int row = ARows ? (*ARows)[i] : static_cast<int>(i);
        AGrid->addWidget(AChecks[i], row, 0);
        AGrid->addWidget(AEdits[i], row, 1);
    }
}

// The sales and purchase kinds share their captions, so the page shows them under a
// heading each: sales quotes, orders, delivery notes and invoices, then the purchase
// ones, then manufacturing orders. The boxes keep the request's key order.
constexpr std::array<int, 9> DocumentRows{1, 6, 2, 7, 11, 3, 8, 4, 9};
constexpr int SalesHeadingRow = 0;
constexpr int PurchasesHeadingRow = 5;
constexpr int ManufacturingHeadingRow = 10;

} // namespace

TFormWizardSampleDataInvoicing::TFormWizardSampleDataInvoicing(QWidget* AParent) : TFormWizardFrame(AParent) {
    SetClientSize(QSize(718, 517));
    QWidget* pages[7];
    for (int i = 0; i < 7; ++i)
        pages[i] = AddStep(QLatin1String(StepNames[i]), QLatin1String(PageNames[i]));
    BuildPresentationPage(pages[0]);
    BuildEnterprisePage(pages[1]);
    BuildTypesPage(pages[2]);
    BuildAuxiliaryPage(pages[3]);
    BuildSheetsPage(pages[4]);
    BuildDocumentsPage(pages[5]);
    BuildConfirmationPage(pages[6]);
}

void TFormWizardSampleDataInvoicing::BuildPresentationPage(QWidget* APage) {
    LabelTitlePresentation = WizardLabel(APage, "LabelTitlePresentation");
    MemoExplanation = WizardMemo(APage, "MemoExplanation");
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(LabelTitlePresentation);
    layout->addWidget(MemoExplanation, 1);
}

void TFormWizardSampleDataInvoicing::BuildEnterprisePage(QWidget* APage) {
    LabelTitleEnterprise = WizardLabel(APage, "LabelTitleEnterprise");
    ComboBoxCD_ENTERPRISE = new QComboBox(APage);
    ComboBoxCD_ENTERPRISE->setObjectName(QStringLiteral("ComboBoxCD_ENTERPRISE"));
    ComboBoxDS_ENTERPRISE = new QComboBox(APage);
    ComboBoxDS_ENTERPRISE->setObjectName(QStringLiteral("ComboBoxDS_ENTERPRISE"));
    ComboBoxDS_ENTERPRISE->setMinimumWidth(320);
    auto* row = new QHBoxLayout;
    row->addWidget(ComboBoxCD_ENTERPRISE);
    row->addWidget(ComboBoxDS_ENTERPRISE, 1);
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(LabelTitleEnterprise);
    layout->addLayout(row);
    layout->addStretch();
}

void TFormWizardSampleDataInvoicing::BuildTypesPage(QWidget* APage) {
    LabelTitleTypes = WizardLabel(APage, "LabelTitleTypes");
    CheckBoxAuxiliaryData = Check(APage, QStringLiteral("CheckBoxAuxiliaryData"), false);
    CheckBoxSheetsData = Check(APage, QStringLiteral("CheckBoxSheetsData"), false);
    CheckBoxDocuments = Check(APage, QStringLiteral("CheckBoxDocuments"), false);
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(LabelTitleTypes);
    layout->addWidget(CheckBoxAuxiliaryData);
    layout->addWidget(CheckBoxSheetsData);
    layout->addWidget(CheckBoxDocuments);
    layout->addStretch();
}

void TFormWizardSampleDataInvoicing::BuildAuxiliaryPage(QWidget* APage) {
    LabelTitleAuxiliary = WizardLabel(APage, "LabelTitleAuxiliary");
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < CheckAuxiliary.size(); ++i) {
        CheckAuxiliary[i] = Check(APage, Name("CheckBox", AuxiliaryFlagKeys[i]), true);
        grid->addWidget(CheckAuxiliary[i], static_cast<int>(i % 7), static_cast<int>(i / 7));
    }
    CheckBoxToggleAuxiliary = Check(APage, QStringLiteral("CheckBoxToggleAuxiliary"), true);
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(LabelTitleAuxiliary);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(CheckBoxToggleAuxiliary);
}

void TFormWizardSampleDataInvoicing::BuildSheetsPage(QWidget* APage) {
    LabelTitleSheets = WizardLabel(APage, "LabelTitleSheets");
    auto* grid = new QGridLayout;
    QuantityRows(APage, grid, SheetFlagKeys, std::array<int, 7>{500, 500, 200, 50, 100, 10, 3}, CheckSheets,
                 EditSheets);
    CheckBoxToggleSheets = Check(APage, QStringLiteral("CheckBoxToggleSheets"), true);
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(LabelTitleSheets);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(CheckBoxToggleSheets);
}

void TFormWizardSampleDataInvoicing::BuildDocumentsPage(QWidget* APage) {
    LabelTitleDocuments = WizardLabel(APage, "LabelTitleDocuments");
    auto* grid = new QGridLayout;
    std::array<int, 9> twelve{};
    twelve.fill(12);
    QuantityRows(APage, grid, DocumentFlagKeys, twelve, CheckDocuments, EditDocuments, &DocumentRows);
    LabelSalesDocuments = WizardLabel(APage, "LabelSalesDocuments");
    LabelPurchaseDocuments = WizardLabel(APage, "LabelPurchaseDocuments");
    LabelManufacturingDocuments = WizardLabel(APage, "LabelManufacturingDocuments");
    MakeBold({LabelSalesDocuments, LabelPurchaseDocuments, LabelManufacturingDocuments});
    grid->addWidget(LabelSalesDocuments, SalesHeadingRow, 0, 1, 2);
    grid->addWidget(LabelPurchaseDocuments, PurchasesHeadingRow, 0, 1, 2);
    grid->addWidget(LabelManufacturingDocuments, ManufacturingHeadingRow, 0, 1, 2);
    // Tab goes down the page as the rows stand.
    std::array<std::size_t, 9> byRow{};
    for (std::size_t i = 0; i < byRow.size(); ++i)
        byRow[i] = i;
    std::sort(byRow.begin(), byRow.end(),
              [](std::size_t a, std::size_t b) { return DocumentRows[a] < DocumentRows[b]; });
    QWidget* previous = nullptr;
    for (std::size_t i : byRow) {
        if (previous) QWidget::setTabOrder(previous, CheckDocuments[i]);
        QWidget::setTabOrder(CheckDocuments[i], EditDocuments[i]);
        previous = EditDocuments[i];
    }
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(LabelTitleDocuments);
    layout->addLayout(grid);
    layout->addStretch();
}

void TFormWizardSampleDataInvoicing::BuildConfirmationPage(QWidget* APage) {
    LabelConfirmationHeading = WizardLabel(APage, "LabelConfirmationHeading");
    LabelCD_ENTERPRISE = WizardLabel(APage, "LabelCD_ENTERPRISE");
    LabelDS_ENTERPRISE = WizardLabel(APage, "LabelDS_ENTERPRISE");
    LabelConfirmAuxiliary = WizardLabel(APage, "LabelConfirmAuxiliary");
    LabelConfirmSheets = WizardLabel(APage, "LabelConfirmSheets");
    LabelConfirmDocuments = WizardLabel(APage, "LabelConfirmDocuments");
    LabelPressFinish = WizardLabel(APage, "LabelPressFinish");
    MakeBold({LabelCD_ENTERPRISE, LabelDS_ENTERPRISE});
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(LabelConfirmationHeading);
    layout->addWidget(LabelCD_ENTERPRISE);
    layout->addWidget(LabelDS_ENTERPRISE);
    layout->addSpacing(12);
    layout->addWidget(LabelConfirmAuxiliary);
    layout->addWidget(LabelConfirmSheets);
    layout->addWidget(LabelConfirmDocuments);
    layout->addStretch();
    layout->addWidget(LabelPressFinish);
}
