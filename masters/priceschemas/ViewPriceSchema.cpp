#include "ViewPriceSchema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TPriceSchemaView::TPriceSchemaView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("PriceSchemaView"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_SCHEMA = new QLineEdit,
                          QStringLiteral("EditCD_SCHEMA"));
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_SCHEMA = new QLineEdit,
                                 QStringLiteral("EditDS_SCHEMA"));
    LabelPriPointValue = AddEditor(QStringLiteral("LabelPriPointValue"), EditPRI_POINT_VALUE = new QLineEdit,
                                   QStringLiteral("EditPRI_POINT_VALUE"));
    LabelPriceType = AddEditor(QStringLiteral("LabelPriceType"), ComboBoxPRICE_TYPE = new QComboBox,
                               QStringLiteral("ComboBoxPRICE_TYPE"));
    LabelApplyTo = AddEditor(QStringLiteral("LabelApplyTo"), ComboBoxAPPLY_TO = new QComboBox,
                             QStringLiteral("ComboBoxAPPLY_TO"));
    LabelTAX = AddEditor(QStringLiteral("LabelTAX"), ComboBoxCD_TAX = new QComboBox,
                         QStringLiteral("ComboBoxCD_TAX"));
    auto* tax = new QWidget(EditFields);
    auto* taxLayout = new QHBoxLayout(tax);
    taxLayout->setContentsMargins(0, 0, 0, 0);
    ComboBoxDS_TAX = new QComboBox(tax);
    ComboBoxDS_TAX->setObjectName(QStringLiteral("ComboBoxDS_TAX"));
    ComboBoxPRC_TAX = new QComboBox(tax);
    ComboBoxPRC_TAX->setObjectName(QStringLiteral("ComboBoxPRC_TAX"));
    taxLayout->addWidget(ComboBoxDS_TAX, 1);
    taxLayout->addWidget(ComboBoxPRC_TAX);
    taxLayout->addWidget(new QLabel(QStringLiteral("%"), tax));
    LabelTaxDescription = new QLabel(EditFields);
    LabelTaxDescription->setObjectName(QStringLiteral("LabelTaxDescription"));
    EditorsLayout()->addRow(LabelTaxDescription, tax);
    AddEditor(CheckBoxACTIVE = new QCheckBox, QStringLiteral("CheckBoxACTIVE"));
    AddEditor(CheckBoxIS_DEFAULT = new QCheckBox, QStringLiteral("CheckBoxIS_DEFAULT"));
    for (QComboBox* list : {ComboBoxPRICE_TYPE, ComboBoxAPPLY_TO})
        list->setMaxVisibleItems(3);
}
