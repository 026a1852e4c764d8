#include "ViewDiscounts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

TDiscountsView::TDiscountsView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("DiscountsView"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_DISCOUNT = new QLineEdit,
                          QStringLiteral("EditCD_DISCOUNT"));
    LabelName = AddEditor(QStringLiteral("LabelName"), EditDS_DISCOUNT = new QLineEdit,
                          QStringLiteral("EditDS_DISCOUNT"));
    LabelPercentage = AddEditor(QStringLiteral("LabelPercentage"), EditPRC_DISCOUNT = new QLineEdit,
                                QStringLiteral("EditPRC_DISCOUNT"));
    AddEditor(CheckBoxOVER_PREVIOUS = new QCheckBox, QStringLiteral("CheckBoxOVER_PREVIOUS"));
    AddEditor(CheckBoxFINANCIAL = new QCheckBox, QStringLiteral("CheckBoxFINANCIAL"));
}
