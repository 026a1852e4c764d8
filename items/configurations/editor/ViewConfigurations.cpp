#include "ViewConfigurations.h"

#include "ConfigurationsTreeModel.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.SettingsView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtMath>

const TDimensionsPanel::TSlot TDimensionsPanel::SlotX{{150, 191}, 0};
const TDimensionsPanel::TSlot TDimensionsPanel::SlotY{{30, 85}, 35};
const TDimensionsPanel::TSlot TDimensionsPanel::SlotZ{{10, 152}, 90};
const QRect TDimensionsPanel::Picture{140, 100, 175, 70};

namespace {

// The board: its front face and how far its back lies behind it.
constexpr QPoint FrontBottomLeft{140, 165};
constexpr QPoint FrontTopRight{270, 135};
constexpr QPoint Depth{40, -28};
constexpr int CaptionHeight = 16;

} // namespace

TDimensionsPanel::TDimensionsPanel(QWidget* AParent) : QWidget(AParent) {
    setMinimumSize(330, 220);
}

QWidget* TDimensionsPanel::AddCaption(QWidget* AControl, const QString& AName,
                                      const QList<QWidget*>& ALabels) {
    auto* caption = NamedChild<QWidget>(this, AName);
    auto* row = new QHBoxLayout(caption);
    row->setContentsMargins(0, 0, 0, 0);
    // The row takes the size its texts need whenever they change.
    row->setSizeConstraint(QLayout::SetFixedSize);
    for (QWidget* label : ALabels)
        row->addWidget(label);
    FCaptions.insert(AControl, caption);
    AControl->installEventFilter(this);
    PlaceCaption(AControl);
    return caption;
}

void TDimensionsPanel::PlaceInSlot(QWidget* AControl, const TSlot& ASlot) {
    if (!AControl) return;
    if (AControl->parentWidget() != this) AControl->setParent(this);
    AControl->move(ASlot.Position);
    if (qobject_cast<QLineEdit*>(AControl) || qobject_cast<QLabel*>(AControl))
        AControl->setProperty("rotation", ASlot.Angle);
    PlaceCaption(AControl);
    update();
}

void TDimensionsPanel::PlaceCaption(QWidget* AControl) {
    QWidget* caption = FCaptions.value(AControl);
    if (!caption) return;
    caption->move(AControl->x(), AControl->y() - CaptionHeight);
    caption->setVisible(!AControl->isHidden());
}

bool TDimensionsPanel::eventFilter(QObject* AWatched, QEvent* AEvent) {
    auto* control = qobject_cast<QWidget*>(AWatched);
    const QEvent::Type type = AEvent->type();
    if (control && FCaptions.contains(control) &&
        (type == QEvent::ShowToParent || type == QEvent::HideToParent || type == QEvent::Move))
        PlaceCaption(control);
    return QWidget::eventFilter(AWatched, AEvent);
}

void TDimensionsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPoint a = FrontBottomLeft;
    const QPoint b(FrontTopRight.x(), a.y());
    const QPoint c(a.x(), FrontTopRight.y());
    const QPoint d = FrontTopRight;
    // Front, top and side faces of the board.
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(palette().color(QPalette::Midlight));
    painter.drawPolygon(QPolygon{c, d, d + Depth, c + Depth});
    painter.drawPolygon(QPolygon{b, d, d + Depth, b + Depth});
    painter.setBrush(palette().color(QPalette::Light));
    painter.drawPolygon(QPolygon{a, b, d, c});
    // The measured edges, each beside its slot: width below, height on the left, depth on top.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(a, b);
    painter.drawLine(a, c);
    painter.drawLine(c, c + Depth);
}

const QStringList TConfigurationsView::ScriptTools{
    QStringLiteral("BtnLoadFromFile"),  QStringLiteral("BtnSaveToFile"), QStringLiteral("BtnCut"),
    QStringLiteral("BtnCopy"),          QStringLiteral("BtnPaste"),      QStringLiteral("BtnUndo"),
    QStringLiteral("BtnRedo"),          QStringLiteral("BtnBookmark"),   QStringLiteral("BtnSearch"),
    QStringLiteral("BtnHighlightText"), QStringLiteral("BtnHighlight")};

const QStringList TConfigurationsView::LayoutLetters{
    QString(),           QStringLiteral("L"), QStringLiteral("R"), QStringLiteral("U"),
    QStringLiteral("D"), QStringLiteral("F"), QStringLiteral("B")};

QString TConfigurationsView::LayoutName(const QString& ALetter) {
    static const QHash<QString, QString> names{{QString(), QStringLiteral("None")},
                                               {QStringLiteral("L"), QStringLiteral("Left")},
                                               {QStringLiteral("R"), QStringLiteral("Right")},
                                               {QStringLiteral("U"), QStringLiteral("Up")},
                                               {QStringLiteral("D"), QStringLiteral("Down")},
                                               {QStringLiteral("F"), QStringLiteral("Front")},
                                               {QStringLiteral("B"), QStringLiteral("Back")}};
    return names.value(ALetter);
}

