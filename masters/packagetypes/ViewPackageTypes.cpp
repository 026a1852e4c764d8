#include "ViewPackageTypes.h"

#include <QLabel>
#include <QLineEdit>

TPackageTypesView::TPackageTypesView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("PackageTypesView"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_PACKAGE_TYPE = new QLineEdit,
                          QStringLiteral("EditCD_PACKAGE_TYPE"));
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_PACKAGE_TYPE = new QLineEdit,
                                 QStringLiteral("EditDS_PACKAGE_TYPE"));
    LabelUnits = AddEditor(QStringLiteral("LabelUnits"), EditDEC_UNITS_PACKAGE = new QLineEdit,
                           QStringLiteral("EditDEC_UNITS_PACKAGE"));
    LabelEmptyWeight = AddEditor(QStringLiteral("LabelEmptyWeight"), EditDEC_EMPTY_WEIGHT = new QLineEdit,
                                 QStringLiteral("EditDEC_EMPTY_WEIGHT"));
    LabelValume = AddEditor(QStringLiteral("LabelValume"), EditDEC_VOLUME = new QLineEdit,
                            QStringLiteral("EditDEC_VOLUME"));
    LabelNotes =
        AddEditor(QStringLiteral("LabelNotes"), EditNOTES = new QLineEdit, QStringLiteral("EditNOTES"));
}
