#include "ViewOrderGroups.h"

#include "Corvelan.FormControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QToolButton* RefreshImage(QWidget* AParent, const QString& AName) {
    auto* image = NamedChild<QToolButton>(AParent, AName);
    image->setIcon(AParent->style()->standardIcon(QStyle::SP_BrowserReload));
    image->setAutoRaise(true);
    image->setFocusPolicy(Qt::NoFocus);
    return image;
}

void SetListLook(QTableView* AGrid) {
    AGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    AGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    AGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AGrid->setAlternatingRowColors(true);
    AGrid->verticalHeader()->setDefaultSectionSize(19);
    AGrid->verticalHeader()->hide();
}

} // namespace

TOrderGroupsView::TOrderGroupsView(const QString& AName, QWidget* AOwner) : TFormModuleView(AOwner) {
    setObjectName(AName);
    EditSearch->setObjectName(QStringLiteral("EditSearchText"));
    EditSearch->setClearButtonEnabled(true);
    GridMain->setObjectName(QStringLiteral("ListGrid"));
    SetListLook(GridMain);
    BuildSearchExtras();
    auto* layout = new QVBoxLayout(EditFields);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildHeader();
    BuildDetails();
    layout->addWidget(PanelHeader);
    layout->addWidget(TabDetails, 1);
    ExpanderPreviousStates = NamedChild<QGroupBox>(EditFields, QStringLiteral("ExpanderPreviousStates"));
    ExpanderPreviousStates->setTitle(QStringLiteral("Mostrar Estados Anteriores"));
    ExpanderPreviousStates->setCheckable(true);
    ExpanderPreviousStates->setChecked(false);
    auto* states = new QVBoxLayout(ExpanderPreviousStates);
    TreeViewPreviousStates =
        NamedChild<QTreeWidget>(ExpanderPreviousStates, QStringLiteral("TreeViewPreviousStates"));
    TreeViewPreviousStates->setHeaderHidden(true);
    TreeViewPreviousStates->setRootIsDecorated(false);
    TreeViewPreviousStates->setMaximumHeight(120);
    TreeViewPreviousStates->setVisible(false);
    connect(ExpanderPreviousStates, &QGroupBox::toggled, TreeViewPreviousStates, &QWidget::setVisible);
    states->addWidget(TreeViewPreviousStates);
    layout->addWidget(ExpanderPreviousStates);
    ImageHelp = NewHelpIcon(EditPage);
    if (auto* bottom = EditPage->layout()) {
        auto* buttons = static_cast<QBoxLayout*>(bottom->itemAt(bottom->count() - 1)->layout());
        buttons->addWidget(ImageHelp);
    }
    resize(1100, 720);
}

void TOrderGroupsView::BuildSearchExtras() {
    auto* layout = static_cast<QVBoxLayout*>(SearchPage->layout());
    layout->removeWidget(EditSearch);
    auto* row = new QHBoxLayout;
    ImageRefreshSearch = RefreshImage(SearchPage, QStringLiteral("ImageRefreshSearch"));
    ImageHelpSearch = NewHelpIcon(SearchPage, QStringLiteral("ImageHelpSearch"));
    BtnEditPage = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnEditPage"));
    BtnQuickNew = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnQuickNew"));
    row->addWidget(EditSearch, 1);
    row->addWidget(ImageRefreshSearch);
    row->addWidget(BtnQuickNew);
    row->addWidget(BtnEditPage);
    row->addWidget(ImageHelpSearch);
    layout->insertLayout(0, row);
}

void TOrderGroupsView::AddLabel(QLabel* ALabel, QWidget* ABuddy) {
    ALabel->setBuddy(ABuddy);
    FLabels << ALabel;
}

QLineEdit* TOrderGroupsView::LabelledEdit(QGridLayout* AGrid, int ARow, int AColumn, const QString& AField) {
    QWidget* parent = AGrid->parentWidget();
    auto* label = NamedChild<QLabel>(parent, QStringLiteral("Label") + AField);
    auto* edit = NamedChild<QLineEdit>(parent, QStringLiteral("Edit") + AField);
    AddLabel(label, edit);
    AGrid->addWidget(label, ARow, AColumn);
    AGrid->addWidget(edit, ARow, AColumn + 1);
    return edit;
}

