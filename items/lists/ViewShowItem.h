#pragma once

#include "Corvelan.CustomView.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TComboPair;
class TFlagCheckBox;
class TItemPricesTree;

// The item card: code, description, active flag, the lookups with their picker
// buttons, the values of the item type, the three measures and the price in each
// schema, under New, Modify, Accept and Cancel.
class TShowItemView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TShowItemView(QWidget* AOwner = nullptr);

    QWidget* LayoutRoot = nullptr;
    QLabel* LabelCode = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditCD_ITEM = nullptr;
    QLineEdit* EditDS_ITEM = nullptr;
    TFlagCheckBox* CheckACTIVE = nullptr;
    TComboPair* Catalogue = nullptr;
    TComboPair* Family = nullptr;
    TComboPair* ItemType = nullptr;
    TComboPair* Color = nullptr;
    TComboPair* Tax = nullptr;
    QComboBox* ComboBoxPRC_TAX = nullptr;
    QPushButton* BtnListCatalogues = nullptr;
    QPushButton* BtnListFamilies = nullptr;
    QPushButton* BtnListItemTypes = nullptr;
    QPushButton* BtnListColors = nullptr;
    QPushButton* BtnListTaxes = nullptr;
    QLabel* LabelCatalogue = nullptr;
    QLabel* LabelFamily = nullptr;
    QLabel* LabelItemType = nullptr;
    QLabel* LabelColor = nullptr;
    QLabel* LabelTax = nullptr;
    QLabel* LabelMeasureUnit = nullptr;
    QLabel* LabelMnfStation = nullptr;
    QLabel* LabelPackageType = nullptr;
    QLabel* LabelWarning = nullptr;
    // The values of the item type, shown only: code and description of each.
    QLineEdit* EditCD_MEASURE_UNIT = nullptr;
    QLineEdit* EditDS_MEASURE_UNIT = nullptr;
    QLineEdit* EditCD_MNF_STATION = nullptr;
    QLineEdit* EditDS_MNF_STATION = nullptr;
    QLineEdit* EditCD_PACKAGE_TYPE = nullptr;
    QLineEdit* EditDS_PACKAGE_TYPE = nullptr;
    QLineEdit* EditCD_WARNING = nullptr;
    QLineEdit* EditDS_WARNING = nullptr;
    QLabel* LabelDIM_X = nullptr;
    QLabel* LabelDIM_Y = nullptr;
    QLabel* LabelDIM_Z = nullptr;
    QLineEdit* EditDIM_X = nullptr;
    QLineEdit* EditDIM_Y = nullptr;
    QLineEdit* EditDIM_Z = nullptr;
    TItemPricesTree* TreeViewPrices = nullptr;
    QPushButton* BtnNew = nullptr;
    QPushButton* BtnModify = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
    QToolButton* ImageClone = nullptr;
    QToolButton* ImageHelpEdit = nullptr;

private:
    TComboPair* AddLookup(const QString& AField, QLabel*& ALabel, QPushButton*& APicker,
                          const QString& APickerName);
    QLineEdit* ShownOnly(const QString& AName);
    void AddTypeValue(QLabel*& ALabel, const QString& AName, QLineEdit*& ACode, QLineEdit*& ADescription);

    QGridLayout* FGrid = nullptr;
};
