#include "ViewLineOrdMnf.h"

#include "ConfigurationsTreeModel.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.FrameWorkTools.h"
#include "ORMOrderMnf.h"
#include "ShopFloorColumns.h"
#include "ViewItemProperties.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <functional>

namespace {

// The status picture of a component row by its record's state.
const char* StatusImage(TOrmStatus AState) {
    switch (AState) {
    case rsUnchanged:
        return "img_unchanged";
    case rsModified:
    case rsShallBeSaved:
        return "img_modified";
    case rsNew:
        return "img_new";
    case rsDeleted:
        return "img_deleted";
    case rsUnknown:
        return "img_unknown";
    }
    return "img_unknown";
}

QStyle::StandardPixmap StatusPixmap(TOrmStatus AState) {
    switch (AState) {
    case rsUnchanged:
        return QStyle::SP_DialogApplyButton;
    case rsNew:
        return QStyle::SP_FileDialogNewFolder;
    case rsDeleted:
        return QStyle::SP_TrashIcon;
    case rsUnknown:
        return QStyle::SP_MessageBoxQuestion;
    default:
        return QStyle::SP_BrowserReload;
    }
}

// The pictures of the states, made once.
const QIcon& StatusIcon(TOrmStatus AState) {
    static const std::array<QIcon, 6> icons = [] {
        std::array<QIcon, 6> made;
        for (int state = 0; state < 6; ++state)
            made[static_cast<size_t>(state)] =
                QApplication::style()->standardIcon(StatusPixmap(static_cast<TOrmStatus>(state)));
        return made;
    }();
    return icons[static_cast<size_t>(AState)];
}

QString Coalesce(const QString& AFirst, const QString& ASecond) {
    return AFirst.trimmed().isEmpty() ? ASecond : AFirst;
}

QColor AlphaColor(const QString& AText) {
    // "#AARRGGBB": the first character is not read.
    return QColor::fromString(u'#' + AText.mid(1));
}

} // namespace

void ShowAlphaColor(QLabel& ABox, const QString& AAlpha) {
    const QColor color = AlphaColor(AAlpha);
    ABox.setStyleSheet(AAlpha.trimmed().isEmpty() || !color.isValid()
                           ? QString()
                           : QStringLiteral("background-color: %1; border: 1px solid gray;")
                                 .arg(color.name(QColor::HexArgb)));
}

TLineOrdMnfView::TLineOrdMnfView(QWidget* AOwner) : TDocumentLinesView(AOwner) {
    setObjectName(QStringLiteral("LineOrdMnfView"));
    BuildLineFields();
    BuildOtherData();
    // The line's pages on the left, the properties and the composition on the right.
    auto* body = static_cast<QVBoxLayout*>(Body()->layout());
    body->removeWidget(PageControl);
    auto* columns = new QHBoxLayout;
    columns->addWidget(PageControl, 1);
    auto* side = new QVBoxLayout;
    BuildProperties(*side);
    BuildCompositions(*side);
    columns->addLayout(side, 1);
    body->insertLayout(0, columns, 1);
    OrderTabAsLaidOut();
}

TLineOrdMnfView::~TLineOrdMnfView() = default;

QCheckBox* TLineOrdMnfView::AddFlag(QGridLayout& AGrid, const QString& AName, int ARow, int AColumn) {
    auto* box = NamedChild<QCheckBox>(AGrid.parentWidget(), AName);
    AGrid.addWidget(box, ARow, AColumn);
    ModeListAdd(box, TMode::fmEdit);
    return box;
}

