#include "ViewBulkPrices.h"

#include "Corvelan.FormControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <iterator>

namespace {

constexpr TBulkCriterionSpec CriterionSpecs[] = {
    {"CD_ITEM", true},  {"DS_ITEM", true},      {"DIM_X", false},   {"DIM_Y", false},
    {"DIM_Z", false},   {"CD_ITEM_TYPE", true}, {"MNF_PATH", true}, {"CD_FAMILY", true},
    {"CD_COLOR", true}, {"CD_WARNING", true}};

} // namespace

TBulkPricesView::TBulkPricesView(QWidget* AOwner)
    : TBulkScreenView(QStringLiteral("BulkPricesView"), QSize(1100, 640), QStringLiteral("PanelCriteria"),
                      AOwner) {
    BuildCriteria(PanelCriteria);
    BuildButtons();
    AddGrid(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
            QAbstractItemView::AnyKeyPressed);
    Grid->horizontalHeader()->setSectionsMovable(true);
    BuildMenus();
}

void TBulkPricesView::BuildCriteria(QWidget* APanel) {
    auto* grid = new QGridLayout(APanel);
    grid->addLayout(NewTitleRow(APanel), 0, 0, 1, 8);
    LabelPriceSchema = NamedChild<QLabel>(APanel, QStringLiteral("LabelPriceSchema"));
    ComboBoxCD_SCHEMA = NamedChild<QComboBox>(APanel, QStringLiteral("ComboBoxCD_SCHEMA"));
    CheckBoxWITHOUT_CONFIGURATION =
        NamedChild<QCheckBox>(APanel, QStringLiteral("CheckBoxWITHOUT_CONFIGURATION"));
    grid->addWidget(LabelPriceSchema, 1, 0);
    grid->addWidget(ComboBoxCD_SCHEMA, 1, 1, 1, 2);
    grid->addWidget(CheckBoxWITHOUT_CONFIGURATION, 1, 4, 1, 3);
    for (int i = 0; i < int(std::size(CriterionSpecs)); ++i) {
        const QString column = QString::fromLatin1(CriterionSpecs[i].Column);
        // Two columns of five criteria.
        PlaceCriterion(
            *grid, AddCriterion(APanel, column, QStringLiteral("Label") + column, CriterionSpecs[i].Negable),
            2 + i % 5, (i / 5) * 4);
    }
}

void TBulkPricesView::BuildButtons() {
    QHBoxLayout* buttons = AddListButtons(false);
    buttons->addWidget(BtnCleanupMarked);
    const auto button = [this](const char* AName) {
        return NamedChild<QPushButton>(Body(), QString::fromLatin1(AName));
    };
    BtnMenuCheckMark = button("BtnMenuCheckMark");
    BtnMenuPercentages = button("BtnMenuPercentages");
    BtnMenuValues = button("BtnMenuValues");
    BtnMenuRounds = button("BtnMenuRounds");
    BtnMenuFormula = button("BtnMenuFormula");
    buttons->addStretch(1);
    for (QPushButton* menu :
         {BtnMenuCheckMark, BtnMenuPercentages, BtnMenuValues, BtnMenuRounds, BtnMenuFormula})
        buttons->addWidget(menu);
}

void TBulkPricesView::BuildMenus() {
    BuildCheckMarkMenu();
    const auto menu = [this](const char* AName) {
        return NamedChild<QMenu>(this, QString::fromLatin1(AName));
    };
    const auto action = [](QMenu* AMenu, const char* AName) {
        return NamedAction(AMenu, QString::fromLatin1(AName));
    };
    PopupMenuPercentages = menu("PopupMenuPercentages");
    MenuItemIncrementPercentage = action(PopupMenuPercentages, "MenuItemIncrementPercentage");
    MenuItemDecrementPercentage = action(PopupMenuPercentages, "MenuItemDecrementPercentage");
    PopupMenuValues = menu("PopupMenuValues");
    MenuItemAssignTheNextValue = action(PopupMenuValues, "MenuItemAssignTheNextValue");
    MenuItemClearCurrentValue = action(PopupMenuValues, "MenuItemClearCurrentValue");
    MenuItemIncrementCurrenValue = action(PopupMenuValues, "MenuItemIncrementCurrenValue");
    MenuItemDecrementCurrentValue = action(PopupMenuValues, "MenuItemDecrementCurrentValue");
    MenuItemGenerateRandomValues = action(PopupMenuValues, "MenuItemGenerateRandomValues");
    PopupMenuRounds = menu("PopupMenuRounds");
    MenuItemRoundToInteger = action(PopupMenuRounds, "MenuItemRoundToInteger");
    PopupMenuFormula = menu("PopupMenuFormula");
    MenuItemApplyTheFormula = action(PopupMenuFormula, "MenuItemApplyTheFormula");
}
