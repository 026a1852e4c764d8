#pragma once

#include "ViewMasterData.h"

#include <QMap>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TComboPair;

// The drawable kind of an item type as one radio choice per kind, grouped under their
// headings, the mitre joints with their pictures. Bound through its "code" property; a
// code of no kind leaves every choice unchecked. A click stores the choice's code.
class TCSGChoice : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString code READ Code WRITE SetCode USER true)

public:
    explicit TCSGChoice(QWidget* AParent = nullptr);

    QLabel* HeadingNotDrawing = nullptr;
    QLabel* HeadingMaterial = nullptr;
    QLabel* HeadingOperation = nullptr;
    QLabel* HeadingMitreJoints = nullptr;

    QString Code() const { return FCode; }
    void SetCode(const QString& AValue);
    // The choice of a kind's code ("RadioCSG05"); null for a code of no kind.
    QRadioButton* Choice(const QString& ACode) const { return FChoices.value(ACode); }
    const QMap<QString, QRadioButton*>& Choices() const { return FChoices; }

private:
    QRadioButton* AddChoice(const QString& ACode);
    QWidget* MitreJoints();

    QMap<QString, QRadioButton*> FChoices;
    QButtonGroup* FGroup = nullptr;
    QString FCode;
};

// One of the four catalogues an item type names: its code and description lists and the
// button that opens the catalogue's screen.
// The item types screen: code and description, the four catalogues, the price and stock
// flags and the manufacturing group with the drawable kinds.
class TItemTypesView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TItemTypesView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_ITEM_TYPE = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_ITEM_TYPE = nullptr;
    TCatalogueRow MeasureUnit;
    TCatalogueRow MnfStation;
    TCatalogueRow PackageType;
    TCatalogueRow Warning;
    QGroupBox* GroupPrices = nullptr;
    QGroupBox* GroupWarehouses = nullptr;
    QGroupBox* GroupManufacturing = nullptr;
    TCSGChoice* CSGChoice = nullptr;

    // The check box of a flag column ("CheckUPDATE_STOCK").
    QCheckBox* Flag(const QString& AColumn) const { return FFlags.value(AColumn); }
    const QMap<QString, QCheckBox*>& Flags() const { return FFlags; }

private:
    TCatalogueRow AddCatalogue(const QString& AColumn, const QString& AButtonName);
    QGroupBox* AddFlagGroup(const QString& AName, const QStringList& AColumns);

    QMap<QString, QCheckBox*> FFlags;
};

// The picture of a mitre joint kind, 0 to 7 for A to H, drawn here.
QPixmap MitreJointPicture(int AIndex, const QSize& ASize = {48, 48});