void TLineOrdMnfView::BuildLineFields() {
    QGridLayout& grid = LineGrid();
    // Order lines have a variation instead of a discount.
    ModeList().ChangeCurrentMode(EditPRC_DISC, TMode::fmHidden);
    if (auto* label = TabLine->findChild<QLabel*>(QStringLiteral("LabelDiscountPercent"))) label->hide();
    EditPRC_VARIATION =
        AddEdit(grid, QStringLiteral("LabelPrcVariation"), QStringLiteral("PRC_VARIATION"), true);
    EditDIM_X = AddEdit(grid, QStringLiteral("LabelDIM_X"), QStringLiteral("DIM_X"), true);
    EditDIM_Y = AddEdit(grid, QStringLiteral("LabelDIM_Y"), QStringLiteral("DIM_Y"), true);
    EditDIM_Z = AddEdit(grid, QStringLiteral("LabelDIM_Z"), QStringLiteral("DIM_Z"), true);
    LabelDIM_X = TabLine->findChild<QLabel*>(QStringLiteral("LabelDIM_X"));
    LabelDIM_Y = TabLine->findChild<QLabel*>(QStringLiteral("LabelDIM_Y"));
    LabelDIM_Z = TabLine->findChild<QLabel*>(QStringLiteral("LabelDIM_Z"));
    const int colorRow = grid.rowCount();
    grid.addWidget(NamedChild<QLabel>(TabLine, QStringLiteral("LabelColor")), colorRow, 0);
    ComboBoxCD_COLOR = NamedChild<QComboBox>(TabLine, QStringLiteral("ComboBoxCD_COLOR"));
    ComboBoxDS_COLOR = NamedChild<QComboBox>(TabLine, QStringLiteral("ComboBoxDS_COLOR"));
    ColorBoxALPHA_COLOR = NamedChild<QLabel>(TabLine, QStringLiteral("ColorBoxALPHA_COLOR"));
    ColorBoxALPHA_COLOR->setFixedSize(24, 24);
    ColorBoxALPHA_COLOR->setAutoFillBackground(true);
    auto* colors = new QHBoxLayout;
    colors->addWidget(ComboBoxCD_COLOR);
    colors->addWidget(ComboBoxDS_COLOR, 1);
    colors->addWidget(ColorBoxALPHA_COLOR);
    grid.addLayout(colors, colorRow, 1, 1, 2);
    MapProperty(ComboBoxCD_COLOR, QStringLiteral("CD_COLOR"), "currentText");
    ModeListAdd(ComboBoxCD_COLOR, TMode::fmEdit);
    ModeListAdd(ComboBoxDS_COLOR, TMode::fmEdit);
    connect(ComboBoxCD_COLOR, &QComboBox::activated, this, [this](int AIndex) { ChooseColor(AIndex); });
    connect(ComboBoxDS_COLOR, &QComboBox::activated, this, [this](int AIndex) { ChooseColor(AIndex); });
    EditEXPLANATION = AddEdit(grid, QStringLiteral("LabelExplanation"), QStringLiteral("EXPLANATION"), true);
    // The batch as the user knows it: its number.
    EditID_BATCH = AddEdit(grid, QStringLiteral("LabelBatch"), QStringLiteral("NM_BATCH"), false,
                           QStringLiteral("EditID_BATCH"));

    const int flagsRow = grid.rowCount();
    CheckBoxCalculatedPrice = AddFlag(grid, QStringLiteral("CheckBoxCalculatedPrice"), flagsRow, 0);
    CheckBoxANNULLED = AddFlag(grid, QStringLiteral("CheckBoxANNULLED"), flagsRow, 1);
    CheckBoxOK = AddFlag(grid, QStringLiteral("CheckBoxOK"), flagsRow, 2);
    FFlags = {{CheckBoxANNULLED, QStringLiteral("ANNULLED")}, {CheckBoxOK, QStringLiteral("OK")}};
    for (const auto& [box, field] : FFlags)
        connect(box, &QCheckBox::clicked, this, [this, field = field](bool AChecked) {
            WriteValue(field, AChecked ? QStringLiteral("Y") : QStringLiteral("N"));
        });

    // "Assign Price List" on the unit price's menu.
    PopupMenuPrice = new QMenu(this);
    PopupMenuPrice->setObjectName(QStringLiteral("PopupMenuPrice"));
    MenuItemSetPriceList = PopupMenuPrice->addAction(QString());
    MenuItemSetPriceList->setObjectName(QStringLiteral("MenuItemSetPriceList"));
    for (QLineEdit* price : {EditPRI_UNIT, EditPRI_POINTS, EditPRI_WITH_TAX}) {
        price->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(price, &QWidget::customContextMenuRequested, this, [this, price](const QPoint& APoint) {
            if (Mode() == TMode::fmEdit) PopupMenuPrice->popup(price->mapToGlobal(APoint));
        });
    }

    GroupBoxWhichDraw = NamedChild<QGroupBox>(TabLine, QStringLiteral("GroupBoxWhichDraw"));
    auto* draws = new QHBoxLayout(GroupBoxWhichDraw);
    RadioBtnDraw_1 = NamedChild<QRadioButton>(GroupBoxWhichDraw, QStringLiteral("RadioBtnDraw_1"));
    RadioBtnDraw_2 = NamedChild<QRadioButton>(GroupBoxWhichDraw, QStringLiteral("RadioBtnDraw_2"));
    RadioBtnDraw_3 = NamedChild<QRadioButton>(GroupBoxWhichDraw, QStringLiteral("RadioBtnDraw_3"));
    for (QRadioButton* radio : {RadioBtnDraw_1, RadioBtnDraw_2, RadioBtnDraw_3})
        draws->addWidget(radio);
    grid.addWidget(GroupBoxWhichDraw, grid.rowCount(), 0, 1, 3);
    ModeListAdd(GroupBoxWhichDraw, TMode::fmHidden);

    auto* buttons = new QHBoxLayout;
    BtnDeploy = NamedChild<QPushButton>(TabLine, QStringLiteral("BtnDeploy"));
    BtnAllowChanges = NamedChild<QPushButton>(TabLine, QStringLiteral("BtnAllowChanges"));
    BtnGetLineItemImage = NamedChild<QPushButton>(TabLine, QStringLiteral("BtnGetLineItemImage"));
    for (QPushButton* button : {BtnDeploy, BtnAllowChanges, BtnGetLineItemImage}) {
        buttons->addWidget(button);
        ModeListAdd(button, TMode::fmEdit);
    }
    buttons->addStretch(1);
    grid.addLayout(buttons, grid.rowCount(), 0, 1, 3);
    grid.setRowStretch(grid.rowCount(), 1);
}

