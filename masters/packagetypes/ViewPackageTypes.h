#pragma once

#include "ViewMasterData.h"

class QLabel;
class QLineEdit;

// The package-types screen: code, name, units per package, tare, volume and notes.
class TPackageTypesView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TPackageTypesView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_PACKAGE_TYPE = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_PACKAGE_TYPE = nullptr;
    QLabel* LabelUnits = nullptr;
    QLineEdit* EditDEC_UNITS_PACKAGE = nullptr;
    QLabel* LabelEmptyWeight = nullptr;
    QLineEdit* EditDEC_EMPTY_WEIGHT = nullptr;
    QLabel* LabelValume = nullptr;
    QLineEdit* EditDEC_VOLUME = nullptr;
    QLabel* LabelNotes = nullptr;
    QLineEdit* EditNOTES = nullptr;
};
