#include "ViewBulkItems.h"

#include "Corvelan.BulkCriteriaControls.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.FormControls.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct TCriterionSpec {
    const char* Column;
    bool Negable;
};

constexpr TCriterionSpec CriterionSpecs[TBulkItemsView::CriteriaCount] = {
    {"CD_ITEM", true},  {"DS_ITEM", true},      {"DIM_X", false},   {"DIM_Y", false},
    {"DIM_Z", false},   {"CD_ITEM_TYPE", true}, {"MNF_PATH", true}, {"CD_FAMILY", true},
    {"CD_COLOR", true}, {"CD_WARNING", true}};

// Menu captions are the same in every language.
QAction* NamedAction(QMenu* AMenu, const char* AName, const char* ACaption) {
    QAction* action = AMenu->addAction(QString::fromUtf8(ACaption));
    action->setObjectName(QString::fromLatin1(AName));
    return action;
}

QPushButton* MenuButton(QWidget* AParent, const QString& AName) {
    auto* button = NamedChild<QPushButton>(AParent, AName);
    button->setText(QStringLiteral("..."));
    button->setFixedWidth(28);
    return button;
}

} // namespace

TBulkItemsView::TBulkItemsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("BulkItemsView"));
    resize(984, 709);
    SetPosition(TFormPosition::poScreenCenter);
    auto* layout = new QVBoxLayout(Body());
    PanelCriteria = NamedChild<QGroupBox>(Body(), QStringLiteral("PanelCriteria"));
    PanelCriteria->setCheckable(false);
    layout->addWidget(PanelCriteria);
    BuildCriteria(PanelCriteria);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    BuildButtons(Body(), buttons);
    Grid = NamedChild<QTableView>(Body(), QStringLiteral("Grid"));
    Grid->setAlternatingRowColors(true);
    Grid->setShowGrid(true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                          QAbstractItemView::SelectedClicked);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Grid->verticalHeader()->setDefaultSectionSize(20);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(Grid, 1);
    Memo = NamedChild<QPlainTextEdit>(Body(), QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setFont(QFont(QStringLiteral("Courier New")));
    Memo->hide();
    layout->addWidget(Memo, 1);
    BuildMenus();
}

void TBulkItemsView::BuildCriteria(QWidget* APanel) {
    auto* grid = new QGridLayout(APanel);
    TextTitle = NamedChild<QLabel>(APanel, QStringLiteral("TextTitle"));
    TextSelection = NamedChild<QLabel>(APanel, QStringLiteral("TextSelection"));
    ImageHelp = NewHelpIcon(APanel);
    BtnMenuCheckMark = MenuButton(APanel, QStringLiteral("BtnMenuCheckMark"));
    auto* header = new QHBoxLayout;
    header->addWidget(BtnMenuCheckMark);
    header->addWidget(TextTitle);
    header->addWidget(TextSelection);
    header->addStretch(1);
    header->addWidget(ImageHelp);
    grid->addLayout(header, 0, 0, 1, 10);
    CheckBoxWITHOUT_CONFIGURATION =
        NamedChild<QCheckBox>(APanel, QStringLiteral("CheckBoxWITHOUT_CONFIGURATION"));
    grid->addWidget(CheckBoxWITHOUT_CONFIGURATION, 1, 1, 1, 3);
    for (int i = 0; i < CriteriaCount; ++i) {
        TBulkItemCriterion& criterion = Criteria[size_t(i)];
        criterion.Column = QString::fromLatin1(CriterionSpecs[i].Column);
        criterion.Label = NamedChild<QLabel>(APanel, QStringLiteral("Label") + criterion.Column);
        criterion.Edit = NamedChild<QLineEdit>(APanel, QStringLiteral("Edit") + criterion.Column);
        criterion.Label->setBuddy(criterion.Edit);
        criterion.OrderBy = EmbedOrderBox(criterion.Edit, criterion.Column);
        if (CriterionSpecs[i].Negable) {
            criterion.Not = NamedChild<QCheckBox>(APanel, QStringLiteral("CheckBoxNOT_") + criterion.Column);
            criterion.Not->setText(QStringLiteral("NOT"));
        }
        criterion.Menu = MenuButton(APanel, QStringLiteral("BtnMenu") + criterion.Column);
        // Two columns of five criteria.
        const int row = 2 + i % 5;
        const int column = (i / 5) * 5;
        grid->addWidget(criterion.Label, row, column);
        grid->addWidget(criterion.Edit, row, column + 1, 1, 2);
        if (criterion.Not) grid->addWidget(criterion.Not, row, column + 3);
        grid->addWidget(criterion.Menu, row, column + 4);
    }
}

