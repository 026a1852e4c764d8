#include "ViewShowItem.h"

#include "Corvelan.FormControls.h"
#include "Corvelan.SettingsView.h"
#include "ViewItemPrices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

const QString Codes = QStringLiteral("ComboBoxCD_");
const QString Descriptions = QStringLiteral("ComboBoxDS_");

} // namespace

TShowItemView::TShowItemView(QWidget* AOwner) : TFormCustomView(AOwner) {
    LayoutRoot = NamedChild<QWidget>(Body(), QStringLiteral("LayoutRoot"));
    FGrid = new QGridLayout;
    LabelCode = NamedChild<QLabel>(LayoutRoot, QStringLiteral("LabelCode"));
    EditCD_ITEM = NamedChild<QLineEdit>(LayoutRoot, QStringLiteral("EditCD_ITEM"));
    ImageClone = NamedChild<QToolButton>(LayoutRoot, QStringLiteral("ImageClone"));
    ImageClone->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    ImageClone->setAutoRaise(true);
    LabelDescription = NamedChild<QLabel>(LayoutRoot, QStringLiteral("LabelDescription"));
    EditDS_ITEM = NamedChild<QLineEdit>(LayoutRoot, QStringLiteral("EditDS_ITEM"));
    CheckACTIVE = NamedChild<TFlagCheckBox>(LayoutRoot, QStringLiteral("CheckACTIVE"));
    FGrid->addWidget(LabelCode, 0, 0);
    FGrid->addWidget(EditCD_ITEM, 0, 1);
    FGrid->addWidget(ImageClone, 0, 2);
    FGrid->addWidget(CheckACTIVE, 0, 3);
    FGrid->addWidget(LabelDescription, 1, 0);
    FGrid->addWidget(EditDS_ITEM, 1, 1, 1, 3);
    Catalogue = AddLookup(QStringLiteral("CATALOGUE"), LabelCatalogue, BtnListCatalogues,
                          QStringLiteral("BtnListCatalogues"));
    Family =
        AddLookup(QStringLiteral("FAMILY"), LabelFamily, BtnListFamilies, QStringLiteral("BtnListFamilies"));
    ItemType = AddLookup(QStringLiteral("ITEM_TYPE"), LabelItemType, BtnListItemTypes,
                         QStringLiteral("BtnListItemTypes"));
    AddTypeValue(LabelMeasureUnit, QStringLiteral("MEASURE_UNIT"), EditCD_MEASURE_UNIT, EditDS_MEASURE_UNIT);
    AddTypeValue(LabelMnfStation, QStringLiteral("MNF_STATION"), EditCD_MNF_STATION, EditDS_MNF_STATION);
    AddTypeValue(LabelPackageType, QStringLiteral("PACKAGE_TYPE"), EditCD_PACKAGE_TYPE, EditDS_PACKAGE_TYPE);
    AddTypeValue(LabelWarning, QStringLiteral("WARNING"), EditCD_WARNING, EditDS_WARNING);
    Color = AddLookup(QStringLiteral("COLOR"), LabelColor, BtnListColors, QStringLiteral("BtnListColors"));
    Tax = AddLookup(QStringLiteral("TAX"), LabelTax, BtnListTaxes, QStringLiteral("BtnListTaxes"));
    ComboBoxPRC_TAX = NamedChild<QComboBox>(LayoutRoot, QStringLiteral("ComboBoxPRC_TAX"));
    FGrid->addWidget(ComboBoxPRC_TAX, FGrid->rowCount() - 1, 4);

    auto* measures = new QHBoxLayout;
    for (auto [label, edit, name] :
         {std::tuple{&LabelDIM_X, &EditDIM_X, "DIM_X"}, std::tuple{&LabelDIM_Y, &EditDIM_Y, "DIM_Y"},
          std::tuple{&LabelDIM_Z, &EditDIM_Z, "DIM_Z"}}) {
        *label = NamedChild<QLabel>(LayoutRoot, QStringLiteral("Label") + QLatin1String(name));
        *edit = NamedChild<QLineEdit>(LayoutRoot, QStringLiteral("Edit") + QLatin1String(name));
        (*edit)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        measures->addWidget(*label);
        measures->addWidget(*edit);
    }
    TreeViewPrices = new TItemPricesTree(LayoutRoot);
    TreeViewPrices->setDragEnabled(true);

    BtnNew = NamedChild<QPushButton>(LayoutRoot, QStringLiteral("BtnNew"));
    BtnModify = NamedChild<QPushButton>(LayoutRoot, QStringLiteral("BtnModify"));
    BtnAccept = NamedChild<QPushButton>(LayoutRoot, QStringLiteral("BtnAccept"));
    BtnCancel = NamedChild<QPushButton>(LayoutRoot, QStringLiteral("BtnCancel"));
    ImageHelpEdit = NewHelpIcon(LayoutRoot, QStringLiteral("ImageHelpEdit"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImageHelpEdit);
    buttons->addWidget(BtnNew);
    buttons->addWidget(BtnModify);
    buttons->addStretch(1);
    buttons->addWidget(BtnAccept);
    buttons->addWidget(BtnCancel);

    auto* root = new QVBoxLayout(LayoutRoot);
    root->addLayout(FGrid);
    root->addLayout(measures);
    root->addWidget(TreeViewPrices, 1);
    root->addLayout(buttons);
    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(LayoutRoot);
    resize(640, 560);
}

TComboPair* TShowItemView::AddLookup(const QString& AField, QLabel*& ALabel, QPushButton*& APicker,
                                     const QString& APickerName) {
    const int row = FGrid->rowCount();
    ALabel = NamedChild<QLabel>(LayoutRoot, QStringLiteral("Label") + AField);
    auto* pair = new TComboPair(LayoutRoot, QStringLiteral("Pair") + AField);
    pair->Codes->setObjectName(Codes + AField);
    pair->Descriptions->setObjectName(Descriptions + AField);
    APicker = NamedChild<QPushButton>(LayoutRoot, APickerName);
    APicker->setText(QStringLiteral("..."));
    FGrid->addWidget(ALabel, row, 0);
    FGrid->addWidget(pair, row, 1, 1, 2);
    FGrid->addWidget(APicker, row, 3);
    return pair;
}

QLineEdit* TShowItemView::ShownOnly(const QString& AName) {
    auto* edit = NamedChild<QLineEdit>(LayoutRoot, AName);
    edit->setReadOnly(true);
    return edit;
}

void TShowItemView::AddTypeValue(QLabel*& ALabel, const QString& AName, QLineEdit*& ACode,
                                 QLineEdit*& ADescription) {
    const int row = FGrid->rowCount();
    ALabel = NamedChild<QLabel>(LayoutRoot, QStringLiteral("Label") + AName);
    ACode = ShownOnly(QStringLiteral("EditCD_") + AName);
    ADescription = ShownOnly(QStringLiteral("EditDS_") + AName);
    FGrid->addWidget(ALabel, row, 0);
    FGrid->addWidget(ACode, row, 1);
    FGrid->addWidget(ADescription, row, 2, 1, 2);
}