QLineEdit* TOrderGroupsView::FigureEdit(int AColumn, const QString& AField) {
    QLineEdit* edit = LabelledEdit(Figures, 0, AColumn, AField);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QLabel* TOrderGroupsView::Label(const QString& AField) const {
    for (QLabel* label : FLabels)
        if (label->objectName() == QStringLiteral("Label") + AField) return label;
    return nullptr;
}

void TOrderGroupsView::BuildHeader() {
    PanelHeader = NamedChild<QWidget>(EditFields, QStringLiteral("PanelHeader"));
    HeaderFields = new QGridLayout(PanelHeader);
    LabelCurrentState = NamedChild<QLabel>(PanelHeader, QStringLiteral("LabelCurrentState"));
    LabelCurrentState->setText(QStringLiteral("Estado Actual"));
    EditDS_DOC_STATE = NamedChild<QLineEdit>(PanelHeader, QStringLiteral("EditDS_DOC_STATE"));
    LabelCurrentState->setBuddy(EditDS_DOC_STATE);
    BtnNextState = NamedChild<QPushButton>(PanelHeader, QStringLiteral("BtnNextState"));
    PopupMenuNextState = new QMenu(this);
    PopupMenuNextState->setObjectName(QStringLiteral("PopupMenuNextState"));

    HeaderTools = new QHBoxLayout;
    BtnDsgReports = NamedChild<QPushButton>(PanelHeader, QStringLiteral("BtnDsgReports"));
    ImageRefreshEdit = RefreshImage(PanelHeader, QStringLiteral("ImageRefreshEdit"));
    BtnFirst = NamedChild<QPushButton>(PanelHeader, QStringLiteral("BtnFirst"));
    BtnPrior = NamedChild<QPushButton>(PanelHeader, QStringLiteral("BtnPrior"));
    BtnNext = NamedChild<QPushButton>(PanelHeader, QStringLiteral("BtnNext"));
    BtnLast = NamedChild<QPushButton>(PanelHeader, QStringLiteral("BtnLast"));
    BtnFirst->setText(QStringLiteral("|<"));
    BtnPrior->setText(QStringLiteral("<"));
    BtnNext->setText(QStringLiteral(">"));
    BtnLast->setText(QStringLiteral(">|"));
    BtnBackToSearch = NamedChild<QPushButton>(PanelHeader, QStringLiteral("BtnBackToSearch"));
    // The report list button stands with the header's tools.
    BtnReport->setParent(PanelHeader);
    for (QWidget* tool : std::initializer_list<QWidget*>{BtnReport, BtnDsgReports, ImageRefreshEdit})
        HeaderTools->addWidget(tool);
    HeaderTools->addStretch(1);
    for (QWidget* tool :
         std::initializer_list<QWidget*>{BtnFirst, BtnPrior, BtnNext, BtnLast, BtnBackToSearch})
        HeaderTools->addWidget(tool);
}

void TOrderGroupsView::BuildDetails() {
    TabDetails = NamedChild<QTabWidget>(EditFields, QStringLiteral("TabDetails"));
    TabLines = NamedChild<QWidget>(TabDetails, QStringLiteral("TabLines"));
    TabDetails->addTab(TabLines, QStringLiteral("Lines"));
    auto* layout = new QVBoxLayout(TabLines);
    Figures = new QGridLayout;
    layout->addLayout(Figures);
    MemoNOTES = NamedChild<QPlainTextEdit>(TabLines, QStringLiteral("MemoNOTES"));
    MemoNOTES->setMaximumHeight(60);
    auto* buttons = new QHBoxLayout;
    BtnAttachOrders = NamedChild<QPushButton>(TabLines, QStringLiteral("BtnAttachOrders"));
    BtnRemoveOrder = NamedChild<QPushButton>(TabLines, QStringLiteral("BtnRemoveOrder"));
    DropTargetOrderMnf = NamedChild<QLabel>(TabLines, QStringLiteral("DropTargetOrderMnf"));
    DropTargetOrderMnf->setText(QStringLiteral("Soltar aquí el pedido a adjuntar"));
    DropTargetOrderMnf->setFrameShape(QFrame::StyledPanel);
    DropTargetOrderMnf->setAlignment(Qt::AlignCenter);
    buttons->addWidget(BtnAttachOrders);
    buttons->addWidget(BtnRemoveOrder);
    buttons->addWidget(DropTargetOrderMnf, 1);
    layout->addLayout(buttons);
    LinesGrid = NamedChild<QTableView>(TabLines, QStringLiteral("LinesGrid"));
    SetListLook(LinesGrid);
    layout->addWidget(LinesGrid, 1);
}

void TOrderGroupsView::FinishHeader(int AStateRow, int AColumns, int AFigureColumns) {
    HeaderFields->addWidget(LabelCurrentState, AStateRow, 0);
    HeaderFields->addWidget(EditDS_DOC_STATE, AStateRow, 1);
    HeaderFields->addWidget(BtnNextState, AStateRow, 2);
    HeaderFields->addLayout(HeaderTools, AStateRow + 1, 0, 1, AColumns);
    auto* notesLabel = NamedChild<QLabel>(TabLines, QStringLiteral("LabelNOTES"));
    AddLabel(notesLabel, MemoNOTES);
    Figures->addWidget(notesLabel, 1, 0);
    Figures->addWidget(MemoNOTES, 1, 1, 1, AFigureColumns - 1);
}
