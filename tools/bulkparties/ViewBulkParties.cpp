#include "ViewBulkParties.h"

#include "Corvelan.FormControls.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

TBulkPartiesView::TBulkPartiesView(const QString& AName, const QString& AKeyField, const QString& ANameField,
                                   const QStringList& AMenuColumns, QWidget* AOwner)
    : TBulkScreenView(AName, QSize(1100, 640), QStringLiteral("ExpanderSelection"), AOwner) {
    BuildSelection(AKeyField, ANameField);
    QHBoxLayout* buttons = AddListButtons(true);
    buttons->addStretch(1);
    buttons->addWidget(BtnCleanupPrevExists);
    buttons->addWidget(BtnCleanupMarked);
    BuildMenuButtons(AddRow(), AKeyField, ANameField, AMenuColumns);
    AddGrid(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    AddMemo(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    BuildMenus(AKeyField, ANameField);
}

void TBulkPartiesView::BuildSelection(const QString& AKeyField, const QString& ANameField) {
    auto* grid = new QGridLayout(PanelCriteria);
    QHBoxLayout* header = NewTitleRow(PanelCriteria);
    QFont title = TextTitle->font();
    title.setBold(true);
    TextTitle->setFont(title);
    header->insertSpacing(1, 12);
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
        // The code and name on the left, the other three on the right.
        PlaceCriterion(*grid,
                       AddCriterion(PanelCriteria, field.Column, QLatin1String(field.Label), field.Negable),
                       1 + (index < 2 ? index : index - 2), index < 2 ? 0 : 4);
        ++index;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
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
    BuildCheckMarkMenu();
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

QPushButton* TBulkPartiesView::MenuButton(const QString& AColumn) const {
    for (const TBulkPartyMenuButton& button : MenuButtons)
        if (button.Column == AColumn) return button.Button;
    return nullptr;
}