namespace {

template <class T> T* AddNamed(QWidget* AParent, QLayout* ALayout, const QString& AName) {
    T* widget = NamedChild<T>(AParent, AName);
    if (ALayout) ALayout->addWidget(widget);
    return widget;
}

QLabel* AddLabel(QWidget* AParent, QLayout* ALayout, const QString& AName) {
    return AddNamed<QLabel>(AParent, ALayout, AName);
}

QPushButton* AddButton(QWidget* AParent, QLayout* ALayout, const QString& AName, const QString& AText = {}) {
    auto* button = AddNamed<QPushButton>(AParent, ALayout, AName);
    button->setText(AText.isEmpty() ? AName.mid(3) : AText);
    return button;
}

QToolButton* AddTool(QWidget* AParent, QLayout* ALayout, const QString& AName, const QString& AText) {
    auto* tool = AddNamed<QToolButton>(AParent, ALayout, AName);
    tool->setText(AText);
    tool->setAutoRaise(true);
    return tool;
}

QLineEdit* AddEdit(QWidget* AParent, QLayout* ALayout, const QString& AName) {
    return AddNamed<QLineEdit>(AParent, ALayout, AName);
}

// A formula row: caption ("A" label), synonyms ("B" label) and the edit.
QLineEdit* AddFormulaRow(QWidget* AParent, QGridLayout* AGrid, int ARow, const QString& ACaption,
                         const QString& ASynonyms, const QString& AEdit) {
    AGrid->addWidget(NamedChild<QLabel>(AParent, ACaption), ARow, 0);
    AGrid->addWidget(NamedChild<QLabel>(AParent, ASynonyms), ARow, 1);
    auto* edit = NamedChild<QLineEdit>(AParent, AEdit);
    AGrid->addWidget(edit, ARow, 2);
    return edit;
}

QWidget* NewPanel(QWidget* AParent, const QString& AName) {
    return NamedChild<QWidget>(AParent, AName);
}

} // namespace

TConfigurationsView::TConfigurationsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("TConfigurationsView"));
    // With a title bar and a frame it fits a screen of 1280 by 800.
    resize(1270, 760);
    MapperConfig = new QDataWidgetMapper(this);
    auto* bodyLayout = new QVBoxLayout(Body());
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    LayoutRoot = AddNamed<QWidget>(Body(), bodyLayout, QStringLiteral("LayoutRoot"));
    auto* root = new QVBoxLayout(LayoutRoot);
    BuildHeader(LayoutRoot);
    root->addWidget(LayoutAAALabelsTop);
    FSplit = new QSplitter(Qt::Horizontal, LayoutRoot);
    FSplit->addWidget(BuildLeft());
    FSplit->addWidget(BuildRight());
    FSplit->setStretchFactor(1, 1);
    // Neither side can be dragged out of sight.
    FSplit->setChildrenCollapsible(false);
    root->addWidget(FSplit, 1);
}

