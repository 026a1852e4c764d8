#include "ViewTaxes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

TTaxesView::TTaxesView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("TaxesView"));
    LabelCode =
        AddEditor(QStringLiteral("LabelCode"), EditCD_TAX = new QLineEdit, QStringLiteral("EditCD_TAX"));
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_TAX = new QLineEdit,
                                 QStringLiteral("EditDS_TAX"));
    LabelPercentage = AddEditor(QStringLiteral("LabelPercentage"), EditPRC_TAX = new QLineEdit,
                                QStringLiteral("EditPRC_TAX"));
    LabelSurcharge = AddEditor(QStringLiteral("LabelSurcharge"), EditPRC_SURCHARGE = new QLineEdit,
                               QStringLiteral("EditPRC_SURCHARGE"));
    AddEditor(CheckBoxSPECIAL = new QCheckBox, QStringLiteral("CheckBoxSPECIAL"));
    LabelFirstDayEffective =
        AddEditor(QStringLiteral("LabelFirstDayEffective"), EditDTE_INI_EFFECT = new QLineEdit,
                  QStringLiteral("EditDTE_INI_EFFECT"));
    LabelLastDayEffective =
        AddEditor(QStringLiteral("LabelLastDayEffective"), EditDTE_END_EFFECT = new QLineEdit,
                  QStringLiteral("EditDTE_END_EFFECT"));
}
