#include "ViewBulkPrices.h"

#include "Corvelan.BulkCriteriaControls.h"
#include "Corvelan.FormControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct TCriterionSpec {
    const char* Column;
    bool Negable;
};

constexpr TCriterionSpec CriterionSpecs[TBulkPricesView::CriteriaCount] = {
    {"CD_ITEM", true},  {"DS_ITEM", true},      {"DIM_X", false},   {"DIM_Y", false},
    {"DIM_Z", false},   {"CD_ITEM_TYPE", true}, {"MNF_PATH", true}, {"CD_FAMILY", true},
    {"CD_COLOR", true}, {"CD_WARNING", true}};

QAction* NamedAction(QMenu* AMenu, const char* AName) {
    QAction* action = AMenu->addAction(QString());
    action->setObjectName(QString::fromLatin1(AName));
    return action;
}

} // namespace

TBulkPricesView::TBulkPricesView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("BulkPricesView"));
    resize(1100, 640);
    SetPosition(TFormPosition::poScreenCenter);
    auto* layout = new QVBoxLayout(Body());
    PanelCriteria = NamedChild<QGroupBox>(Body(), QStringLiteral("PanelCriteria"));
    layout->addWidget(PanelCriteria);
    BuildCriteria(PanelCriteria);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    BuildButtons(Body(), buttons);
    Grid = NamedChild<QTableView>(Body(), QStringLiteral("Grid"));
    Grid->setAlternatingRowColors(true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    Grid->horizontalHeader()->setSectionsMovable(true);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Grid->verticalHeader()->setDefaultSectionSize(20);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(Grid, 1);
    BuildMenus();
}

void TBulkPricesView::BuildCriteria(QWidget* APanel) {
    auto* grid = new QGridLayout(APanel);
    TextTitle = NamedChild<QLabel>(APanel, QStringLiteral("TextTitle"));
    TextSelection = NamedChild<QLabel>(APanel, QStringLiteral("TextSelection"));
    ImageHelp = NewHelpIcon(APanel);
    auto* header = new QHBoxLayout;
    header->addWidget(TextTitle);
    header->addWidget(TextSelection);
    header->addStretch(1);
    header->addWidget(ImageHelp);
    grid->addLayout(header, 0, 0, 1, 8);
    LabelPriceSchema = NamedChild<QLabel>(APanel, QStringLiteral("LabelPriceSchema"));
    ComboBoxCD_SCHEMA = NamedChild<QComboBox>(APanel, QStringLiteral("ComboBoxCD_SCHEMA"));
    CheckBoxWITHOUT_CONFIGURATION =
        NamedChild<QCheckBox>(APanel, QStringLiteral("CheckBoxWITHOUT_CONFIGURATION"));
    grid->addWidget(LabelPriceSchema, 1, 0);
    grid->addWidget(ComboBoxCD_SCHEMA, 1, 1, 1, 2);
    grid->addWidget(CheckBoxWITHOUT_CONFIGURATION, 1, 4, 1, 3);
    for (int i = 0; i < CriteriaCount; ++i) {
        TBulkPriceCriterion& criterion = Criteria[size_t(i)];
        criterion.Column = QString::fromLatin1(CriterionSpecs[i].Column);
        criterion.Label = NamedChild<QLabel>(APanel, QStringLiteral("Label") + criterion.Column);
        criterion.Edit = NamedChild<QLineEdit>(APanel, QStringLiteral("Edit") + criterion.Column);
        criterion.Label->setBuddy(criterion.Edit);
        criterion.OrderBy = EmbedOrderBox(criterion.Edit, criterion.Column);
        if (CriterionSpecs[i].Negable)
            criterion.Not = NamedChild<QCheckBox>(APanel, QStringLiteral("CheckBoxNOT_") + criterion.Column);
        // Two columns of five criteria.
        const int row = 2 + i % 5;
        const int column = (i / 5) * 4;
        grid->addWidget(criterion.Label, row, column);
        grid->addWidget(criterion.Edit, row, column + 1, 1, 2);
        if (criterion.Not) grid->addWidget(criterion.Not, row, column + 3);
    }
}

