#include "ViewWizardSampleDataInvoicing.h"

#include "Corvelan.ShuttleFiles.h"
#include "ViewWizardTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <utility>
#include <vector>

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

// The boxes and quantities of the keys, in a row each of AGrid when given.
template <std::size_t N>
void QuantityRows(QWidget* APage, QGridLayout* AGrid, const std::array<const char*, N>& AKeys,
                  const std::array<int, N>& ADefaults, std::array<QCheckBox*, N>& AChecks,
                  std::array<QLineEdit*, N>& AEdits) {
    for (std::size_t i = 0; i < N; ++i) {
        AChecks[i] = Check(APage, Name("CheckBox", AKeys[i]), true);
        AEdits[i] = Quantity(APage, Name("EditQTY_", AKeys[i]), QString::number(ADefaults[i]));
        if (!AGrid) continue;
        AGrid->addWidget(AChecks[i], static_cast<int>(i), 0);
        AGrid->addWidget(AEdits[i], static_cast<int>(i), 1);
    }
}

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
    QuantityRows(APage, nullptr, DocumentFlagKeys, twelve, CheckDocuments, EditDocuments);
    LabelSalesDocuments = WizardLabel(APage, "LabelSalesDocuments");
    LabelPurchaseDocuments = WizardLabel(APage, "LabelPurchaseDocuments");
    LabelManufacturingDocuments = WizardLabel(APage, "LabelManufacturingDocuments");
    MakeBold({LabelSalesDocuments, LabelPurchaseDocuments, LabelManufacturingDocuments});
    // The sales and purchase kinds share their captions, so each group stands under a
    // heading: sales quotes, orders, delivery notes and invoices, then the purchase ones,
    // then manufacturing orders (the boxes keep the request's key order). Tab goes down.
    const std::pair<QLabel*, std::vector<std::size_t>> groups[] = {{LabelSalesDocuments, {0, 2, 5, 7}},
                                                                   {LabelPurchaseDocuments, {1, 3, 6, 8}},
                                                                   {LabelManufacturingDocuments, {4}}};
    int row = 0;
    QWidget* previous = nullptr;
    for (const auto& [heading, kinds] : groups) {
        grid->addWidget(heading, row++, 0, 1, 2);
        for (std::size_t kind : kinds) {
            grid->addWidget(CheckDocuments[kind], row, 0);
            grid->addWidget(EditDocuments[kind], row++, 1);
            if (previous) QWidget::setTabOrder(previous, CheckDocuments[kind]);
            QWidget::setTabOrder(CheckDocuments[kind], EditDocuments[kind]);
            previous = EditDocuments[kind];
        }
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
