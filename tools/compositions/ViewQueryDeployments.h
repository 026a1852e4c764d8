#pragma once

#include "Corvelan.CustomView.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeView;

// The composition query: one criterion column over each column of the result rows,
// with its NOT (and SIN) boxes above and its order box; the flat result tree; the
// statement that ran at the bottom.
class TQueryDeploymentsView : public TFormCustomView {
    Q_OBJECT

public:
    enum TOrderBox : int {
        obCdParent,
        obDsParent,
        obCdComponent,
        obCantidad,
        obDsComponent,
        obDimX,
        obDimY,
        obDimZ
    };

    explicit TQueryDeploymentsView(QWidget* AOwner = nullptr);

    QToolButton* ImageHelp = nullptr;
    QPushButton* BtnExecuteSelect = nullptr;
    QPushButton* BtnCancel = nullptr;
    QLabel* TextSelection = nullptr;
    QLineEdit* EditCD_PARENT = nullptr;
    QLineEdit* EditFORMULA_CD_COMPONENT = nullptr;
    QLineEdit* EditFORMULA_QTY_CANTIDAD = nullptr;
    QLineEdit* EditFORMULA_DIM_X = nullptr;
    QLineEdit* EditFORMULA_DIM_Y = nullptr;
    QLineEdit* EditFORMULA_DIM_Z = nullptr;
    QCheckBox* CheckBoxNOT_CD_PARENT = nullptr;
    QCheckBox* CheckBoxNOT_CD_COMPONENT = nullptr;
    QCheckBox* CheckBoxWITHOUT_CD_COMPONENT = nullptr;
    QCheckBox* CheckBoxNOT_FORMULA_DIM_X = nullptr;
    QCheckBox* CheckBoxNOT_FORMULA_DIM_Y = nullptr;
    QCheckBox* CheckBoxNOT_FORMULA_DIM_Z = nullptr;
    // In TOrderBox order.
    std::array<QCheckBox*, 8> OrderBoxes{};
    QTreeView* TreeView = nullptr;
    QPlainTextEdit* Memo = nullptr;
};
