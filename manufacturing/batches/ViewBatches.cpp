#include "ViewBatches.h"

#include "Corvelan.FormControls.h"

#include <QComboBox>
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

TBatchesView::TBatchesView(QWidget* AOwner) : TFormModuleView(AOwner) {
    setObjectName(QStringLiteral("BatchesView"));
    EditSearch->setObjectName(QStringLiteral("EditSearchText"));
    EditSearch->setClearButtonEnabled(true);
    GridMain->setObjectName(QStringLiteral("ListGrid"));
    SetListLook(GridMain);
    BuildSearchExtras();
    auto* layout = new QVBoxLayout(EditFields);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildHeader());
    layout->addWidget(BuildDetails(), 1);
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

void TBatchesView::BuildSearchExtras() {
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

QLineEdit* TBatchesView::LabelledEdit(QGridLayout* AGrid, int ARow, int AColumn, const QString& AField) {
    QWidget* parent = AGrid->parentWidget();
    auto* label = NamedChild<QLabel>(parent, QStringLiteral("Label") + AField);
    auto* edit = NamedChild<QLineEdit>(parent, QStringLiteral("Edit") + AField);
    label->setBuddy(edit);
    FLabels << label;
    AGrid->addWidget(label, ARow, AColumn);
    AGrid->addWidget(edit, ARow, AColumn + 1);
    return edit;
}

QLabel* TBatchesView::Label(const QString& AField) const {
    for (QLabel* label : FLabels)
        if (label->objectName() == QStringLiteral("Label") + AField) return label;
    return nullptr;
}

QWidget* TBatchesView::BuildHeader() {
    PanelHeader = NamedChild<QWidget>(EditFields, QStringLiteral("PanelHeader"));
    auto* grid = new QGridLayout(PanelHeader);
    EditNM_BATCH = LabelledEdit(grid, 0, 0, QStringLiteral("NM_BATCH"));
    EditUID_BATCH = LabelledEdit(grid, 0, 2, QStringLiteral("UID_BATCH"));
    EditDS_BATCH = LabelledEdit(grid, 1, 0, QStringLiteral("DS_BATCH"));
    auto* colorLabel = NamedChild<QLabel>(PanelHeader, QStringLiteral("LabelCOLOR_CODE"));
    ComboBoxCOLOR_CODE = NamedChild<QComboBox>(PanelHeader, QStringLiteral("ComboBoxCOLOR_CODE"));
    colorLabel->setBuddy(ComboBoxCOLOR_CODE);
    FLabels << colorLabel;
    grid->addWidget(colorLabel, 1, 2);
    grid->addWidget(ComboBoxCOLOR_CODE, 1, 3);
    EditDTE_START = LabelledEdit(grid, 2, 0, QStringLiteral("DTE_START"));
    EditDTE_FINISHED = LabelledEdit(grid, 2, 2, QStringLiteral("DTE_FINISHED"));
    LabelCurrentState = NamedChild<QLabel>(PanelHeader, QStringLiteral("LabelCurrentState"));
    LabelCurrentState->setText(QStringLiteral("Estado Actual"));
    EditDS_DOC_STATE = NamedChild<QLineEdit>(PanelHeader, QStringLiteral("EditDS_DOC_STATE"));
    LabelCurrentState->setBuddy(EditDS_DOC_STATE);
    BtnNextState = NamedChild<QPushButton>(PanelHeader, QStringLiteral("BtnNextState"));
    PopupMenuNextState = new QMenu(this);
    PopupMenuNextState->setObjectName(QStringLiteral("PopupMenuNextState"));
    grid->addWidget(LabelCurrentState, 3, 0);
    grid->addWidget(EditDS_DOC_STATE, 3, 1);
    grid->addWidget(BtnNextState, 3, 2);

    auto* tools = new QHBoxLayout;
    BtnDsgReports = NamedChild<QPushButton>(PanelHeader, QStringLiteral("BtnDsgReports"));
    BtnFactoryReports = NamedChild<QPushButton>(PanelHeader, QStringLiteral("BtnFactoryReports"));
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
    for (QWidget* tool :
         std::initializer_list<QWidget*>{BtnReport, BtnDsgReports, BtnFactoryReports, ImageRefreshEdit})
        tools->addWidget(tool);
    tools->addStretch(1);
    for (QWidget* tool :
         std::initializer_list<QWidget*>{BtnFirst, BtnPrior, BtnNext, BtnLast, BtnBackToSearch})
        tools->addWidget(tool);
    grid->addLayout(tools, 4, 0, 1, 4);
    return PanelHeader;
}

QWidget* TBatchesView::BuildDetails() {
    TabDetails = NamedChild<QTabWidget>(EditFields, QStringLiteral("TabDetails"));
    TabLines = NamedChild<QWidget>(TabDetails, QStringLiteral("TabLines"));
    TabDetails->addTab(TabLines, QStringLiteral("Lines"));
    auto* layout = new QVBoxLayout(TabLines);
    auto* figures = new QGridLayout;
    layout->addLayout(figures);
    auto* figuresHost = TabLines;
    const auto figure = [&](int AColumn, const QString& AField) {
        auto* label = NamedChild<QLabel>(figuresHost, QStringLiteral("Label") + AField);
        auto* edit = NamedChild<QLineEdit>(figuresHost, QStringLiteral("Edit") + AField);
        edit->setAlignment(Qt::AlignRight);
        label->setBuddy(edit);
        FLabels << label;
        figures->addWidget(label, 0, AColumn);
        figures->addWidget(edit, 0, AColumn + 1);
        return edit;
    };
    EditQTY_PIECES = figure(0, QStringLiteral("QTY_PIECES"));
    EditQTY_ITEMS = figure(2, QStringLiteral("QTY_ITEMS"));
    EditIMP_RAW = figure(4, QStringLiteral("IMP_RAW"));
    auto* notesLabel = NamedChild<QLabel>(TabLines, QStringLiteral("LabelNOTES"));
    MemoNOTES = NamedChild<QPlainTextEdit>(TabLines, QStringLiteral("MemoNOTES"));
    MemoNOTES->setMaximumHeight(60);
    notesLabel->setBuddy(MemoNOTES);
    FLabels << notesLabel;
    figures->addWidget(notesLabel, 1, 0);
    figures->addWidget(MemoNOTES, 1, 1, 1, 5);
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
    return TabDetails;
}