void TConfigurationsView::ShowComponentPicture(const QByteArray& AData) {
    QPixmap picture;
    if (!AData.isEmpty()) picture.loadFromData(AData);
    ImageIMG_DRAW_1->setPixmap(
        picture.isNull() ? QPixmap()
                         : picture.scaled(PictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TConfigurationsView::WidenDeployTree() {
    if (!FSplit || !TreeViewDeploy->model()) return;
    QHeaderView* header = TreeViewDeploy->header();
    header->resizeSections(QHeaderView::ResizeToContents);
    const int last = qMin(int(TConfigurationsTreeModel::colDimZ), header->count() - 1);
    if (last < 0) return;
    const int columns = header->sectionPosition(last) + header->sectionSize(last);
    const QList<int> sizes = FSplit->sizes();
    if (sizes.size() != 2) return;
    const int wanted = sizes[0] + columns - TreeViewDeploy->viewport()->width();
    // The formulas keep what their form asks, beside the tab's and the scroll bar's frames.
    const int frames = TabControl1->width() - FFormulas->parentWidget()->width() +
                       FFormulas->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int spare = sizes[1] - FFormulas->sizeHint().width() - frames;
    const int left = qMin(wanted, sizes[0] + qMax(0, spare));
    if (left > sizes[0]) FSplit->setSizes({left, sizes[0] + sizes[1] - left});
}

void TConfigurationsView::FitToScreen() {
    const QScreen* place = screen();
    if (!place) return;
    const QSize frame = frameGeometry().size() - size();
    const QSize room = place->availableGeometry().size() - frame;
    const QSize fitted = size().boundedTo(room);
    if (fitted != size()) resize(fitted);
}

void TConfigurationsView::resizeEvent(QResizeEvent* AEvent) {
    TFormCustomView::resizeEvent(AEvent);
    WidenDeployTree();
}

void TConfigurationsView::BuildHeader(QWidget* AParent) {
    LayoutAAALabelsTop = NewPanel(AParent, QStringLiteral("LayoutAAALabelsTop"));
    LayoutAAALabelsTop->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenuItem = NamedChild<QMenu>(LayoutAAALabelsTop, QStringLiteral("PopupMenuItem"));
    for (const char* item : {"MenuItemLocateItem", "MenuItemInheritProperties", "MenuItemAddProperty",
                             "MenuItemAddPropertiesGroup"})
        PopupMenuItem->addAction(QString())->setObjectName(QLatin1String(item));
    auto* grid = new QGridLayout(LayoutAAALabelsTop);
    QWidget* p = LayoutAAALabelsTop;
    const struct {
        QLabel*& Label;
        const char* Name;
        int Row, Column, Span;
    } labels[] = {{LabelProductConfiguration, "LabelProductConfiguration", 0, 0, 1},
                  {LabelCD_ITEM, "LabelCD_ITEM", 0, 1, 1},
                  {LabelDS_ITEM, "LabelDS_ITEM", 0, 2, 3},
                  {LabelITEM_DIMENSIONS, "LabelITEM_DIMENSIONS", 1, 1, 1},
                  {LabelITEM_PROPS, "LabelITEM_PROPS", 1, 2, 3}};
    for (const auto& label : labels) {
        label.Label = NamedChild<QLabel>(p, QLatin1String(label.Name));
        grid->addWidget(label.Label, label.Row, label.Column, 1, label.Span);
    }

    auto* prices = new QGridLayout;
    grid->addLayout(prices, 0, 5, 2, 1);
    LabelHeadPrice = NamedChild<QLabel>(p, QStringLiteral("LabelHeadPrice"));
    LabelPRICE_Value = NamedChild<QLabel>(p, QStringLiteral("LabelPRICE_Value"));
    LabelMeasureUnitPrice = NamedChild<QLabel>(p, QStringLiteral("LabelMeasureUnitPrice"));
    LabelHeadCost = NamedChild<QLabel>(p, QStringLiteral("LabelHeadCost"));
    LabelCOST_Value = NamedChild<QLabel>(p, QStringLiteral("LabelCOST_Value"));
    LabelMeasureUnitCost = NamedChild<QLabel>(p, QStringLiteral("LabelMeasureUnitCost"));
    LabelSumPrices = NamedChild<QLabel>(p, QStringLiteral("LabelSumPrices"));
    LabelCALC_PRICE = NamedChild<QLabel>(p, QStringLiteral("LabelCALC_PRICE"));
    LabelMeasureUnitSumPrices = NamedChild<QLabel>(p, QStringLiteral("LabelMeasureUnitSumPrices"));
    LabelSumCosts = NamedChild<QLabel>(p, QStringLiteral("LabelSumCosts"));
    LabelCALC_COST = NamedChild<QLabel>(p, QStringLiteral("LabelCALC_COST"));
    LabelMeasureUnitSumCosts = NamedChild<QLabel>(p, QStringLiteral("LabelMeasureUnitSumCosts"));
    const auto formulaBox = [p](const QString& ALayout, QLineEdit*& AEdit, const QString& AEditName) {
        QWidget* box = NewPanel(p, ALayout);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        AEdit = AddEdit(box, layout, AEditName);
        AEdit->setReadOnly(true);
        return box;
    };
    LayoutFORMULA_CALC_PRICE = formulaBox(QStringLiteral("LayoutFORMULA_CALC_PRICE"), EditFORMULA_CALC_PRICE,
                                          QStringLiteral("EditFORMULA_CALC_PRICE"));
    LayoutFORMULA_CALC_COST = formulaBox(QStringLiteral("LayoutFORMULA_CALC_COST"), EditFORMULA_CALC_COST,
                                         QStringLiteral("EditFORMULA_CALC_COST"));
    BtnApplyPRICE = AddButton(p, nullptr, QStringLiteral("BtnApplyPRICE"), QStringLiteral("<"));
    BtnApplyCOST = AddButton(p, nullptr, QStringLiteral("BtnApplyCOST"), QStringLiteral("<"));
    const QList<QList<QWidget*>> rows{
        {LabelHeadPrice, LabelPRICE_Value, LabelMeasureUnitPrice, BtnApplyPRICE, LabelSumPrices,
         LabelCALC_PRICE, LabelMeasureUnitSumPrices, LayoutFORMULA_CALC_PRICE},
        {LabelHeadCost, LabelCOST_Value, LabelMeasureUnitCost, BtnApplyCOST, LabelSumCosts, LabelCALC_COST,
         LabelMeasureUnitSumCosts, LayoutFORMULA_CALC_COST}};
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            prices->addWidget(rows[row][column], row, column);
    BtnReport = AddButton(p, nullptr, QStringLiteral("BtnReport"), QStringLiteral("Report"));
    ImageHelpEdit = NewHelpIcon(p, QStringLiteral("ImageHelpEdit"));
    grid->addWidget(BtnReport, 0, 6);
    grid->addWidget(ImageHelpEdit, 0, 7);
}

QWidget* TConfigurationsView::BuildLeft() {
    QWidget* left = NewPanel(nullptr, QStringLiteral("LayoutLeft"));
    auto* column = new QVBoxLayout(left);
    QWidget* panel = AddNamed<QWidget>(left, column, QStringLiteral("PanelUp"));
    auto* tools = new QGridLayout(panel);
    BtnModify = AddButton(panel, nullptr, QStringLiteral("BtnModify"));
    BtnSave = AddButton(panel, nullptr, QStringLiteral("BtnSave"));
    BtnCancel = AddButton(panel, nullptr, QStringLiteral("BtnCancel"));
    ImageComponents = AddTool(panel, nullptr, QStringLiteral("ImageComponents"), QStringLiteral("+"));
    DropTargetInsertComponent = NamedChild<QLabel>(panel, QStringLiteral("DropTargetInsertComponent"));
    DropTargetInsertComponent->setFrameShape(QFrame::Box);
    DropTargetInsertComponent->setAcceptDrops(true);
    BtnItemList = AddButton(panel, nullptr, QStringLiteral("BtnItemList"), QStringLiteral("Items"));
    BtnExportConfig = AddButton(panel, nullptr, QStringLiteral("BtnExportConfig"), QStringLiteral("Export"));
    HeaderItemStack = NamedChild<QLabel>(panel, QStringLiteral("HeaderItemStack"));
    TreeViewPrevious = NamedChild<QTreeWidget>(panel, QStringLiteral("TreeViewPrevious"));
    TreeViewPrevious->setHeaderHidden(true);
    TreeViewPrevious->setMaximumHeight(80);
    BtnReturn = AddButton(panel, nullptr, QStringLiteral("BtnReturn"));
    BtnDrawOpenSCAD = AddButton(panel, nullptr, QStringLiteral("BtnDrawOpenSCAD"), QStringLiteral("Draw"));
    BtnMoveUpDeploy = AddButton(panel, nullptr, QStringLiteral("BtnMoveUpDeploy"), QStringLiteral("Up"));
    BtnMoveDownDeploy =
        AddButton(panel, nullptr, QStringLiteral("BtnMoveDownDeploy"), QStringLiteral("Down"));
    SwitchAutoDrawing = NamedChild<QCheckBox>(panel, QStringLiteral("SwitchAutoDrawing"));
    LabelAutoDrawing = NamedChild<QLabel>(panel, QStringLiteral("LabelAutoDrawing"));
    BtnExplodedView =
        AddButton(panel, nullptr, QStringLiteral("BtnExplodedView"), QStringLiteral("Exploded"));
    GroupBoxOpacity = NamedChild<QWidget>(panel, QStringLiteral("GroupBoxOpacity"));
    auto* opacity = new QHBoxLayout(GroupBoxOpacity);
    opacity->setContentsMargins(0, 0, 0, 0);
    BtnDeclineOpacity =
        AddButton(GroupBoxOpacity, opacity, QStringLiteral("BtnDeclineOpacity"), QStringLiteral("-"));
    LabelAlpha = AddLabel(GroupBoxOpacity, opacity, QStringLiteral("LabelAlpha"));
    BtnRaiseOpacity =
        AddButton(GroupBoxOpacity, opacity, QStringLiteral("BtnRaiseOpacity"), QStringLiteral("+"));
    BtnWindowSize = AddButton(panel, nullptr, QStringLiteral("BtnWindowSize"), QStringLiteral("Size"));
    BtnResetView = AddButton(panel, nullptr, QStringLiteral("BtnResetView"), QStringLiteral("Reset"));
    BtnDetailedView =
        AddButton(panel, nullptr, QStringLiteral("BtnDetailedView"), QStringLiteral("Detailed"));
    ExpanderDraw = AddTool(panel, nullptr, QStringLiteral("ExpanderDraw"), QStringLiteral("Options"));
    ExpanderDraw->setCheckable(true);
    PanelOptionsDraw = NamedChild<QWidget>(panel, QStringLiteral("PanelOptionsDraw"));
    PanelOptionsDraw->hide();
    // Grouped by purpose: editing a row, inserting and moving rows, the item stack, drawing.
    auto* autoDrawing = new QHBoxLayout;
    autoDrawing->addWidget(SwitchAutoDrawing);
    autoDrawing->addWidget(LabelAutoDrawing, 1);
    const struct {
        QWidget* Control;
        int Row, Column, Span;
    } cells[] = {{BtnModify, 0, 0, 1},
                 {BtnSave, 0, 1, 1},
                 {BtnCancel, 0, 2, 1},
                 {ImageComponents, 0, 3, 1},
                 {DropTargetInsertComponent, 1, 0, 2},
                 {BtnItemList, 1, 2, 1},
                 {BtnExportConfig, 1, 3, 1},
                 {BtnMoveUpDeploy, 2, 0, 1},
                 {BtnMoveDownDeploy, 2, 1, 1},
                 {HeaderItemStack, 3, 0, 4},
                 {TreeViewPrevious, 4, 0, 3},
                 {BtnReturn, 4, 3, 1},
                 {BtnDrawOpenSCAD, 5, 0, 1},
                 {BtnExplodedView, 5, 2, 1},
                 {BtnDetailedView, 5, 3, 1},
                 {GroupBoxOpacity, 6, 0, 2},
                 {BtnWindowSize, 6, 2, 1},
                 {BtnResetView, 6, 3, 1},
                 {ExpanderDraw, 7, 0, 1},
                 {PanelOptionsDraw, 8, 0, 4}};
    for (const auto& cell : cells)
        tools->addWidget(cell.Control, cell.Row, cell.Column, 1, cell.Span);
    tools->addLayout(autoDrawing, 5, 1);
    tools->setRowStretch(9, 1);

    TabControlDeploy = AddNamed<QTabWidget>(left, column, QStringLiteral("TabControlDeploy"));
    // Each tree sits under a curtain that catches the mouse while a row is edited.
    const auto treePage = [this](const QString& APage, const QString& ACurtain, QWidget*& ACurtainOut) {
        QWidget* page = NamedChild<QWidget>(TabControlDeploy, APage);
        auto* layout = new QVBoxLayout(page);
        ACurtainOut = AddNamed<QWidget>(page, layout, ACurtain);
        auto* inner = new QVBoxLayout(ACurtainOut);
        inner->setContentsMargins(0, 0, 0, 0);
        TabControlDeploy->addTab(page, APage);
        return page;
    };
    TabItemDeploy =
        treePage(QStringLiteral("TabItemDeploy"), QStringLiteral("LayoutCurtainDeploy"), LayoutCurtainDeploy);
    QWidget* header = NewPanel(LayoutCurtainDeploy, QStringLiteral("HeaderDeploy"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    TextQTY_QUANTITY = AddLabel(header, headerLayout, QStringLiteral("TextQTY_QUANTITY"));
    TextCD_DS_COMPONENT = AddLabel(header, headerLayout, QStringLiteral("TextCD_DS_COMPONENT"));
    headerLayout->addStretch();
    TextLAYOUT = AddLabel(header, headerLayout, QStringLiteral("TextLAYOUT"));
    TextDIMENSIONS = AddLabel(header, headerLayout, QStringLiteral("TextDIMENSIONS"));
    TextPOSITION = AddLabel(header, headerLayout, QStringLiteral("TextPOSITION"));
    AddLabel(header, headerLayout, QStringLiteral("TextPkg"))->setText(QStringLiteral("Pkg"));
    AddLabel(header, headerLayout, QStringLiteral("TextStn"))->setText(QStringLiteral("Stn"));
    LayoutCurtainDeploy->layout()->addWidget(header);
    // The tree's own header shows these texts above their columns.
    header->hide();
    TreeViewDeploy = AddNamed<QTreeView>(LayoutCurtainDeploy, LayoutCurtainDeploy->layout(),
                                         QStringLiteral("TreeViewDeploy"));
    TreeViewDeploy->setHeaderHidden(false);
    TreeViewDeploy->setUniformRowHeights(true);
    TreeViewDeploy->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeViewDeploy->setExpandsOnDoubleClick(false);
    PopupMenuTreeViewItem = NamedChild<QMenu>(TreeViewDeploy, QStringLiteral("PopupMenuTreeViewItem"));
    for (const char* item : {"MenuItemOpenInANewInstance", "MenuItemShowItem", "MenuItemCopyComponent",
                             "MenuItemPasteComponent"})
        PopupMenuTreeViewItem->addAction(QString())->setObjectName(QLatin1String(item));
    auto* deployTools = new QHBoxLayout;
    BtnOK = AddButton(LayoutCurtainDeploy, deployTools, QStringLiteral("BtnOK"), QStringLiteral("OK"));
    ImageExpandAll =
        AddTool(LayoutCurtainDeploy, deployTools, QStringLiteral("ImageExpandAll"), QStringLiteral("+"));
    ImageColapseAll =
        AddTool(LayoutCurtainDeploy, deployTools, QStringLiteral("ImageColapseAll"), QStringLiteral("-"));
    static_cast<QVBoxLayout*>(LayoutCurtainDeploy->layout())->addLayout(deployTools);

    TabItemBillOfMaterials = treePage(QStringLiteral("TabItemBillOfMaterials"),
                                      QStringLiteral("LayoutCurtainBOM"), LayoutCurtainBOM);
    TreeViewBOM =
        AddNamed<QTreeWidget>(LayoutCurtainBOM, LayoutCurtainBOM->layout(), QStringLiteral("TreeViewBOM"));
    TreeViewBOM->setColumnCount(3);
    TreeViewBOM->setRootIsDecorated(false);
    BtnBOM = AddButton(LayoutCurtainBOM, LayoutCurtainBOM->layout(), QStringLiteral("BtnBOM"),
                       QStringLiteral("B.O.M."));
    Button1 = AddButton(LayoutCurtainBOM, LayoutCurtainBOM->layout(), QStringLiteral("Button1"),
                        QStringLiteral("OK"));
    TabItemWorks =
        treePage(QStringLiteral("TabItemWorks"), QStringLiteral("LayoutCurtainWorks"), LayoutCurtainWorks);
    TreeViewWorks = AddNamed<QTreeWidget>(LayoutCurtainWorks, LayoutCurtainWorks->layout(),
                                          QStringLiteral("TreeViewWorks"));
    Button17 = AddButton(LayoutCurtainWorks, LayoutCurtainWorks->layout(), QStringLiteral("Button17"),
                         QStringLiteral("OK"));
    return left;
}

QWidget* TConfigurationsView::BuildRight() {
    TabControl1 = NamedChild<QTabWidget>(nullptr, QStringLiteral("TabControl1"));
    TabItemSCRIPT_INITIAL =
        BuildScriptTab(QStringLiteral("INITIAL"), MemoScriptINITIAL, ListBoxVariablesINITIAL,
                       TextAvailableVarsAndFunctions, ToolsINITIAL);
    TextAvailableVarsAndFunctions->setObjectName(QStringLiteral("TextAvailableVarsAndFunctions"));
    TabItemFORMULAS = BuildFormulasTab();
    TabItemSCRIPT_FINAL =
        BuildScriptTab(QStringLiteral("FINAL"), MemoScriptFINAL, ListBoxVariablesFINAL, Text2, ToolsFINAL);
    Text2->setObjectName(QStringLiteral("Text2"));
    TabControl1->addTab(TabItemSCRIPT_INITIAL, QString());
    TabControl1->addTab(TabItemFORMULAS, QString());
    TabControl1->addTab(TabItemSCRIPT_FINAL, QString());
    return TabControl1;
}

QWidget* TConfigurationsView::BuildScriptTab(const QString& ASuffix, QPlainTextEdit*& AMemo,
                                             QListWidget*& AList, QLabel*& ACaption,
                                             QList<QToolButton*>& ATools) {
    QWidget* page = NewPanel(TabControl1, QStringLiteral("TabItemSCRIPT_") + ASuffix);
    auto* layout = new QGridLayout(page);
    auto* bar = new QHBoxLayout;
    for (const QString& tool : ScriptTools)
        ATools << AddTool(page, bar, tool + ASuffix, tool.mid(3));
    bar->addStretch();
    layout->addLayout(bar, 0, 0, 1, 2);
    AMemo = NamedChild<QPlainTextEdit>(page, QStringLiteral("MemoScript") + ASuffix);
    AMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(AMemo, 1, 0, 2, 1);
    ACaption = NamedChild<QLabel>(page, QString());
    layout->addWidget(ACaption, 1, 1);
    AList = NamedChild<QListWidget>(page, QStringLiteral("ListBoxVariables") + ASuffix);
    layout->addWidget(AList, 2, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    return page;
}

QWidget* TConfigurationsView::BuildFormulasTab() {
    QWidget* tab = NewPanel(TabControl1, QStringLiteral("TabItemFORMULAS"));
    auto* tabLayout = new QVBoxLayout(tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    // The form scrolls rather than making the window taller than the screen.
    auto* scroll = AddNamed<QScrollArea>(tab, tabLayout, QStringLiteral("ScrollFORMULAS"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    QWidget* page = NewPanel(scroll, QStringLiteral("LayoutFormulas"));
    FFormulas = page;
    scroll->setWidget(page);
    auto* column = new QVBoxLayout(page);
    LayoutUpper = AddNamed<QWidget>(page, column, QStringLiteral("LayoutUpper"));
    auto* upper = new QGridLayout(LayoutUpper);
    EditFORMULA_CD_COMPONENT =
        AddFormulaRow(LayoutUpper, upper, 0, QStringLiteral("LabelACD_COMPONENT"),
                      QStringLiteral("LabelBCD_COMPONENT"), QStringLiteral("EditFORMULA_CD_COMPONENT"));
    LabelDS_COMPONENT = NamedChild<QLabel>(LayoutUpper, QStringLiteral("LabelDS_COMPONENT"));
    upper->addWidget(LabelDS_COMPONENT, 0, 3);
    upper->addWidget(NamedChild<QLabel>(LayoutUpper, QStringLiteral("LabelDescription")), 1, 0);
    EditDS_PIEZE = NamedChild<QLineEdit>(LayoutUpper, QStringLiteral("EditDS_PIEZE"));
    upper->addWidget(EditDS_PIEZE, 1, 2, 1, 2);
    EditFORMULA_QTY_QUANTITY =
        AddFormulaRow(LayoutUpper, upper, 2, QStringLiteral("LabelAQTY_QUANTITY"),
                      QStringLiteral("LabelBQTY_QUANTITY"), QStringLiteral("EditFORMULA_QTY_QUANTITY"));
    LayoutDrawing = AddNamed<QWidget>(page, column, QStringLiteral("LayoutDrawing"));
    auto* drawing = new QVBoxLayout(LayoutDrawing);
    TabControlDrawings = AddNamed<QTabWidget>(LayoutDrawing, drawing, QStringLiteral("TabControlDrawings"));
    TabItemDrawing1 = BuildDrawingTab(1);
    TabItemDrawing2 = BuildDrawingTab(2);
    TabItemDrawing3 = BuildDrawingTab(3);
    for (QWidget* tab : {TabItemDrawing1, TabItemDrawing2, TabItemDrawing3})
        TabControlDrawings->addTab(tab, QString());
    column->addWidget(BuildBottom());
    return tab;
}

QWidget* TConfigurationsView::BuildDrawingTab(int ANumber) {
    const QString n = QString::number(ANumber);
    QWidget* tab = NewPanel(TabControlDrawings, QStringLiteral("TabItemDrawing") + n);
    auto* grid = new QGridLayout(tab);
    const bool main = ANumber == 1;
    if (main) {
        const std::pair<QLabel*&, const char*> headers[] = {{ImageCube, "ImageCube"},
                                                            {LabelDimensions, "LabelDimensions"},
                                                            {LabelLayout, "LabelLayout"},
                                                            {LabelPosition, "LabelPosition"},
                                                            {LabelRotation, "LabelRotation"}};
        int column = 0;
        for (const auto& [label, name] : headers) {
            label = NamedChild<QLabel>(tab, QLatin1String(name));
            grid->addWidget(label, 0, column++);
        }
    }
    // Dimensions: the board with the three formula controls at its edges, each with its captions.
    auto* panel = NamedChild<TDimensionsPanel>(tab, QStringLiteral("PanelDimensions_") + n);
    DimensionsPanels << panel;
    if (main) {
        // Over the drawn board: a double click there starts an edit as on the other areas.
        ImageDimensions = NamedChild<QLabel>(panel, QStringLiteral("ImageDimensions"));
        ImageDimensions->setGeometry(TDimensionsPanel::Picture);
    }
    const TDimensionsPanel::TSlot* slotList[] = {&TDimensionsPanel::SlotX, &TDimensionsPanel::SlotY,
                                                 &TDimensionsPanel::SlotZ};
    int axisIndex = 0;
    for (const QString& axis : {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}) {
        QWidget* control = nullptr;
        if (main) {
            auto* edit = NamedChild<QLineEdit>(panel, QStringLiteral("EditFORMULA_DIM_%1_1").arg(axis));
            edit->setFixedWidth(120);
            control = edit;
            (axis == u'X'   ? EditFORMULA_DIM_X_1
             : axis == u'Y' ? EditFORMULA_DIM_Y_1
                            : EditFORMULA_DIM_Z_1) = edit;
        } else {
            control = NamedChild<QLabel>(panel, QStringLiteral("LabelFORMULA_DIM_%1_%2").arg(axis, n));
            control->setFixedWidth(120);
        }
        panel->AddCaption(control, QStringLiteral("CaptionDIM_%1_%2").arg(axis, n),
                          {NamedChild<QLabel>(panel, QStringLiteral("LabelDIM_A%1_%2").arg(axis, n)),
                           NamedChild<QLabel>(panel, QStringLiteral("LabelDIM_B%1_%2").arg(axis, n))});
        panel->PlaceInSlot(control, *slotList[axisIndex]);
        ++axisIndex;
    }
    grid->addWidget(panel, 1, 0, 3, 2);

    // Layout and orientation: choices on the main drawing, marks on the others.
    auto* layoutBox = new QGridLayout;
    auto* layoutGroup = new QButtonGroup(tab);
    auto* orientationGroup = new QButtonGroup(tab);
    int row = 0;
    for (const QString& letter : LayoutLetters) {
        const QString name = LayoutName(letter);
        if (main) {
            auto* radio = NamedChild<QRadioButton>(tab, QStringLiteral("RadioButton%1_1").arg(name));
            layoutGroup->addButton(radio);
            LayoutRadios.insert(letter, radio);
            layoutBox->addWidget(radio, row++, 0);
        } else {
            layoutBox->addWidget(NamedChild<QLabel>(tab, QStringLiteral("Label%1_%2").arg(name, n)), row++,
                                 0);
        }
    }
    RadioButtonNone_1 = LayoutRadios.value(QString());
    row = 0;
    for (const QString& name : {QStringLiteral("Horizontal"), QStringLiteral("Vertical")}) {
        if (main) {
            auto* radio = NamedChild<QRadioButton>(tab, QStringLiteral("RadioButton%1_1").arg(name));
            orientationGroup->addButton(radio);
            (name == QLatin1String("Horizontal") ? RadioButtonHorizontal_1 : RadioButtonVertical_1) = radio;
            layoutBox->addWidget(radio, row++, 1);
        } else {
            layoutBox->addWidget(NamedChild<QLabel>(tab, QStringLiteral("Label%1_%2").arg(name, n)), row++,
                                 1);
        }
    }
    if (main) {
        ImageWizardLayout =
            AddTool(tab, nullptr, QStringLiteral("ImageWizardLayout"), QStringLiteral("Wizard"));
        ImageHelpLayout = AddTool(tab, nullptr, QStringLiteral("ImageHelpLayout"), QStringLiteral("?"));
        layoutBox->addWidget(ImageWizardLayout, row++, 1);
        layoutBox->addWidget(ImageHelpLayout, row, 1);
    } else {
        layoutBox->addWidget(NamedChild<TFlagCheckBox>(tab, QStringLiteral("CheckBoxUSE_DRAWING_") + n),
                             row++, 1);
        const QString ordinal = ANumber == 2 ? QStringLiteral("Second") : QStringLiteral("Third");
        QToolButton* clone = AddTool(tab, nullptr, QStringLiteral("ImageClone%1FromMain").arg(ordinal),
                                     QStringLiteral("Clone"));
        QToolButton* clean =
            AddTool(tab, nullptr, QStringLiteral("ImageClean%1Info").arg(ordinal), QStringLiteral("Clean"));
        (ANumber == 2 ? ImageCloneSecondFromMain : ImageCloneThirdFromMain) = clone;
        (ANumber == 2 ? ImageCleanSecondInfo : ImageCleanThirdInfo) = clean;
        layoutBox->addWidget(clone, row++, 1);
        layoutBox->addWidget(clean, row, 1);
    }
    grid->addLayout(layoutBox, 1, 2);
    grid->addWidget(NamedChild<TFlagCheckBox>(tab, QStringLiteral("CheckBoxHIDE_") + n), 2, 2);

    // Position, opacity and rotation.
    auto* placement = new QGridLayout;
    if (main) {
        ImagePosition = NamedChild<QLabel>(tab, QStringLiteral("ImagePosition"));
        placement->addWidget(ImagePosition, 0, 0, 1, 3);
    }
    row = 1;
    for (const QString& kind : {QStringLiteral("POS"), QStringLiteral("ROT")})
        for (const QString& axis : {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}) {
            placement->addWidget(NamedChild<QLabel>(tab, QStringLiteral("Label%1_A%2_%3").arg(kind, axis, n)),
                                 row, 0);
            placement->addWidget(NamedChild<QLabel>(tab, QStringLiteral("Label%1_B%2_%3").arg(kind, axis, n)),
                                 row, 1);
            placement->addWidget(
                NamedChild<QLineEdit>(tab, QStringLiteral("EditFORMULA_%1_%2_%3").arg(kind, axis, n)), row++,
                2);
        }
    placement->addWidget(NamedChild<QLabel>(tab, QStringLiteral("LabelOpacity_") + n), row, 0);
    auto* slider = NamedChild<QSlider>(tab, QStringLiteral("TrackBarAlpha_") + n);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    placement->addWidget(slider, row, 1);
    placement->addWidget(NamedChild<QLabel>(tab, QStringLiteral("LabelAlpha_") + n), row++, 2);
    placement->addWidget(NamedChild<TFlagCheckBox>(tab, QStringLiteral("CheckBoxUSE_OPAC_") + n), row, 2);
    grid->addLayout(placement, 1, 3, 3, 2);
    return tab;
}

QWidget* TConfigurationsView::BuildBottom() {
    LayoutBottom = NewPanel(TabControl1, QStringLiteral("LayoutBottom"));
    auto* row = new QHBoxLayout(LayoutBottom);
    GroupBoxPrices = AddNamed<QWidget>(LayoutBottom, row, QStringLiteral("GroupBoxPrices"));
    auto* prices = new QGridLayout(GroupBoxPrices);
    EditFORMULA_PRICE = AddFormulaRow(GroupBoxPrices, prices, 0, QStringLiteral("LabelAPRICE"),
                                      QStringLiteral("LabelBPRICE"), QStringLiteral("EditFORMULA_PRICE"));
    LabelPRICE = NamedChild<QLabel>(GroupBoxPrices, QStringLiteral("LabelPRICE"));
    prices->addWidget(LabelPRICE, 0, 3);
    EditFORMULA_COST = AddFormulaRow(GroupBoxPrices, prices, 1, QStringLiteral("LabelACOST"),
                                     QStringLiteral("LabelBCOST"), QStringLiteral("EditFORMULA_COST"));
    LabelCOST = NamedChild<QLabel>(GroupBoxPrices, QStringLiteral("LabelCOST"));
    prices->addWidget(LabelCOST, 1, 3);
    // Price formulas are read whole.
    for (QLineEdit* formula : {EditFORMULA_PRICE, EditFORMULA_COST})
        formula->setMinimumWidth(150);
    // A picture of any size is scaled into its box below them: it never makes the form grow.
    ImageIMG_DRAW_1 = NamedChild<QLabel>(GroupBoxPrices, QStringLiteral("ImageIMG_DRAW_1"));
    ImageIMG_DRAW_1->setFixedSize(PictureSize);
    ImageIMG_DRAW_1->setAlignment(Qt::AlignCenter);
    prices->addWidget(ImageIMG_DRAW_1, 2, 0, 1, 4, Qt::AlignLeft);
    prices->setRowStretch(3, 1);
    LayoutAllRight = AddNamed<QWidget>(LayoutBottom, row, QStringLiteral("LayoutAllRight"));
    auto* right = new QGridLayout(LayoutAllRight);
    QWidget* r = LayoutAllRight;
    EditFORMULA_CD_COLOR =
        AddFormulaRow(r, right, 0, QStringLiteral("LabelACD_COLOR"), QStringLiteral("LabelBCD_COLOR"),
                      QStringLiteral("EditFORMULA_CD_COLOR"));
    EditFORMULA_EXPLANATION =
        AddFormulaRow(r, right, 1, QStringLiteral("LabelAEXPLANATION"), QStringLiteral("LabelBEXPLANATION"),
                      QStringLiteral("EditFORMULA_EXPLANATION"));
    EditFORMULA_PROGRAM_ID =
        AddFormulaRow(r, right, 2, QStringLiteral("LabelAPROGRAM_ID"), QStringLiteral("LabelBPROGRAM_ID"),
                      QStringLiteral("EditFORMULA_PROGRAM_ID"));
    EditPACKAGE = AddFormulaRow(r, right, 3, QStringLiteral("LabelAPACKAGE"), QStringLiteral("LabelBPACKAGE"),
                                QStringLiteral("EditPACKAGE"));
    EditCD_MNF_STATION =
        AddFormulaRow(r, right, 4, QStringLiteral("LabelMnfStation"), QStringLiteral("LabelBCD_MNF_STATION"),
                      QStringLiteral("EditCD_MNF_STATION"));
    EditDS_MNF_STATION = NamedChild<QLineEdit>(r, QStringLiteral("EditDS_MNF_STATION"));
    right->addWidget(EditDS_MNF_STATION, 4, 3);
    EditDESTINATION = NamedChild<QLineEdit>(r, QStringLiteral("EditDESTINATION"));
    EditDS_DESTINATION = NamedChild<QLineEdit>(r, QStringLiteral("EditDS_DESTINATION"));
    right->addWidget(EditDESTINATION, 5, 2);
    right->addWidget(EditDS_DESTINATION, 5, 3);
    right->addWidget(NamedChild<QLabel>(r, QStringLiteral("LabelMnfPath")), 6, 0);
    EditMNF_PATH = NamedChild<QLineEdit>(r, QStringLiteral("EditMNF_PATH"));
    right->addWidget(EditMNF_PATH, 6, 2, 1, 2);
    return LayoutBottom;
}
