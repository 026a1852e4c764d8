#pragma once

#include "Corvelan.SettingsView.h"

#include <QHash>

class QGroupBox;
class QLabel;
class QLineEdit;

// The manufacturing parameters screen: the OpenSCAD switches and path, the length
// unit, the two colour pairs and one framed group per drawing context with its
// opacity and nine switches. Each control is named after its column.
class TParamsMnfView : public TFormSettingsView {
    Q_OBJECT

public:
    explicit TParamsMnfView(QWidget* AOwner = nullptr);

    TFlagCheckBox* CheckBoxSTANDALONE_OPENSCAD = nullptr;
    QLabel* LabelOPENSCAD_PATH = nullptr;
    QLineEdit* EditOPENSCAD_PATH = nullptr;
    QLabel* LabelMEASURE_UNIT_LENGTH = nullptr;
    QLineEdit* EditMEASURE_UNIT_LENGTH = nullptr;
    TFlagCheckBox* CheckBoxSHOW_SELECTED_ONE = nullptr;
    QLabel* LabelColorForSelectedPart = nullptr;
    TComboPair* PairCD_COLOR = nullptr;
    QPushButton* BtnListColors = nullptr;
    QLabel* LabelColorForRawMaterial = nullptr;
    TComboPair* PairCD_RAW_COLOR = nullptr;
    QPushButton* BtnListRawColors = nullptr;

    // One drawing context's frame, title, opacity and switches.
    struct TContext {
        QGroupBox* Rectangle = nullptr;
        QLabel* Title = nullptr;
        QLabel* LabelOpacity = nullptr;
        QLineEdit* EditOpacity = nullptr;
        QList<TFlagCheckBox*> Switches;
    };
    // In the record's order of the contexts.
    QList<TContext> Contexts;
    // The control of a context's column ("ITEMS_OPACITY", "CFG_TOP_RESET_VIEW").
    QWidget* ContextControl(const QString& AColumn) const { return FContextControls.value(AColumn); }

private:
    TContext AddContext(const QString& APrefix);

    QHash<QString, QWidget*> FContextControls;
};
