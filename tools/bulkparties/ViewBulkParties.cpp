#include "ViewBulkParties.h"

#include "Corvelan.BulkCriteriaControls.h"
#include "Corvelan.FormControls.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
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

QAction* NamedAction(QMenu* AMenu, const QString& AName) {
    QAction* action = AMenu->addAction(QString());
    action->setObjectName(AName);
    return action;
}

} // namespace

TBulkPartiesView::TBulkPartiesView(const QString& AName, const QString& AKeyField, const QString& ANameField,
                                   const QStringList& AMenuColumns, QWidget* AOwner)
    : TFormCustomView(AOwner) {
    setObjectName(AName);
    resize(1100, 640);
    SetPosition(TFormPosition::poScreenCenter);
    auto* layout = new QVBoxLayout(Body());
    BuildSelection(AKeyField, ANameField);
    layout->addWidget(ExpanderSelection);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    BuildButtons(buttons);
    auto* menus = new QHBoxLayout;
    layout->addLayout(menus);
    BuildMenuButtons(menus, AKeyField, ANameField, AMenuColumns);
    Grid = NamedChild<QTableView>(Body(), QStringLiteral("Grid"));
    Grid->setAlternatingRowColors(true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Grid->verticalHeader()->setDefaultSectionSize(20);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(Grid, 1);
    Memo = NamedChild<QPlainTextEdit>(Body(), QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo->hide();
    layout->addWidget(Memo, 1);
    BuildMenus(AKeyField, ANameField);
}

void TBulkPartiesView::BuildSelection(const QString& AKeyField, const QString& ANameField) {
    ExpanderSelection = NamedChild<QGroupBox>(Body(), QStringLiteral("ExpanderSelection"));
    auto* grid = new QGridLayout(ExpanderSelection);
    TextTitle = NamedChild<QLabel>(ExpanderSelection, QStringLiteral("TextTitle"));
    QFont title = TextTitle->font();
    title.setBold(true);
    TextTitle->setFont(title);
    TextSelection = NamedChild<QLabel>(ExpanderSelection, QStringLiteral("TextSelection"));
    ImageHelp = NewHelpIcon(ExpanderSelection);
    auto* header = new QHBoxLayout;
    header->addWidget(TextTitle);
    header->addSpacing(12);
    header->addWidget(TextSelection);
    header->addStretch(1);
    header->addWidget(ImageHelp);
    grid->addLayout(header, 0, 0, 1, 8);
    const struct {
        QString Column;
        const char* Label;
        bool Negable;
    } fields[] = {{AKeyField, "LabelCode", true},
                  {ANameField, "LabelDescription", true},
                  {QStringLiteral("HIS_CODE"), "LabelHIS_CODE", false},
                  {QStringLiteral("ID_FISCAL"), "LabelID_FISCAL", false},
                  {QStringLiteral("DS_CONTACT"), "LabelDS_CONTACT", false}};
    int index = 0;
    for (const auto& field : fields) {
        TBulkPartyCriterionControls criterion;
        criterion.Column = field.Column;
        criterion.Label = NamedChild<QLabel>(ExpanderSelection, QLatin1String(field.Label));
        criterion.Edit = NamedChild<QLineEdit>(ExpanderSelection, QStringLiteral("Edit") + field.Column);
        criterion.Label->setBuddy(criterion.Edit);
        criterion.OrderBy = EmbedOrderBox(criterion.Edit, field.Column);
        if (field.Negable)
            criterion.Not =
                NamedChild<QCheckBox>(ExpanderSelection, QStringLiteral("CheckBoxNOT_") + field.Column);
        // The code and name on the left, the other three on the right.
        const int row = 1 + (index < 2 ? index : index - 2);
        const int column = index < 2 ? 0 : 4;
        grid->addWidget(criterion.Label, row, column);
        grid->addWidget(criterion.Edit, row, column + 1, 1, 2);
        if (criterion.Not) grid->addWidget(criterion.Not, row, column + 3);
        Criteria.append(criterion);
        ++index;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
}

void TBulkPartiesView::BuildButtons(QBoxLayout* ALayout) {
    BtnExecuteSelect = NamedChild<QPushButton>(Body(), QStringLiteral("BtnExecuteSelect"));
    BtnSaveToDatabase = NamedChild<QPushButton>(Body(), QStringLiteral("BtnSaveToDatabase"));
    BtnCancel = NamedChild<QPushButton>(Body(), QStringLiteral("BtnCancel"));
    BtnViewQuery = NamedChild<QPushButton>(Body(), QStringLiteral("BtnViewQuery"));
    BtnCleanupPrevExists = NamedChild<QPushButton>(Body(), QStringLiteral("BtnCleanupPrevExists"));
    BtnCleanupMarked = NamedChild<QPushButton>(Body(), QStringLiteral("BtnCleanupMarked"));
    for (QPushButton* button : {BtnExecuteSelect, BtnSaveToDatabase, BtnCancel, BtnViewQuery})
        ALayout->addWidget(button);
    ALayout->addStretch(1);
    ALayout->addWidget(BtnCleanupPrevExists);
    ALayout->addWidget(BtnCleanupMarked);
}

void TBulkPartiesView::BuildMenuButtons(QBoxLayout* ALayout, const QString& AKeyField,
                                        const QString& ANameField, const QStringList& AMenuColumns) {
    BtnMenuCheckMark = NamedChild<QPushButton>(Body(), QStringLiteral("BtnMenuCheckMark"));
    ALayout->addWidget(BtnMenuCheckMark);
    for (const QString& column : QStringList{AKeyField, ANameField} + AMenuColumns) {
        auto* button = NamedChild<QPushButton>(Body(), QStringLiteral("BtnMenu") + column);
        MenuButtons.append({column, button});
        ALayout->addWidget(button);
    }
    ALayout->addStretch(1);
}

void TBulkPartiesView::BuildMenus(const QString& AKeyField, const QString& ANameField) {
    PopupMenuCHECK_MARK = NamedChild<QMenu>(this, QStringLiteral("PopupMenuCHECK_MARK"));
    MenuItemCheckAll = NamedAction(PopupMenuCHECK_MARK, QStringLiteral("MenuItemCheckAll"));
    MenuItemUncheckAll = NamedAction(PopupMenuCHECK_MARK, QStringLiteral("MenuItemUncheckAll"));
    MenuItemToggleChecks = NamedAction(PopupMenuCHECK_MARK, QStringLiteral("MenuItemToggleChecks"));
    PopupMenuCode = NamedChild<QMenu>(this, QStringLiteral("PopupMenu") + AKeyField);
    MenuItemCopyToNewCodes = NamedAction(PopupMenuCode, QStringLiteral("MenuItemCopyToNewCodes"));
    MenuItemDeleteListed = NamedAction(PopupMenuCode, QStringLiteral("MenuItemDeleteListed"));
    PopupMenuName = NamedChild<QMenu>(this, QStringLiteral("PopupMenu") + ANameField);
    MenuItemRemoveFirstCaseOf = NamedAction(PopupMenuName, QStringLiteral("MenuItemRemoveFirstCaseOf"));
    MenuItemReplaceTextBy = NamedAction(PopupMenuName, QStringLiteral("MenuItemReplaceTextBy"));
    MenuItemAddATextAt = NamedAction(PopupMenuName, QStringLiteral("MenuItemAddATextAt"));
    PopupChangeValue = NamedChild<QMenu>(this, QStringLiteral("PopupChangeValue"));
    MenuItemAssignTheNextValue = NamedAction(PopupChangeValue, QStringLiteral("MenuItemAssignTheNextValue"));
    MenuItemClearCurrentValue = NamedAction(PopupChangeValue, QStringLiteral("MenuItemClearCurrentValue"));
}

const TBulkPartyCriterionControls* TBulkPartiesView::Criterion(const QString& AColumn) const {
    for (const TBulkPartyCriterionControls& criterion : Criteria)
        if (criterion.Column == AColumn) return &criterion;
    return nullptr;
}

QPushButton* TBulkPartiesView::MenuButton(const QString& AColumn) const {
    for (const TBulkPartyMenuButton& button : MenuButtons)
        if (button.Column == AColumn) return button.Button;
    return nullptr;
}

bool TBulkPartiesView::eventFilter(QObject* watched, QEvent* event) {
    return PressOnF5(*this, watched, event, BtnExecuteSelect) || TFormCustomView::eventFilter(watched, event);
}
