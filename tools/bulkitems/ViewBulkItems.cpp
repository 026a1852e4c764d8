#include "ViewBulkItems.h"

#include "Corvelan.FormControls.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

#include <iterator>

namespace {

constexpr TBulkCriterionSpec CriterionSpecs[] = {
    {"CD_ITEM", true},  {"DS_ITEM", true},      {"DIM_X", false},   {"DIM_Y", false},
    {"DIM_Z", false},   {"CD_ITEM_TYPE", true}, {"MNF_PATH", true}, {"CD_FAMILY", true},
    {"CD_COLOR", true}, {"CD_WARNING", true}};

QPushButton* MenuButton(QWidget* AParent, const QString& AName) {
    auto* button = NamedChild<QPushButton>(AParent, AName);
    button->setText(QStringLiteral("..."));
    button->setFixedWidth(28);
    return button;
}

} // namespace

TBulkItemsView::TBulkItemsView(QWidget* AOwner)
    : TBulkScreenView(QStringLiteral("BulkItemsView"), QSize(984, 709), QStringLiteral("PanelCriteria"),
                      AOwner) {
    PanelCriteria->setCheckable(false);
    BuildCriteria(PanelCriteria);
    QHBoxLayout* buttons = AddListButtons(true);
    buttons->addStretch(1);
    buttons->addWidget(BtnCleanupPrevExists);
    buttons->addWidget(BtnCleanupMarked);
    AddGrid(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
            QAbstractItemView::SelectedClicked);
    AddMemo(QFont(QStringLiteral("Courier New")));
    BuildMenus();
}

void TBulkItemsView::BuildCriteria(QWidget* APanel) {
    auto* grid = new QGridLayout(APanel);
    QHBoxLayout* header = NewTitleRow(APanel);
    BtnMenuCheckMark = MenuButton(APanel, QStringLiteral("BtnMenuCheckMark"));
    header->insertWidget(0, BtnMenuCheckMark);
    grid->addLayout(header, 0, 0, 1, 10);
    CheckBoxWITHOUT_CONFIGURATION =
        NamedChild<QCheckBox>(APanel, QStringLiteral("CheckBoxWITHOUT_CONFIGURATION"));
    grid->addWidget(CheckBoxWITHOUT_CONFIGURATION, 1, 1, 1, 3);
    for (int i = 0; i < int(std::size(CriterionSpecs)); ++i) {
        const QString column = QString::fromLatin1(CriterionSpecs[i].Column);
        TBulkCriterion& criterion =
            AddCriterion(APanel, column, QStringLiteral("Label") + column, CriterionSpecs[i].Negable);
        if (criterion.Not) criterion.Not->setText(QStringLiteral("NOT"));
        criterion.Menu = MenuButton(APanel, QStringLiteral("BtnMenu") + column);
        // Two columns of five criteria.
        PlaceCriterion(*grid, criterion, 2 + i % 5, (i / 5) * 5);
    }
}

// Menu captions are the same in every language.
void TBulkItemsView::BuildMenus() {
    BuildCheckMarkMenu();
    MenuItemCheckAll->setText(QStringLiteral("Marca Todo"));
    MenuItemUncheckAll->setText(QStringLiteral("Desmarca Todo"));
    MenuItemToggleChecks->setText(QStringLiteral("Intercambia Valores"));
    const auto action = [](QMenu* AMenu, const char* AName, const char* ACaption) {
        return NamedAction(AMenu, QString::fromLatin1(AName), QString::fromUtf8(ACaption));
    };
    PopupMenuCD_ITEM = NamedChild<QMenu>(this, QStringLiteral("PopupMenuCD_ITEM"));
    MenuItemCopyItems =
        action(PopupMenuCD_ITEM, "MenuItemCopyItems", "Copiar Artículos en... (+configuración)");
    MenuItemDeleteItems =
        action(PopupMenuCD_ITEM, "MenuItemDeleteItems", "Eliminar Artículos, su configuración y demás.");
    MenuItemCopyConfigurationFrom = action(PopupMenuCD_ITEM, "MenuItemCopyConfigurationFrom",
                                           "Importar (combinando) configuración desde...");
    MenuItemDeleteConfiguration =
        action(PopupMenuCD_ITEM, "MenuItemDeleteConfiguration", "Eliminar Configuración Actual");
    PopupMenuDS_ITEM = NamedChild<QMenu>(this, QStringLiteral("PopupMenuDS_ITEM"));
    MenuItemRemoveFirstCaseOf =
        action(PopupMenuDS_ITEM, "MenuItemRemoveFirstCaseOf", "Quitar Primera Ocurrencia de...");
    MenuItemReplaceTextBy = action(PopupMenuDS_ITEM, "MenuItemReplaceTextBy", "Sustituir un texto por...");
    MenuItemAddATextAt = action(PopupMenuDS_ITEM, "MenuItemAddATextAt", "Añadir un text en...");
    PopupChangeValue = NamedChild<QMenu>(this, QStringLiteral("PopupChangeValue"));
    MenuItemAskForNewValue =
        action(PopupChangeValue, "MenuItemAskForNewValue", "Asignar el siguiente valor...");
    MenuItemConfirmClear = action(PopupChangeValue, "MenuItemConfirmClear", "Quitar Valor Actual");
    PopupMenuMNF_PATH = NamedChild<QMenu>(this, QStringLiteral("PopupMenuMNF_PATH"));
    MenuItemPathReplaceTextBy =
        action(PopupMenuMNF_PATH, "MenuItemPathReplaceTextBy", "Sustituir un texto por...");
    MenuItemPathAddATextAt = action(PopupMenuMNF_PATH, "MenuItemPathAddATextAt", "Añadir un text en...");
}
