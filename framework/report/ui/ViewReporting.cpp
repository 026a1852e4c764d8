#include "ViewReporting.h"

#include "Corvelan.FormControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QToolButton* ArrowButton(QWidget* AParent, const QString& AName, Qt::ArrowType AArrow) {
    auto* button = NamedChild<QToolButton>(AParent, AName);
    button->setArrowType(AArrow);
    return button;
}

} // namespace

TReportItemView::TReportItemView(const QString& AStyle, QWidget* AParent) : QWidget(AParent) {
    setObjectName(AStyle);
    textDESCRIPTION = NamedChild<QLabel>(this, QStringLiteral("textDESCRIPTION"));
    textVERSION = NamedChild<QLabel>(this, QStringLiteral("textVERSION"));
    QFont bold = textDESCRIPTION->font();
    bold.setBold(true);
    textDESCRIPTION->setFont(bold);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(textDESCRIPTION);
    texts->addWidget(textVERSION);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addLayout(texts, 1);
    if (AStyle != QLatin1String("ListOfReportsStyle")) return;
    BtnVisualizeReport = NewButton(QStringLiteral("BtnVisualizeReport"), QStringLiteral("Preview"));
    BtnDesignReport = NewButton(QStringLiteral("BtnDesignReport"), QStringLiteral("Design"));
    BtnExportReport = NewButton(QStringLiteral("BtnExportReport"), QStringLiteral("Export"));
    BtnDuplicateReport = NewButton(QStringLiteral("BtnDuplicateReport"), QStringLiteral("Duplicate"));
    BtnShareReport = NewButton(QStringLiteral("BtnShareReport"), QStringLiteral("Share"));
    BtnDownloadReport = NewButton(QStringLiteral("BtnDownloadReport"), QStringLiteral("Download"));
    BtnDeleteReport = NewButton(QStringLiteral("BtnDeleteReport"), QStringLiteral("Delete"));
    for (QPushButton* button : {BtnVisualizeReport, BtnDesignReport, BtnExportReport, BtnDuplicateReport,
                                BtnShareReport, BtnDownloadReport, BtnDeleteReport})
        layout->addWidget(button);
}

QPushButton* TReportItemView::NewButton(const QString& AName, const QString& AText) {
    auto* button = NamedChild<QPushButton>(this, AName);
    button->setText(AText);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

namespace ReportTree {

QTreeWidget* Create(QWidget* AParent) {
    auto* tree = NamedChild<QTreeWidget>(AParent, QStringLiteral("TreeView"));
    tree->setColumnCount(2);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->header()->setStretchLastSection(true);
    tree->setColumnWidth(0, 180);
    return tree;
}

TReportItemView* AddItem(QTreeWidget* ATree, const QString& AName, const QString& AStyle) {
    auto* item = new QTreeWidgetItem(ATree, {AName});
    item->setSizeHint(0, QSize(-1, ItemHeight));
    auto* row = new TReportItemView(AStyle);
    ATree->setItemWidget(item, 1, row);
    return row;
}

TReportItemView* RowOf(QTreeWidget* ATree, int AIndex) {
    QTreeWidgetItem* item = ATree->topLevelItem(AIndex);
    return item ? qobject_cast<TReportItemView*>(ATree->itemWidget(item, 1)) : nullptr;
}

} // namespace ReportTree

TReportingView::TReportingView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("TReportingView"));
    setWindowTitle(QStringLiteral("Reports"));
    LayoutRoot = NamedChild<QWidget>(Body(), QStringLiteral("LayoutRoot"));
    BtnNew = NamedChild<QPushButton>(LayoutRoot, QStringLiteral("BtnNew"));
    BtnImportReport = NamedChild<QPushButton>(LayoutRoot, QStringLiteral("BtnImportReport"));
    BtnImportReport->setText(QStringLiteral("Import"));
    ImageHelpSearch = NamedChild<QToolButton>(LayoutRoot, QStringLiteral("ImageHelpSearch"));
    ImageHelpSearch->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    TreeView = ReportTree::Create(LayoutRoot);
    PanelUpAndDown = NamedChild<QWidget>(LayoutRoot, QStringLiteral("PanelUpAndDown"));
    BtnTop = ArrowButton(PanelUpAndDown, QStringLiteral("BtnTop"), Qt::UpArrow);
    BtnUp = ArrowButton(PanelUpAndDown, QStringLiteral("BtnUp"), Qt::UpArrow);
    BtnDown = ArrowButton(PanelUpAndDown, QStringLiteral("BtnDown"), Qt::DownArrow);
    BtnBottom = ArrowButton(PanelUpAndDown, QStringLiteral("BtnBottom"), Qt::DownArrow);
    auto* arrows = new QVBoxLayout(PanelUpAndDown);
    for (QToolButton* button : {BtnTop, BtnUp, BtnDown, BtnBottom})
        arrows->addWidget(button);
    arrows->addStretch(1);
    DropNewReport = NamedChild<TDropTarget>(LayoutRoot, QStringLiteral("DropNewReport"));
    DropNewReport->setFrameShape(QFrame::StyledPanel);
    DropNewReport->setMinimumHeight(48);
    TextDropNewReport = NamedChild<QLabel>(DropNewReport, QStringLiteral("TextDropNewReport"));
    TextDropNewReport->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(DropNewReport))->addWidget(TextDropNewReport);
    TextHelpCreateNewReports =
        NamedChild<QPushButton>(LayoutRoot, QStringLiteral("TextHelpCreateNewReports"));
    TextBuyANewReport = NamedChild<QPushButton>(LayoutRoot, QStringLiteral("TextBuyANewReport"));
    for (QPushButton* link : {TextHelpCreateNewReports, TextBuyANewReport})
        link->setFlat(true);

    auto* top = new QHBoxLayout;
    top->addWidget(BtnNew);
    top->addWidget(BtnImportReport);
    top->addStretch(1);
    top->addWidget(ImageHelpSearch);
    auto* middle = new QHBoxLayout;
    middle->addWidget(TreeView, 1);
    middle->addWidget(PanelUpAndDown);
    auto* links = new QHBoxLayout;
    links->addWidget(TextHelpCreateNewReports);
    links->addStretch(1);
    links->addWidget(TextBuyANewReport);
    auto* root = new QVBoxLayout(LayoutRoot);
    root->addLayout(top);
    root->addLayout(middle, 1);
    root->addWidget(DropNewReport);
    root->addLayout(links);
    (new QVBoxLayout(Body()))->addWidget(LayoutRoot);
    resize(760, 560);
}