void TLineOrdMnfView::BuildOtherData() {
    auto& grid = *static_cast<QGridLayout*>(TabOtherData->layout());
    for (const char* name : {"EditPRC_DISC_B", "EditIMP_DISC_B"})
        ModeList().ChangeCurrentMode(TabOtherData->findChild<QWidget*>(QLatin1String(name)), TMode::fmHidden);
    for (const char* name : {"LabelDiscountPercentB", "LabelImportDiscounts"})
        if (auto* label = TabOtherData->findChild<QLabel*>(QLatin1String(name))) label->hide();
    AddEdit(grid, QStringLiteral("LabelPrcVariationB"), QStringLiteral("PRC_VARIATION"), false,
            QStringLiteral("EditPRC_VARIATION_B"));
    AddEdit(grid, QStringLiteral("LabelmportVariation"), QStringLiteral("IMP_VARIATION"), false,
            QStringLiteral("EditIMP_VARIATION_B"));
}

void TLineOrdMnfView::BuildProperties(QVBoxLayout& ASide) {
    GroupBoxItemProperties = NamedChild<QGroupBox>(Body(), QStringLiteral("GroupBoxItemProperties"));
    auto* layout = new QVBoxLayout(GroupBoxItemProperties);
    TreeViewProperties = new TItemPropertiesTree(GroupBoxItemProperties);
    TreeViewProperties->SetRowStyleName(QStringLiteral("OrdersItemPropertyStyle"));
    layout->addWidget(TreeViewProperties);
    ASide.addWidget(GroupBoxItemProperties, 1);
    ModeListAdd(TreeViewProperties, TMode::fmFixed);
}

