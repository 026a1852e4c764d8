#include "ViewPropertyTypes.h"

#include "Corvelan.FormControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TPropertyTypesView::TPropertyTypesView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("PropertyTypesView"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_PROPERTY_TYPE = new QLineEdit,
                          QStringLiteral("EditCD_PROPERTY_TYPE"));
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_PROPERTY_TYPE = new QLineEdit,
                                 QStringLiteral("EditDS_PROPERTY_TYPE"));
    GroupDataType = new QGroupBox;
    auto* radios = new QHBoxLayout(GroupDataType);
    RadioNumeric = NamedChild<QRadioButton>(GroupDataType, QStringLiteral("RadioNumeric"));
    RadioInteger = NamedChild<QRadioButton>(GroupDataType, QStringLiteral("RadioInteger"));
    RadioString = NamedChild<QRadioButton>(GroupDataType, QStringLiteral("RadioString"));
    RadioBoolean = NamedChild<QRadioButton>(GroupDataType, QStringLiteral("RadioBoolean"));
    for (QRadioButton* radio : {RadioNumeric, RadioInteger, RadioString, RadioBoolean})
        radios->addWidget(radio);
    AddEditor(GroupDataType, QStringLiteral("GroupDataType"));
    LabelMaxLength = AddEditor(QStringLiteral("LabelMaxLength"), EditMAX_LENGTH = new QLineEdit,
                               QStringLiteral("EditMAX_LENGTH"));
    LabelMinValue = AddEditor(QStringLiteral("LabelMinValue"), EditVALUE_MIN = new QLineEdit,
                              QStringLiteral("EditVALUE_MIN"));
    LabelMaxValue = AddEditor(QStringLiteral("LabelMaxValue"), EditVALUE_MAX = new QLineEdit,
                              QStringLiteral("EditVALUE_MAX"));
    LabelDecimals = AddEditor(QStringLiteral("LabelDecimals"), EditDECIMAL_POSITIONS = new QLineEdit,
                              QStringLiteral("EditDECIMAL_POSITIONS"));
    LabelValueRange = AddEditor(QStringLiteral("LabelValueRange"), EditVALUE_RANGE = new QLineEdit,
                                QStringLiteral("EditVALUE_RANGE"));
    LabelDefaultValue = AddEditor(QStringLiteral("LabelDefaultValue"), EditDEFAULT_VALUE = new QLineEdit,
                                  QStringLiteral("EditDEFAULT_VALUE"));
    AddEditor(CheckALLOW_NULL = new QCheckBox, QStringLiteral("CheckALLOW_NULL"));
    AddEditor(CheckWITH_SIGN = new QCheckBox, QStringLiteral("CheckWITH_SIGN"));
}