void TBulkItemsView::BuildButtons(QWidget* AParent, QBoxLayout* ALayout) {
    BtnExecuteSelect = NamedChild<QPushButton>(AParent, QStringLiteral("BtnExecuteSelect"));
    BtnSaveToDatabase = NamedChild<QPushButton>(AParent, QStringLiteral("BtnSaveToDatabase"));
    BtnCancel = NamedChild<QPushButton>(AParent, QStringLiteral("BtnCancel"));
    BtnViewQuery = NamedChild<QPushButton>(AParent, QStringLiteral("BtnViewQuery"));
    BtnCleanupPrevExists = NamedChild<QPushButton>(AParent, QStringLiteral("BtnCleanupPrevExists"));
    BtnCleanupMarked = NamedChild<QPushButton>(AParent, QStringLiteral("BtnCleanupMarked"));
    for (QPushButton* button : {BtnExecuteSelect, BtnSaveToDatabase, BtnCancel, BtnViewQuery})
        ALayout->addWidget(button);
    ALayout->addStretch(1);
    for (QPushButton* button : {BtnCleanupPrevExists, BtnCleanupMarked})
        ALayout->addWidget(button);
}

void TBulkItemsView::BuildMenus() {
    PopupMenuCHECK_MARK = NamedChild<QMenu>(this, QStringLiteral("PopupMenuCHECK_MARK"));
    MenuItemCheckAll = NamedAction(PopupMenuCHECK_MARK, "MenuItemCheckAll", "Marca Todo");
    MenuItemUncheckAll = NamedAction(PopupMenuCHECK_MARK, "MenuItemUncheckAll", "Desmarca Todo");
    MenuItemToggleChecks = NamedAction(PopupMenuCHECK_MARK, "MenuItemToggleChecks", "Intercambia Valores");
    PopupMenuCD_ITEM = NamedChild<QMenu>(this, QStringLiteral("PopupMenuCD_ITEM"));
    MenuItemCopyItems =
        NamedAction(PopupMenuCD_ITEM, "MenuItemCopyItems", "Copiar Artículos en... (+configuración)");
    MenuItemDeleteItems =
        NamedAction(PopupMenuCD_ITEM, "MenuItemDeleteItems", "Eliminar Artículos, su configuración y demás.");
    MenuItemCopyConfigurationFrom = NamedAction(PopupMenuCD_ITEM, "MenuItemCopyConfigurationFrom",
                                                "Importar (combinando) configuración desde...");
    MenuItemDeleteConfiguration =
        NamedAction(PopupMenuCD_ITEM, "MenuItemDeleteConfiguration", "Eliminar Configuración Actual");
    PopupMenuDS_ITEM = NamedChild<QMenu>(this, QStringLiteral("PopupMenuDS_ITEM"));
    MenuItemRemoveFirstCaseOf =
        NamedAction(PopupMenuDS_ITEM, "MenuItemRemoveFirstCaseOf", "Quitar Primera Ocurrencia de...");
    MenuItemReplaceTextBy =
        NamedAction(PopupMenuDS_ITEM, "MenuItemReplaceTextBy", "Sustituir un texto por...");
    MenuItemAddATextAt = NamedAction(PopupMenuDS_ITEM, "MenuItemAddATextAt", "Añadir un text en...");
    PopupChangeValue = NamedChild<QMenu>(this, QStringLiteral("PopupChangeValue"));
    MenuItemAskForNewValue =
        NamedAction(PopupChangeValue, "MenuItemAskForNewValue", "Asignar el siguiente valor...");
    MenuItemConfirmClear = NamedAction(PopupChangeValue, "MenuItemConfirmClear", "Quitar Valor Actual");
    PopupMenuMNF_PATH = NamedChild<QMenu>(this, QStringLiteral("PopupMenuMNF_PATH"));
    MenuItemPathReplaceTextBy =
        NamedAction(PopupMenuMNF_PATH, "MenuItemPathReplaceTextBy", "Sustituir un texto por...");
    MenuItemPathAddATextAt = NamedAction(PopupMenuMNF_PATH, "MenuItemPathAddATextAt", "Añadir un text en...");
}

const TBulkItemCriterion* TBulkItemsView::Criterion(const QString& AColumn) const {
    for (const TBulkItemCriterion& criterion : Criteria)
        if (criterion.Column == AColumn) return &criterion;
    return nullptr;
}

bool TBulkItemsView::eventFilter(QObject* watched, QEvent* event) {
    return PressOnF5(*this, watched, event, BtnExecuteSelect) || TFormCustomView::eventFilter(watched, event);
}
