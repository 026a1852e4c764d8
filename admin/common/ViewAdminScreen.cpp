#include "ViewAdminScreen.h"

#include "Corvelan.FormControls.h"
#include "ViewStyledRows.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QToolButton* NewImage(const QString& AName, QStyle::StandardPixmap APicture, QWidget* AParent) {
    auto* image = NamedChild<QToolButton>(AParent, AName);
    image->setIcon(AParent->style()->standardIcon(APicture));
    image->setAutoRaise(true);
    return image;
}

QPushButton* NewButton(const QString& AName, const QString& AText, QWidget* AParent) {
    auto* button = NamedChild<QPushButton>(AParent, AName);
    button->setText(AText);
    return button;
}

} // namespace

TAdminScreenView::TAdminScreenView(QWidget* AOwner) : TFormModuleView(AOwner) {
    BtnReport->hide();
    BuildSearchExtras();
    BuildEditFields();
    resize(546, 509);
}

void TAdminScreenView::BuildSearchExtras() {
    GridMain->verticalHeader()->setDefaultSectionSize(TStyledRow::Height);
    GridMain->setAlternatingRowColors(true);
    GridMain->horizontalHeader()->hide();
    TStyledRow::PrepareList(*GridMain);
    BtnGoEdition = NewButton(QStringLiteral("BtnGoEdition"), QStringLiteral(">"), SearchPage);
    ImageHelpSearch = NewImage(QStringLiteral("ImageHelpSearch"), QStyle::SP_MessageBoxQuestion, SearchPage);
    auto* row = new QHBoxLayout;
    row->addWidget(ImageHelpSearch);
    row->addStretch(1);
    row->addWidget(BtnGoEdition);
    static_cast<QVBoxLayout*>(SearchPage->layout())->insertLayout(0, row);
}

void TAdminScreenView::BuildEditFields() {
    QWidget* parent = EditFields;
    BtnGoSearch = NewButton(QStringLiteral("BtnGoSearch"), QStringLiteral("<"), parent);
    BtnFirst = NewButton(QStringLiteral("BtnFirst"), QStringLiteral("|<"), parent);
    BtnPrior = NewButton(QStringLiteral("BtnPrior"), QStringLiteral("<"), parent);
    BtnNext = NewButton(QStringLiteral("BtnNext"), QStringLiteral(">"), parent);
    BtnLast = NewButton(QStringLiteral("BtnLast"), QStringLiteral(">|"), parent);
    ImageHelpEdit = NewImage(QStringLiteral("ImageHelpEdit"), QStyle::SP_MessageBoxQuestion, parent);
    auto* navigation = new QHBoxLayout;
    for (QWidget* widget : QList<QWidget*>{BtnGoSearch, BtnFirst, BtnPrior, BtnNext, BtnLast})
        navigation->addWidget(widget);
    navigation->addStretch(1);
    navigation->addWidget(ImageHelpEdit);

    Fields = new QFormLayout;
    FieldButtons = new QHBoxLayout;

    LabelTitleList = NamedChild<QLabel>(parent, QStringLiteral("LabelTitleList"));
    TreeViewProfiles = NamedChild<QTreeWidget>(parent, QStringLiteral("TreeViewProfiles"));
    TreeViewProfiles->setColumnCount(1);
    TreeViewProfiles->setHeaderHidden(true);
    TreeViewProfiles->setRootIsDecorated(false);
    TreeViewProfiles->setUniformRowHeights(true);
    TStyledRow::PrepareList(*TreeViewProfiles);
    BtnIncludeProfile = NewImage(QStringLiteral("BtnIncludeProfile"), QStyle::SP_FileDialogNewFolder, parent);
    BtnExcludeProfile = NewImage(QStringLiteral("BtnExcludeProfile"), QStyle::SP_TrashIcon, parent);
    auto* assignmentButtons = new QVBoxLayout;
    assignmentButtons->addWidget(BtnIncludeProfile);
    assignmentButtons->addWidget(BtnExcludeProfile);
    assignmentButtons->addStretch(1);
    auto* assignments = new QHBoxLayout;
    assignments->addWidget(TreeViewProfiles, 1);
    assignments->addLayout(assignmentButtons);

    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(navigation);
    layout->addLayout(Fields);
    layout->addLayout(FieldButtons);
    layout->addWidget(LabelTitleList);
    layout->addLayout(assignments, 1);
}

bool TAdminScreenView::ChildOpen() const {
    return !Body()->isEnabled();
}

void TAdminScreenView::SetChildOpen(bool AOpen) {
    Body()->setEnabled(!AOpen);
}

bool TAdminScreenView::FormCloseQuery() {
    return !ChildOpen() && TFormModuleView::FormCloseQuery();
}