void TBulkPricesView::BuildButtons(QWidget* AParent, QBoxLayout* ALayout) {
    BtnExecuteSelect = NamedChild<QPushButton>(AParent, QStringLiteral("BtnExecuteSelect"));
    BtnSaveToDatabase = NamedChild<QPushButton>(AParent, QStringLiteral("BtnSaveToDatabase"));
    BtnCancel = NamedChild<QPushButton>(AParent, QStringLiteral("BtnCancel"));
    BtnCleanupMarked = NamedChild<QPushButton>(AParent, QStringLiteral("BtnCleanupMarked"));
    BtnMenuCheckMark = NamedChild<QPushButton>(AParent, QStringLiteral("BtnMenuCheckMark"));
    BtnMenuPercentages = NamedChild<QPushButton>(AParent, QStringLiteral("BtnMenuPercentages"));
    BtnMenuValues = NamedChild<QPushButton>(AParent, QStringLiteral("BtnMenuValues"));
    BtnMenuRounds = NamedChild<QPushButton>(AParent, QStringLiteral("BtnMenuRounds"));
    BtnMenuFormula = NamedChild<QPushButton>(AParent, QStringLiteral("BtnMenuFormula"));
    for (QPushButton* button : {BtnExecuteSelect, BtnSaveToDatabase, BtnCancel, BtnCleanupMarked})
        ALayout->addWidget(button);
    ALayout->addStretch(1);
    for (QPushButton* button :
         {BtnMenuCheckMark, BtnMenuPercentages, BtnMenuValues, BtnMenuRounds, BtnMenuFormula})
        ALayout->addWidget(button);
}

void TBulkPricesView::BuildMenus() {
    PopupMenuCHECK_MARK = NamedChild<QMenu>(this, QStringLiteral("PopupMenuCHECK_MARK"));
    MenuItemCheckAll = NamedAction(PopupMenuCHECK_MARK, "MenuItemCheckAll");
    MenuItemUncheckAll = NamedAction(PopupMenuCHECK_MARK, "MenuItemUncheckAll");
    MenuItemToggleChecks = NamedAction(PopupMenuCHECK_MARK, "MenuItemToggleChecks");
    PopupMenuPercentages = NamedChild<QMenu>(this, QStringLiteral("PopupMenuPercentages"));
    MenuItemIncrementPercentage = NamedAction(PopupMenuPercentages, "MenuItemIncrementPercentage");
    MenuItemDecrementPercentage = NamedAction(PopupMenuPercentages, "MenuItemDecrementPercentage");
    PopupMenuValues = NamedChild<QMenu>(this, QStringLiteral("PopupMenuValues"));
    MenuItemAssignTheNextValue = NamedAction(PopupMenuValues, "MenuItemAssignTheNextValue");
    MenuItemClearCurrentValue = NamedAction(PopupMenuValues, "MenuItemClearCurrentValue");
    MenuItemIncrementCurrenValue = NamedAction(PopupMenuValues, "MenuItemIncrementCurrenValue");
    MenuItemDecrementCurrentValue = NamedAction(PopupMenuValues, "MenuItemDecrementCurrentValue");
    MenuItemGenerateRandomValues = NamedAction(PopupMenuValues, "MenuItemGenerateRandomValues");
    PopupMenuRounds = NamedChild<QMenu>(this, QStringLiteral("PopupMenuRounds"));
    MenuItemRoundToInteger = NamedAction(PopupMenuRounds, "MenuItemRoundToInteger");
    PopupMenuFormula = NamedChild<QMenu>(this, QStringLiteral("PopupMenuFormula"));
    MenuItemApplyTheFormula = NamedAction(PopupMenuFormula, "MenuItemApplyTheFormula");
}

const TBulkPriceCriterion* TBulkPricesView::Criterion(const QString& AColumn) const {
    for (const TBulkPriceCriterion& criterion : Criteria)
        if (criterion.Column == AColumn) return &criterion;
    return nullptr;
}

bool TBulkPricesView::eventFilter(QObject* watched, QEvent* event) {
    return PressOnF5(*this, watched, event, BtnExecuteSelect) || TFormCustomView::eventFilter(watched, event);
}