void TLineOrdMnfView::BuildCompositions(QVBoxLayout& ASide) {
    PanelCompositions = NamedChild<QWidget>(Body(), QStringLiteral("PanelCompositions"));
    auto* layout = new QVBoxLayout(PanelCompositions);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QHBoxLayout;
    BtnNewComponent = NamedChild<QPushButton>(PanelCompositions, QStringLiteral("BtnNewComponent"));
    BtnModifyLine = NamedChild<QPushButton>(PanelCompositions, QStringLiteral("BtnModifyLine"));
    BtnDeleteLine = NamedChild<QPushButton>(PanelCompositions, QStringLiteral("BtnDeleteLine"));
    BtnCloneLine = NamedChild<QPushButton>(PanelCompositions, QStringLiteral("BtnCloneLine"));
    ImageExpandAll = NamedChild<QToolButton>(PanelCompositions, QStringLiteral("ImageExpandAll"));
    ImageColapseAll = NamedChild<QToolButton>(PanelCompositions, QStringLiteral("ImageColapseAll"));
    ImageExpandAll->setText(QStringLiteral("+"));
    ImageColapseAll->setText(QStringLiteral("-"));
    SwitchAutoDrawing = NamedChild<QCheckBox>(PanelCompositions, QStringLiteral("SwitchAutoDrawing"));
    BtnDrawOpenSCAD = NamedChild<QPushButton>(PanelCompositions, QStringLiteral("BtnDrawOpenSCAD"));
    ImageHasBeenModified = NamedChild<QLabel>(PanelCompositions, QStringLiteral("ImageHasBeenModified"));
    ImageHasBeenModified->setPixmap(style()->standardPixmap(QStyle::SP_MessageBoxWarning).scaled(16, 16));
    for (QWidget* tool : std::initializer_list<QWidget*>{BtnNewComponent, BtnModifyLine, BtnDeleteLine,
                                                         BtnCloneLine, ImageExpandAll, ImageColapseAll})
        tools->addWidget(tool);
    tools->addStretch(1);
    for (QWidget* tool :
         std::initializer_list<QWidget*>{ImageHasBeenModified, SwitchAutoDrawing, BtnDrawOpenSCAD})
        tools->addWidget(tool);
    layout->addLayout(tools);
    TreeViewComposition = NamedChild<QTreeWidget>(PanelCompositions, QStringLiteral("TreeViewComposition"));
    TreeViewComposition->setColumnCount(ccCount);
    TreeViewComposition->setUniformRowHeights(true);
    // The component's text wide, its figures as wide as they need (SetCompositionHeaders),
    // the error taking what is left.
    TreeViewComposition->header()->setDefaultSectionSize(40);
    TreeViewComposition->header()->resizeSection(ccText, ComponentColumnWidth);
    TreeViewComposition->header()->setStretchLastSection(true);
    layout->addWidget(TreeViewComposition, 1);
    DropTargetComponent = NamedChild<QLabel>(PanelCompositions, QStringLiteral("DropTargetComponent"));
    DropTargetComponent->setAlignment(Qt::AlignCenter);
    DropTargetComponent->setFrameShape(QFrame::StyledPanel);
    DropTargetComponent->setMinimumHeight(32);
    DropTargetComponent->setAcceptDrops(true);
    layout->addWidget(DropTargetComponent);
    ASide.addWidget(PanelCompositions, 2);
    ModeListAdd(BtnNewComponent, TMode::fmEdit);
    ModeListAdd(BtnModifyLine, TMode::fmFixed);
    ModeListAdd(BtnDeleteLine, TMode::fmEdit);
    ModeListAdd(BtnCloneLine, TMode::fmEdit);
    ModeListAdd(DropTargetComponent, TMode::fmEdit);
    ModeListAdd(BtnDrawOpenSCAD, TMode::fmFixed);
    ModeListAdd(SwitchAutoDrawing, TMode::fmFixed);
}

void TLineOrdMnfView::SetColors(const std::vector<QVariantList>& AColors) {
    for (QComboBox* box : {ComboBoxCD_COLOR, ComboBoxDS_COLOR}) {
        box->clear();
        box->addItem(QString());
    }
    for (const QVariantList& row : AColors) {
        ComboBoxCD_COLOR->addItem(row.value(0).toString());
        ComboBoxDS_COLOR->addItem(row.value(1).toString());
    }
    Refreshed();
}

void TLineOrdMnfView::ChooseColor(int AIndex) {
    ComboBoxCD_COLOR->setCurrentIndex(AIndex);
    ComboBoxDS_COLOR->setCurrentIndex(AIndex);
    WriteValue(QStringLiteral("CD_COLOR"), ComboBoxCD_COLOR->itemText(AIndex));
    emit ColorChosen();
}

void TLineOrdMnfView::Refreshed() {
    if (!ComboBoxCD_COLOR) return;
    const int color = ComboBoxCD_COLOR->findText(Value(QStringLiteral("CD_COLOR")));
    ComboBoxCD_COLOR->setCurrentIndex(color);
    ComboBoxDS_COLOR->setCurrentIndex(color);
    ShowAlphaColor(*ColorBoxALPHA_COLOR, Value(QStringLiteral("ALPHA_COLOR")));
    for (const auto& [box, field] : FFlags)
        box->setChecked(Value(field) == QLatin1String("Y"));
}

void TLineOrdMnfView::SetCompositionHeaders(const QStringList& ALabels, const TDisplayFormats& AFormats,
                                            TLanguageLocation ALanguage) {
    QTreeWidget& tree = *TreeViewComposition;
    tree.setHeaderLabels(ALabels);
    QStringList layouts;
    for (const char* layout : {"", "U", "D", "L", "R", "B", "F"})
        for (const char* grain : {"", "H", "V"})
            layouts << LayoutText(QLatin1String(layout), QLatin1String(grain), ALanguage);
    const std::pair<std::vector<int>, QStringList> fits[] = {
        {{ccText}, {}},
        {{ccDimX, ccDimY, ccDimZ}, ShopFloorColumns::LargeMeasures(AFormats)},
        {{ccPosX, ccPosY, ccPosZ}, ShopFloorColumns::LargePositions(AFormats)},
        {{ccLayout}, layouts},
        {{ccPackage}, {QStringLiteral("9999")}},
        {{ccColor}, {QStringLiteral("WWW")}}};
    for (const auto& [columns, texts] : fits)
        for (const int column : columns)
            ShopFloorColumns::Fit(tree, *tree.header(), column, texts);
}

