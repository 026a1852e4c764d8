#include "Corvelan.BulkScreenView.h"

#include "Corvelan.BulkCriteriaControls.h"
#include "Corvelan.FormControls.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TBulkScreenView::TBulkScreenView(const QString& AName, const QSize& ASize, const QString& APanelName,
                                 QWidget* AOwner)
    : TFormCustomView(AOwner) {
    setObjectName(AName);
    resize(ASize);
    SetPosition(TFormPosition::poScreenCenter);
    FLayout = new QVBoxLayout(Body());
    PanelCriteria = NamedChild<QGroupBox>(Body(), APanelName);
    FLayout->addWidget(PanelCriteria);
}

QHBoxLayout* TBulkScreenView::AddRow() {
    auto* row = new QHBoxLayout;
    FLayout->addLayout(row);
    return row;
}

const TBulkCriterion* TBulkScreenView::Criterion(const QString& AColumn) const {
    for (const TBulkCriterion& criterion : Criteria)
        if (criterion.Column == AColumn) return &criterion;
    return nullptr;
}

bool TBulkScreenView::eventFilter(QObject* watched, QEvent* event) {
    return PressOnF5(*this, watched, event, BtnExecuteSelect) || TFormCustomView::eventFilter(watched, event);
}

QHBoxLayout* TBulkScreenView::NewTitleRow(QWidget* APanel) {
    TextTitle = NamedChild<QLabel>(APanel, QStringLiteral("TextTitle"));
    TextSelection = NamedChild<QLabel>(APanel, QStringLiteral("TextSelection"));
    ImageHelp = NewHelpIcon(APanel);
    auto* row = new QHBoxLayout;
    row->addWidget(TextTitle);
    row->addWidget(TextSelection);
    row->addStretch(1);
    row->addWidget(ImageHelp);
    return row;
}

TBulkCriterion& TBulkScreenView::AddCriterion(QWidget* APanel, const QString& AColumn,
                                              const QString& ALabelName, bool ANegable) {
    TBulkCriterion criterion;
    criterion.Column = AColumn;
    criterion.Label = NamedChild<QLabel>(APanel, ALabelName);
    criterion.Edit = NamedChild<QLineEdit>(APanel, QStringLiteral("Edit") + AColumn);
    criterion.Label->setBuddy(criterion.Edit);
    criterion.OrderBy = EmbedOrderBox(criterion.Edit, AColumn);
    if (ANegable) criterion.Not = NamedChild<QCheckBox>(APanel, QStringLiteral("CheckBoxNOT_") + AColumn);
    Criteria.append(criterion);
    return Criteria.last();
}

void TBulkScreenView::PlaceCriterion(QGridLayout& AGrid, const TBulkCriterion& ACriterion, int ARow,
                                     int AColumn) {
    AGrid.addWidget(ACriterion.Label, ARow, AColumn);
    AGrid.addWidget(ACriterion.Edit, ARow, AColumn + 1, 1, 2);
    if (ACriterion.Not) AGrid.addWidget(ACriterion.Not, ARow, AColumn + 3);
    if (ACriterion.Menu) AGrid.addWidget(ACriterion.Menu, ARow, AColumn + 4);
}

QHBoxLayout* TBulkScreenView::AddListButtons(bool AStatement) {
    const auto button = [this](const char* AName) {
        return NamedChild<QPushButton>(Body(), QString::fromLatin1(AName));
    };
    BtnExecuteSelect = button("BtnExecuteSelect");
    BtnSaveToDatabase = button("BtnSaveToDatabase");
    BtnCancel = button("BtnCancel");
    if (AStatement) {
        BtnViewQuery = button("BtnViewQuery");
        BtnCleanupPrevExists = button("BtnCleanupPrevExists");
    }
    BtnCleanupMarked = button("BtnCleanupMarked");
    QHBoxLayout* row = AddRow();
    for (QPushButton* search : {BtnExecuteSelect, BtnSaveToDatabase, BtnCancel, BtnViewQuery})
        if (search) row->addWidget(search);
    return row;
}

void TBulkScreenView::AddGrid(QAbstractItemView::EditTriggers ATriggers) {
    Grid = NamedChild<QTableView>(Body(), QStringLiteral("Grid"));
    Grid->setAlternatingRowColors(true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(ATriggers);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Grid->verticalHeader()->setDefaultSectionSize(20);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    FLayout->addWidget(Grid, 1);
}

void TBulkScreenView::AddMemo(const QFont& AFont) {
    Memo = NamedChild<QPlainTextEdit>(Body(), QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setFont(AFont);
    Memo->hide();
    FLayout->addWidget(Memo, 1);
}

void TBulkScreenView::BuildCheckMarkMenu() {
    PopupMenuCHECK_MARK = NamedChild<QMenu>(this, QStringLiteral("PopupMenuCHECK_MARK"));
    MenuItemCheckAll = NamedAction(PopupMenuCHECK_MARK, QStringLiteral("MenuItemCheckAll"));
    MenuItemUncheckAll = NamedAction(PopupMenuCHECK_MARK, QStringLiteral("MenuItemUncheckAll"));
    MenuItemToggleChecks = NamedAction(PopupMenuCHECK_MARK, QStringLiteral("MenuItemToggleChecks"));
}

QAction* TBulkScreenView::NamedAction(QMenu* AMenu, const QString& AName, const QString& ACaption) {
    QAction* action = AMenu->addAction(ACaption);
    action->setObjectName(AName);
    return action;
}
