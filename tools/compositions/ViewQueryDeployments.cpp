#include "ViewQueryDeployments.h"

#include "Corvelan.FormControls.h"
#include "QueryDeploymentsTree.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const char* const OrderBoxNames[] = {"CheckBoxOrderByCD_PARENT",     "CheckBoxOrderByDS_PARENT",
                                     "CheckBoxOrderByCD_COMPONENT",  "CheckBoxOrderByCANTIDAD",
                                     "CheckBoxOrderByDS_COMPONENT",  "CheckBoxOrderByFORMULA_DIM_X",
                                     "CheckBoxOrderByFORMULA_DIM_Y", "CheckBoxOrderByFORMULA_DIM_Z"};

} // namespace

TQueryDeploymentsView::TQueryDeploymentsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    using Tree = TQueryDeploymentsTree;
    setObjectName(QStringLiteral("QueryDeploymentsView"));
    resize(1300, 640);
    SetPosition(TFormPosition::poScreenCenter);
    auto* layout = new QVBoxLayout(Body());

    // The title, the buttons and the count.
    auto* top = new QHBoxLayout;
    auto* title = NamedChild<QLabel>(Body(), QStringLiteral("LabelTitle"));
    title->setText(QStringLiteral("Consultas en el Desglose de Pedidos"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    title->setFont(titleFont);
    BtnExecuteSelect = NamedChild<QPushButton>(Body(), QStringLiteral("BtnExecuteSelect"));
    BtnExecuteSelect->setText(QStringLiteral("Seleccionar"));
    BtnCancel = NamedChild<QPushButton>(Body(), QStringLiteral("BtnCancel"));
    BtnCancel->setText(QStringLiteral("Cancelar"));
    TextSelection = NamedChild<QLabel>(Body(), QStringLiteral("TextSelection"));
    TextSelection->setText(QStringLiteral("0"));
    QFont countFont = TextSelection->font();
    countFont.setPointSizeF(countFont.pointSizeF() * 2);
    TextSelection->setFont(countFont);
    ImageHelp = NewHelpIcon(Body());
    top->addWidget(title);
    top->addStretch(1);
    top->addWidget(TextSelection);
    top->addSpacing(20);
    top->addWidget(BtnExecuteSelect);
    top->addWidget(BtnCancel);
    top->addWidget(ImageHelp);
    layout->addLayout(top);

    // One criterion column over each column of the rows, as wide as it.
    auto* criteria = new QHBoxLayout;
    criteria->setSpacing(0);
    const auto check = [this](const char* AName, const QString& AText) {
        auto* box = NamedChild<QCheckBox>(Body(), QString::fromLatin1(AName));
        box->setText(AText);
        return box;
    };
    for (int i = 0; i < 8; ++i) {
        OrderBoxes[i] = check(OrderBoxNames[i], QString());
        OrderBoxes[i]->setToolTip(QStringLiteral("Ordenar por esta columna"));
    }
    const auto column = [&](int ACell, const QString& ALabel, QLineEdit** AEdit, const char* AEditName,
                            std::initializer_list<QCheckBox*> AChecks, QCheckBox* AOrder) {
        auto* cell = new QWidget(Body());
        cell->setFixedWidth(Tree::CellWidth(ACell));
        auto* box = new QVBoxLayout(cell);
        box->setContentsMargins(2, 0, 2, 0);
        auto* checks = new QHBoxLayout;
        for (QCheckBox* c : AChecks)
            checks->addWidget(c);
        checks->addStretch(1);
        box->addLayout(checks);
        auto* label = new QLabel(ALabel, cell);
        box->addWidget(label);
        auto* entry = new QHBoxLayout;
        if (AEdit) {
            *AEdit = NamedChild<QLineEdit>(cell, QString::fromLatin1(AEditName));
            entry->addWidget(*AEdit, 1);
            label->setBuddy(*AEdit);
        } else {
            entry->addStretch(1);
        }
        entry->addWidget(AOrder);
        box->addLayout(entry);
        criteria->addWidget(cell);
    };
    criteria->addSpacing(Tree::CellWidth(Tree::ctStrip));
    CheckBoxNOT_CD_PARENT = check("CheckBoxNOT_CD_PARENT", QStringLiteral("NOT"));
    column(Tree::ctCdParent, QStringLiteral("Código"), &EditCD_PARENT, "EditCD_PARENT",
           {CheckBoxNOT_CD_PARENT}, OrderBoxes[obCdParent]);
    column(Tree::ctDsParent, QString(), nullptr, nullptr, {}, OrderBoxes[obDsParent]);
    CheckBoxNOT_CD_COMPONENT = check("CheckBoxNOT_CD_COMPONENT", QStringLiteral("NOT"));
    CheckBoxWITHOUT_CD_COMPONENT = check("CheckBoxWITHOUT_CD_COMPONENT", QStringLiteral("SIN"));
    column(Tree::ctFormulaCdComponent, QStringLiteral("Componente"), &EditFORMULA_CD_COMPONENT,
           "EditFORMULA_CD_COMPONENT", {CheckBoxNOT_CD_COMPONENT, CheckBoxWITHOUT_CD_COMPONENT},
           OrderBoxes[obCdComponent]);
    column(Tree::ctFormulaQtyQuantity, QStringLiteral("CANTIDAD"), &EditFORMULA_QTY_CANTIDAD,
           "EditFORMULA_QTY_CANTIDAD", {}, OrderBoxes[obCantidad]);
    column(Tree::ctDsComponent, QString(), nullptr, nullptr, {}, OrderBoxes[obDsComponent]);
    CheckBoxNOT_FORMULA_DIM_X = check("CheckBoxNOT_FORMULA_DIM_X", QStringLiteral("NOT"));
    column(Tree::ctFormulaFrente, QStringLiteral("FRENTE"), &EditFORMULA_DIM_X, "EditFORMULA_DIM_X",
           {CheckBoxNOT_FORMULA_DIM_X}, OrderBoxes[obDimX]);
    CheckBoxNOT_FORMULA_DIM_Y = check("CheckBoxNOT_FORMULA_DIM_Y", QStringLiteral("NOT"));
    column(Tree::ctFormulaFondo, QStringLiteral("FONDO"), &EditFORMULA_DIM_Y, "EditFORMULA_DIM_Y",
           {CheckBoxNOT_FORMULA_DIM_Y}, OrderBoxes[obDimY]);
    CheckBoxNOT_FORMULA_DIM_Z = check("CheckBoxNOT_FORMULA_DIM_Z", QStringLiteral("NOT"));
    column(Tree::ctFormulaAlto, QStringLiteral("ALTO/GRUESO"), &EditFORMULA_DIM_Z, "EditFORMULA_DIM_Z",
           {CheckBoxNOT_FORMULA_DIM_Z}, OrderBoxes[obDimZ]);
    criteria->addStretch(1);
    layout->addLayout(criteria);

    auto* splitter = NamedChild<QSplitter>(Body(), QStringLiteral("Splitter"));
    splitter->setOrientation(Qt::Vertical);
    TreeView = NamedChild<QTreeView>(splitter, QStringLiteral("TreeView"));
    TreeView->setRootIsDecorated(false);
    TreeView->setUniformRowHeights(true);
    TreeView->setAlternatingRowColors(true);
    TreeView->header()->hide();
    TreeView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    TreeView->setItemDelegate(new TQueryDeploymentsDelegate(TreeView));
    Memo = NamedChild<QPlainTextEdit>(splitter, QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    splitter->addWidget(TreeView);
    splitter->addWidget(Memo);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    setWindowTitle(QStringLiteral("Consultas en el Desglose de Pedidos"));
}