QTreeWidgetItem* TLineOrdMnfView::AddComponentRow(QTreeWidgetItem* AParent, TCmpOrdMnfOrm& AComponent,
                                                  TLanguageLocation ALanguage) {
    auto* item = AParent ? new QTreeWidgetItem(AParent) : new QTreeWidgetItem;
    const auto text = [&AComponent](const char* AField) {
        return AComponent.Field(QLatin1String(AField)).DisplayText();
    };
    item->setText(ccText, text("QTY_QUANTITY") + QStringLiteral(" - ") + text("CD_COMPONENT") +
                              QStringLiteral(" - ") + Coalesce(text("DS_PIECE"), text("DS_COMPONENT")));
    item->setToolTip(ccText, item->text(ccText));
    const std::pair<int, const char*> columns[] = {
        {ccDimX, "DIM_X"},   {ccDimY, "DIM_Y"},   {ccDimZ, "DIM_Z"},      {ccPosX, "POS_X_1"},
        {ccPosY, "POS_Y_1"}, {ccPosZ, "POS_Z_1"}, {ccPackage, "PACKAGE"}, {ccColor, "CD_COLOR"}};
    for (const auto& [column, field] : columns)
        item->setText(column, text(field));
    item->setText(ccLayout,
                  LayoutText(AComponent.Field(QStringLiteral("LAYOUT")).AsString(),
                             AComponent.Field(QStringLiteral("ORIENTATION")).AsString(), ALanguage));
    if (const QString alpha = AComponent.Field(QStringLiteral("ALPHA_COLOR")).AsString();
        !alpha.trimmed().isEmpty())
        if (const QColor color = AlphaColor(alpha); color.isValid()) item->setBackground(ccColor, color);
    // The expansion's error, when it left one ("S" is none).
    const QString error = AComponent.TagString.trimmed();
    if (!error.isEmpty() && error != QLatin1String("S")) {
        item->setText(ccError, AComponent.TagString);
        item->setForeground(ccError, Qt::red);
        item->setToolTip(ccText, item->text(ccText) + u'\n' + AComponent.TagString);
    }
    item->setIcon(ccText, StatusIcon(AComponent.LineState));
    item->setData(ccText, StatusRole, QString::fromLatin1(StatusImage(AComponent.LineState)));
    item->setData(ccText, ComponentRole, QVariant::fromValue(static_cast<void*>(&AComponent)));
    return item;
}

void TLineOrdMnfView::ShowComposition(std::vector<std::unique_ptr<TCmpOrdMnfOrm>>* AComposition,
                                      TLanguageLocation ALanguage) {
    QTreeWidget& tree = *TreeViewComposition;
    const QList<int> path = TfwTools::GetPathToSelectedItem(tree);
    const QSignalBlocker quiet(tree);
    tree.setUpdatesEnabled(false);
    tree.clear();
    if (AComposition) {
        // Rows are made apart from the tree and handed to it at once: one insertion.
        const std::function<void(TCmpOrdMnfList&, QList<QTreeWidgetItem*>&)> insert =
            [&](TCmpOrdMnfList& AList, QList<QTreeWidgetItem*>& ARows) {
                int row = 0;
                for (const auto& component : AList) {
                    QTreeWidgetItem* item = AddComponentRow(nullptr, *component, ALanguage);
                    component->InViewIndex = row++;
                    QList<QTreeWidgetItem*> children;
                    insert(component->Composition(), children);
                    item->addChildren(children);
                    ARows << item;
                }
            };
        QList<QTreeWidgetItem*> top;
        insert(*AComposition, top);
        tree.addTopLevelItems(top);
        tree.expandToDepth(0);
        TfwTools::ApplySelectedItemPath(tree, path);
    }
    // The components' names whole, the list scrolling sideways for them; never narrower
    // than it was made.
    tree.resizeColumnToContents(ccText);
    tree.header()->resizeSection(ccText, qMax(tree.header()->sectionSize(ccText), ComponentColumnWidth));
    tree.setUpdatesEnabled(true);
}

TCmpOrdMnfOrm* TLineOrdMnfView::ComponentOf(const QTreeWidgetItem* AItem) {
    return AItem ? static_cast<TCmpOrdMnfOrm*>(AItem->data(ccText, ComponentRole).value<void*>()) : nullptr;
}
