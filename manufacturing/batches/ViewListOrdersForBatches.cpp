#include "ViewListOrdersForBatches.h"

#include "Corvelan.FormControls.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TListOrdersForBatchesView::TListOrdersForBatchesView(const QString& AName, QWidget* AOwner)
    : TFormCustomView(AOwner) {
    setObjectName(AName);
    resize(927, 709);
    SetPosition(TFormPosition::poScreenCenter);
    auto* layout = new QVBoxLayout(Body());
    ExpanderSelection = NamedChild<QGroupBox>(Body(), QStringLiteral("ExpanderSelection"));
    layout->addWidget(ExpanderSelection);
    auto* panel = new QVBoxLayout(ExpanderSelection);

    auto* top = new QHBoxLayout;
    panel->addLayout(top);
    ImageModule = NamedChild<QLabel>(ExpanderSelection, QStringLiteral("ImageModule"));
    ImageModule->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    BtnAddSelectedOrders = NamedChild<QPushButton>(ExpanderSelection, QStringLiteral("BtnAddSelectedOrders"));
    BtnAddSelectedOrders->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    TextTitle = NamedChild<QLabel>(ExpanderSelection, QStringLiteral("TextTitle"));
    QFont title = TextTitle->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.4);
    TextTitle->setFont(title);
    TextSelection = NamedChild<QLabel>(ExpanderSelection, QStringLiteral("TextSelection"));
    BtnCleanupMarked = NamedChild<QPushButton>(ExpanderSelection, QStringLiteral("BtnCleanupMarked"));
    BtnMenuCheckMark = NamedChild<QPushButton>(ExpanderSelection, QStringLiteral("BtnMenuCheckMark"));
    BtnMenuCheckMark->setText(QStringLiteral("✓"));
    ImageHelp = NewHelpIcon(ExpanderSelection);
    top->addWidget(ImageModule);
    top->addWidget(BtnAddSelectedOrders);
    top->addSpacing(12);
    top->addWidget(TextTitle);
    top->addSpacing(12);
    top->addWidget(TextSelection);
    top->addStretch(1);
    top->addWidget(BtnCleanupMarked);
    top->addWidget(BtnMenuCheckMark);
    top->addWidget(ImageHelp);

    auto* search = new QHBoxLayout;
    panel->addLayout(search);
    EditSearchText = NamedChild<QLineEdit>(ExpanderSelection, QStringLiteral("EditSearchText"));
    EditSearchText->setClearButtonEnabled(true);
    EditSearchText->setPlaceholderText(QStringLiteral("Search by Code"));
    ImageSearch = NamedChild<QToolButton>(ExpanderSelection, QStringLiteral("ImageSearch"));
    ImageSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ImageSearch->setAutoRaise(true);
    ImageSearch->setFocusPolicy(Qt::NoFocus);
    search->addWidget(EditSearchText, 1);
    search->addWidget(ImageSearch);

    auto* criteria = new QHBoxLayout;
    panel->addLayout(criteria);
    LabelSerial = NamedChild<QLabel>(ExpanderSelection, QStringLiteral("LabelSerial"));
    LabelSerial->setText(QStringLiteral("Serial"));
    ComboBoxCD_SERIAL = NamedChild<QComboBox>(ExpanderSelection, QStringLiteral("ComboBoxCD_SERIAL"));
    ComboBoxCD_SERIAL->setMinimumWidth(80);
    LabelSerial->setBuddy(ComboBoxCD_SERIAL);
    criteria->addWidget(LabelSerial);
    criteria->addWidget(ComboBoxCD_SERIAL);
    Claim = NewChoice(QStringLiteral("Claim"));
    Urgent = NewChoice(QStringLiteral("Urgent"));
    Export = NewChoice(QStringLiteral("Export"));
    for (const TYesNoChoice* choice : {&Claim, &Urgent, &Export})
        criteria->addWidget(choice->Group);
    criteria->addStretch(1);
    TextLeftOut = NamedChild<QLabel>(ExpanderSelection, QStringLiteral("TextLeftOut"));
    TextLeftOut->setWordWrap(true);
    TextLeftOut->hide();
    panel->addWidget(TextLeftOut);

    Grid = NamedChild<QTableView>(Body(), QStringLiteral("Grid"));
    Grid->setAlternatingRowColors(true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Grid->horizontalHeader()->setSectionsClickable(true);
    Grid->verticalHeader()->setDefaultSectionSize(20);
    Grid->setTabKeyNavigation(true);
    layout->addWidget(Grid, 1);

    PopupMenuCHECK_MARK = new QMenu(this);
    PopupMenuCHECK_MARK->setObjectName(QStringLiteral("PopupMenuCHECK_MARK"));
    const auto item = [this](const QString& AName, const QString& AText) {
        QAction* action = PopupMenuCHECK_MARK->addAction(AText);
        action->setObjectName(AName);
        return action;
    };
    MenuItemCheckAll = item(QStringLiteral("MenuItemCheckAll"), QStringLiteral("Marca Todo"));
    MenuItemUncheckAll = item(QStringLiteral("MenuItemUncheckAll"), QStringLiteral("Desmarca Todo"));
    MenuItemToggleChecks =
        item(QStringLiteral("MenuItemToggleChecks"), QStringLiteral("Intercambia Valores"));
}

TYesNoChoice TListOrdersForBatchesView::NewChoice(const QString& AName) {
    TYesNoChoice choice;
    choice.Group = NamedChild<QGroupBox>(ExpanderSelection, QStringLiteral("GroupBox") + AName);
    auto* layout = new QHBoxLayout(choice.Group);
    choice.Yes = NamedChild<QRadioButton>(choice.Group, QStringLiteral("RadioButton%1Yes").arg(AName));
    choice.No = NamedChild<QRadioButton>(choice.Group, QStringLiteral("RadioButton%1No").arg(AName));
    choice.Indifferent =
        NamedChild<QRadioButton>(choice.Group, QStringLiteral("RadioButton%1Indifferent").arg(AName));
    for (QRadioButton* button : {choice.Yes, choice.No, choice.Indifferent})
        layout->addWidget(button);
    choice.Indifferent->setChecked(true);
    return choice;
}
