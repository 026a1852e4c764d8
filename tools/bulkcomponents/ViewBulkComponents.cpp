#include "ViewBulkComponents.h"

#include "Corvelan.BulkCriteriaControls.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.FormControls.h"
#include "ORMBulkConfigComps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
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
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using TArea = TBulkCriterionArea;

// The criteria besides the 18 placements: field, NOT_ twin, whether a WITHOUT_ twin
// exists, label and the name of the order box's column.
struct TCriterionSpec {
    const char* Field;
    const char* NotFlag;
    bool Without;
    const char* Label;
    const char* Order;
    TArea Area;
};

constexpr TCriterionSpec CriterionSpecs[] = {
    {"CD_PARENT", "NOT_CD_PARENT", false, "LabelParentCode", "CD_PARENT", TArea::Parent},
    {"FORMULA_CD_COMPONENT", "NOT_CD_COMPONENT", false, "LabelComponent", "CD_COMPONENT", TArea::Component},
    {"FORMULA_QTY_QUANTITY", "NOT_QTY_QUANTITY", false, "LabelQuantity", "QTY_QUANTITY", TArea::Component},
    {"FORMULA_DIM_X", "NOT_FORMULA_DIM_X", true, "LabelDIM_X", "FORMULA_DIM_X", TArea::Component},
    {"FORMULA_DIM_Y", "NOT_FORMULA_DIM_Y", true, "LabelDIM_Y", "FORMULA_DIM_Y", TArea::Component},
    {"FORMULA_DIM_Z", "NOT_FORMULA_DIM_Z", true, "LabelDIM_Z", "FORMULA_DIM_Z", TArea::Component},
    {"FORMULA_CD_COLOR", "NOT_FORMULA_CD_COLOR", true, "LabelFormulaColor", "CD_COLOR",
     TArea::MoreProperties},
    {"PACKAGE", "NOT_PACKAGE", true, "LabelPACKAGE", "PACKAGE", TArea::MoreProperties},
    {"FORMULA_PROGRAM_ID", "NOT_FORMULA_PROGRAM_ID", true, "LabelPROGRAM_ID", "PROGRAM_ID",
     TArea::MoreProperties},
    {"MNF_PATH", "NOT_MNF_PATH", true, "LabelMNF_PATH", "MNF_PATH", TArea::MoreProperties},
    {"FORMULA_PRICE", "NOT_FORMULA_PRICE", true, "LabelPRICE", "PRICE", TArea::MoreProperties},
    {"FORMULA_COST", "NOT_FORMULA_COST", true, "LabelCOST", "COST", TArea::MoreProperties},
    {"FORMULA_EXPLANATION", "NOT_FORMULA_EXPLANATION", true, "LabelEXPLANATION", "EXPLANATION",
     TArea::MoreProperties}};

const QString FormulaPrefix = QStringLiteral("FORMULA_");

TBulkComponentCriterion CriterionOf(const TCriterionSpec& ASpec) {
    TBulkComponentCriterion criterion;
    criterion.Field = QString::fromLatin1(ASpec.Field);
    criterion.NotFlag = QString::fromLatin1(ASpec.NotFlag);
    if (ASpec.Without) criterion.WithoutFlag = QStringLiteral("WITHOUT_") + criterion.Field;
    criterion.OrderText = QStringLiteral("COM.") + criterion.Field;
    criterion.Area = ASpec.Area;
    return criterion;
}

TBulkComponentCriterion PlacementCriterion(const QString& AFormula) {
    TBulkComponentCriterion criterion;
    criterion.Field = AFormula;
    criterion.NotFlag = QStringLiteral("NOT_") + AFormula;
    criterion.WithoutFlag = QStringLiteral("WITHOUT_") + AFormula;
    criterion.OrderText = QStringLiteral("COM.") + AFormula;
    criterion.Area = AFormula.endsWith(QLatin1String("_1"))   ? TArea::Drawing1
                     : AFormula.endsWith(QLatin1String("_2")) ? TArea::Drawing2
                                                              : TArea::Drawing3;
    return criterion;
}

} // namespace

TBulkExpander::TBulkExpander(QWidget* AParent, const QString& AName, const QString& ACaption, bool AExpanded)
    : QWidget(AParent) {
    setObjectName(AName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FHeader = NamedChild<QToolButton>(this, AName + QStringLiteral("Header"));
    FHeader->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FHeader->setAutoRaise(true);
    FHeader->setCheckable(true);
    FHeader->setFocusPolicy(Qt::NoFocus);
    FContent = new QWidget(this);
    layout->addWidget(FHeader);
    layout->addWidget(FContent);
    connect(FHeader, &QToolButton::toggled, this, &TBulkExpander::SetExpanded);
    SetCaption(ACaption);
    FHeader->setChecked(AExpanded);
    SetExpanded(AExpanded);
}

bool TBulkExpander::Expanded() const {
    return FHeader->isChecked();
}

void TBulkExpander::SetExpanded(bool AValue) {
    if (FHeader->isChecked() != AValue) FHeader->setChecked(AValue);
    FHeader->setArrowType(AValue ? Qt::DownArrow : Qt::RightArrow);
    FContent->setVisible(AValue);
}

void TBulkExpander::SetCaption(const QString& ACaption) {
    FHeader->setText(ACaption);
}

TBulkComponentsView::TBulkComponentsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("BulkComponentsView"));
    resize(1472, 873);
    SetPosition(TFormPosition::poScreenCenter);
    auto* bodyLayout = new QVBoxLayout(Body());
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    LayoutRoot = NamedChild<QWidget>(Body(), QStringLiteral("LayoutRoot"));
    bodyLayout->addWidget(LayoutRoot);
    auto* layout = new QVBoxLayout(LayoutRoot);
    ExpanderSelection = new TBulkExpander(LayoutRoot, QStringLiteral("ExpanderSelection"), QString(), true);
    layout->addWidget(ExpanderSelection);
    BuildCriteriaArea(ExpanderSelection->Content());

    Grid = NamedChild<QTableView>(LayoutRoot, QStringLiteral("Grid"));
    Grid->setAlternatingRowColors(true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    Grid->horizontalHeader()->setSectionsMovable(true);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Grid->verticalHeader()->setDefaultSectionSize(20);
    layout->addWidget(Grid, 1);
    Memo = NamedChild<QPlainTextEdit>(LayoutRoot, QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    Memo->setFont(fixed);
    Memo->hide();
    layout->addWidget(Memo, 1);
    BuildBands(LayoutRoot);
    layout->addWidget(ExpanderScript);
    layout->addWidget(ExpanderUpdates);
}

QWidget* TBulkComponentsView::BuildButtons(QWidget* AParent) {
    auto* row = new QWidget(AParent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    TextTitle = NamedChild<QLabel>(row, QStringLiteral("TextTitle"));
    QFont title = TextTitle->font();
    title.setBold(true);
    TextTitle->setFont(title);
    TextSelection = NamedChild<QLabel>(row, QStringLiteral("TextSelection"));
    BtnExecuteSelect = NamedChild<QPushButton>(row, QStringLiteral("BtnExecuteSelect"));
    BtnCancel = NamedChild<QPushButton>(row, QStringLiteral("BtnCancel"));
    BtnSaveToDatabase = NamedChild<QPushButton>(row, QStringLiteral("BtnSaveToDatabase"));
    BtnViewQuery = NamedChild<QPushButton>(row, QStringLiteral("BtnViewQuery"));
    BtnViewQuery->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BtnCleanupMarked = NamedChild<QPushButton>(row, QStringLiteral("BtnCleanupMarked"));
    BtnExecuteSelect->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BtnCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BtnSaveToDatabase->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    BtnCleanupMarked->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ImageHelp = NewHelpIcon(row);
    layout->addWidget(TextTitle);
    layout->addWidget(TextSelection);
    layout->addStretch(1);
    for (QPushButton* button :
         {BtnExecuteSelect, BtnCancel, BtnSaveToDatabase, BtnViewQuery, BtnCleanupMarked})
        layout->addWidget(button);
    layout->addWidget(ImageHelp);
    return row;
}

void TBulkComponentsView::BuildCriteria() {
    for (const TCriterionSpec& spec : CriterionSpecs)
        FCriteria.push_back(CriterionOf(spec));
    for (const QString& formula : BulkPlacementFormulas())
        FCriteria.push_back(PlacementCriterion(formula));
}

void TBulkComponentsView::PlaceCriterion(TBulkComponentCriterion& ACriterion, QWidget* AParent,
                                         QGridLayout* ALayout, int ARow) {
    const auto spec =
        std::find_if(std::begin(CriterionSpecs), std::end(CriterionSpecs),
                     [&](const TCriterionSpec& ASpec) { return ACriterion.Field == ASpec.Field; });
    const bool placement = spec == std::end(CriterionSpecs);
    const QString label = placement ? QStringLiteral("Label") + ACriterion.Field.mid(FormulaPrefix.size())
                                    : QString::fromLatin1(spec->Label);
    const QString order = placement ? ACriterion.Field : QString::fromLatin1(spec->Order);
    ACriterion.Label = NamedChild<QLabel>(AParent, label);
    ACriterion.Edit = NamedChild<QLineEdit>(AParent, QStringLiteral("Edit") + ACriterion.Field);
    ACriterion.Label->setBuddy(ACriterion.Edit);
    ACriterion.OrderBy = EmbedOrderBox(ACriterion.Edit, order);
    ACriterion.Not = NamedChild<QCheckBox>(AParent, QStringLiteral("CheckBox") + ACriterion.NotFlag);
    ALayout->addWidget(ACriterion.Label, ARow, 0);
    ALayout->addWidget(ACriterion.Edit, ARow, 1);
    ALayout->addWidget(ACriterion.Not, ARow, 2);
    if (!ACriterion.WithoutFlag.isEmpty()) {
        ACriterion.Without =
            NamedChild<QCheckBox>(AParent, QStringLiteral("CheckBox") + ACriterion.WithoutFlag);
        ALayout->addWidget(ACriterion.Without, ARow, 3);
    }
    // The boxes of the more properties keep their place in the Tab order.
    if (ACriterion.Area == TArea::MoreProperties) ACriterion.OrderBy->setFocusPolicy(Qt::StrongFocus);
}

QWidget* TBulkComponentsView::BuildParentGroup(QWidget* AParent) {
    GroupBoxPARENT_DATA = NamedChild<QGroupBox>(AParent, QStringLiteral("GroupBoxPARENT_DATA"));
    auto* layout = new QVBoxLayout(GroupBoxPARENT_DATA);
    auto* code = new QGridLayout;
    layout->addLayout(code);
    for (TBulkComponentCriterion& criterion : FCriteria)
        if (criterion.Area == TArea::Parent) PlaceCriterion(criterion, GroupBoxPARENT_DATA, code, 0);
    auto* measures = new QHBoxLayout;
    layout->addLayout(measures);
    const std::pair<QLineEdit**, const char*> edits[] = {
        {&EditDIM_X, "X"}, {&EditDIM_Y, "Y"}, {&EditDIM_Z, "Z"}};
    for (const auto& [edit, axis] : edits) {
        auto* label =
            NamedChild<QLabel>(GroupBoxPARENT_DATA, QStringLiteral("LabelParentDIM_") + QLatin1String(axis));
        label->setText(QStringLiteral("DIM ") + QLatin1String(axis));
        *edit = NamedChild<QLineEdit>(GroupBoxPARENT_DATA, QStringLiteral("EditDIM_") + QLatin1String(axis));
        label->setBuddy(*edit);
        measures->addWidget(label);
        measures->addWidget(*edit, 1);
    }
    LookupsLayout = new QFormLayout;
    layout->addLayout(LookupsLayout);
    auto* orders = new QHBoxLayout;
    layout->addLayout(orders);
    CheckBoxOrderByDS_PARENT =
        NamedChild<QCheckBox>(GroupBoxPARENT_DATA, QStringLiteral("CheckBoxOrderByDS_PARENT"));
    CheckBoxOrderByDS_COMPONENT =
        NamedChild<QCheckBox>(GroupBoxPARENT_DATA, QStringLiteral("CheckBoxOrderByDS_COMPONENT"));
    for (QCheckBox* box : {CheckBoxOrderByDS_PARENT, CheckBoxOrderByDS_COMPONENT}) {
        box->setFocusPolicy(Qt::NoFocus);
        orders->addWidget(box);
    }
    orders->addStretch(1);
    return GroupBoxPARENT_DATA;
}

void TBulkComponentsView::BuildCriteriaArea(QWidget* AParent) {
    BuildCriteria();
    auto* layout = new QVBoxLayout(AParent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildButtons(AParent));
    auto* areas = new QHBoxLayout;
    layout->addLayout(areas);

    auto* component = NamedChild<QWidget>(AParent, QStringLiteral("PanelComponent"));
    auto* componentLayout = new QGridLayout(component);
    int row = 0;
    for (TBulkComponentCriterion& criterion : FCriteria)
        if (criterion.Area == TArea::Component) PlaceCriterion(criterion, component, componentLayout, row++);
    componentLayout->setRowStretch(row, 1);
    areas->addWidget(component, 3);
    areas->addWidget(BuildParentGroup(AParent), 3);

    TabControlDrawings = NamedChild<QTabWidget>(AParent, QStringLiteral("TabControlDrawings"));
    QWidget** tabs[] = {&TabDraw1, &TabDraw2, &TabDraw3};
    const TArea drawings[] = {TArea::Drawing1, TArea::Drawing2, TArea::Drawing3};
    for (int n = 0; n < 3; ++n) {
        QWidget* tab = NamedChild<QWidget>(TabControlDrawings, QStringLiteral("TabDraw%1").arg(n + 1));
        *tabs[n] = tab;
        auto* grid = new QGridLayout(tab);
        int line = 0;
        for (TBulkComponentCriterion& criterion : FCriteria)
            if (criterion.Area == drawings[n]) PlaceCriterion(criterion, tab, grid, line++);
        TabControlDrawings->addTab(tab, QString());
    }
    areas->addWidget(TabControlDrawings, 3);

    GroupBoxMoreProperties = NamedChild<QGroupBox>(AParent, QStringLiteral("GroupBoxMoreProperties"));
    auto* more = new QGridLayout(GroupBoxMoreProperties);
    row = 0;
    for (TBulkComponentCriterion& criterion : FCriteria)
        if (criterion.Area == TArea::MoreProperties)
            PlaceCriterion(criterion, GroupBoxMoreProperties, more, row++);
    areas->addWidget(GroupBoxMoreProperties, 3);
}

void TBulkComponentsView::BuildBands(QWidget* AParent) {
    ExpanderScript =
        new TBulkExpander(AParent, QStringLiteral("ExpanderScript"), QStringLiteral("Script"), false);
    QWidget* script = ExpanderScript->Content();
    auto* scriptLayout = new QHBoxLayout(script);
    MemoScriptINITIAL = NamedChild<QPlainTextEdit>(script, QStringLiteral("MemoScriptINITIAL"));
    MemoScriptINITIAL->setReadOnly(true);
    MemoScriptINITIAL->setMaximumHeight(120);
    auto* actions = new QVBoxLayout;
    BtnApplyScriptToAll = NamedChild<QPushButton>(script, QStringLiteral("BtnApplyScriptToAll"));
    BtnApplyScriptToMarked = NamedChild<QPushButton>(script, QStringLiteral("BtnApplyScriptToMarked"));
    SwitchFixScript = NamedChild<QCheckBox>(script, QStringLiteral("SwitchFixScript"));
    TextWarmScriptUse = NamedChild<QLabel>(script, QStringLiteral("TextWarmScriptUse"));
    TextWarmScriptUse->setWordWrap(true);
    for (QWidget* control :
         {static_cast<QWidget*>(SwitchFixScript), static_cast<QWidget*>(BtnApplyScriptToAll),
          static_cast<QWidget*>(BtnApplyScriptToMarked)})
        actions->addWidget(control);
    scriptLayout->addWidget(MemoScriptINITIAL, 3);
    scriptLayout->addLayout(actions);
    scriptLayout->addWidget(TextWarmScriptUse, 2);

    ExpanderUpdates =
        new TBulkExpander(AParent, QStringLiteral("ExpanderUpdates"), QStringLiteral("Updates"), true);
    QWidget* updates = ExpanderUpdates->Content();
    auto* updatesLayout = new QHBoxLayout(updates);
    updatesLayout->setContentsMargins(0, 0, 0, 0);
    BtnMenuCheckMark = NamedChild<QPushButton>(updates, QStringLiteral("BtnMenuCheckMark"));
    BtnMenuCheckMark->setText(QStringLiteral("Selected"));
    BtnMenuParent = NamedChild<QPushButton>(updates, QStringLiteral("BtnMenuParent"));
    BtnMenuParent->setText(QStringLiteral("Parent"));
    BtnMenuNM_COMPONENT = NamedChild<QPushButton>(updates, QStringLiteral("BtnMenuNM_COMPONENT"));
    BtnMenuNM_COMPONENT->setText(QStringLiteral("Selected"));
    auto* fieldLabel = NamedChild<QLabel>(updates, QStringLiteral("LabelFieldToModify"));
    fieldLabel->setText(QStringLiteral("Field to modify"));
    ComboBox1 = NamedChild<QComboBox>(updates, QStringLiteral("ComboBox1"));
    fieldLabel->setBuddy(ComboBox1);
    Button3 = NamedChild<QPushButton>(updates, QStringLiteral("Button3"));
    Button3->setText(QStringLiteral("Modify Field"));
    for (QWidget* control : {static_cast<QWidget*>(BtnMenuCheckMark), static_cast<QWidget*>(BtnMenuParent),
                             static_cast<QWidget*>(BtnMenuNM_COMPONENT)})
        updatesLayout->addWidget(control);
    updatesLayout->addStretch(1);
    updatesLayout->addWidget(fieldLabel);
    updatesLayout->addWidget(ComboBox1);
    updatesLayout->addWidget(Button3);
    PopupMenuCHECK_MARK = NamedChild<QMenu>(this, QStringLiteral("PopupMenuCHECK_MARK"));
    BuildMenus();
}

namespace {

QAction* MenuEntry(QMenu* AMenu, const QString& AName, const QString& ACaption) {
    QAction* action = AMenu->addAction(ACaption);
    action->setObjectName(AName);
    return action;
}

// A column's menu: its field, menu, entry-name stem, captions and whether the new value
// comes first (the program identifier: add, new value, replace).
struct TColumnMenuDef {
    const char* Field;
    const char* Menu;
    const char* Stem;
    const char* Caption;
    const char* NewCaption;
    const char* NewLabel;
    const char* NewEntry;
};

const TColumnMenuDef ColumnMenuDefs[] = {
    {"FORMULA_CD_COMPONENT", "PopupMenuCD_COMPONENT", "Component", "Cambiar Texto de COMPONENTE", "", "", ""},
    {"FORMULA_QTY_QUANTITY", "PopupMenuQTY_QUANTITY", "Quantity", "Cambiar CANTIDAD", "Cambiar CANTIDAD",
     "La nueva CANTIDAD será...", "NewValue"},
    {"FORMULA_DIM_X", "PopupMenuDIM_X", "DimX", "Cambiar FRENTE", "Cambiar el FRENTE",
     "El nuevo FRENTE será...", "NewValue"},
    {"FORMULA_DIM_Y", "PopupMenuDIM_Y", "DimY", "Cambiar FONDO", "Cambiar el FONDO", "El nuevo FONDO será...",
     "NewValue"},
    {"FORMULA_DIM_Z", "PopupMenuDIM_Z", "DimZ", "Cambiar ALTO", "Cambiar ALTO", "El nuevo ALTO será...",
     "NewValue"},
    {"FORMULA_CD_COLOR", "PopupMenuCD_COLOR", "CD_Color", "Cambiar COLOR", "Cambiar COLOR",
     "El nuevo COLOR será...", "AskForANewValue"},
    {"PACKAGE", "PopupMenuPACKAGE", "Package", "Cambiar BULTO", "Cambiar BULTO", "El nuevo BULTO será...",
     "AskForANewValue"},
    {"FORMULA_PROGRAM_ID", "PopupMenuPROGRAM_ID", "ProgramId", "Cambiar PROGRAMA", "Cambiar PROGRAMA",
     "El nuevo PROGRAMA será...", "AskForANewValue"},
    {"MNF_PATH", "PopupMenuMNF_PATH", "MnfPath", "Cambiar CAMINO FABR.", "Cambiar CAMINO FABR.",
     "El nuevo CAMINO será...", "AskForANewValue"},
    {"FORMULA_PRICE", "PopupMenuPRI_UNIT", "PriUnit", "Cambiar PRECIO", "Cambiar PRECIO",
     "El nuevo PRECIO será...", "AskForANewValue"},
    {"FORMULA_EXPLANATION", "PopupMenuEXPLANATION", "Explanation", "Cambiar EXPLICACION",
     "Cambiar EXPLICACION", "La nueva EXPLICACIÓN será...", "AskForANewValue"}};

} // namespace

void TBulkComponentsView::BuildMenus() {
    MenuItemCheckAll =
        MenuEntry(PopupMenuCHECK_MARK, QStringLiteral("MenuItemCheckAll"), QStringLiteral("Marca Todo"));
    MenuItemUncheckAll =
        MenuEntry(PopupMenuCHECK_MARK, QStringLiteral("MenuItemUncheckAll"), QStringLiteral("Desmarca Todo"));
    MenuItemToggleChecks = MenuEntry(PopupMenuCHECK_MARK, QStringLiteral("MenuItemToggleChecks"),
                                     QStringLiteral("Intercambia Valores"));
    const QString replace = QStringLiteral("Sustituir un texto por...");
    const QString add = QStringLiteral("Añadir un texto en...");
    const QString newValue = QStringLiteral("Asignar el siguiente valor...");
    for (const TColumnMenuDef& def : ColumnMenuDefs) {
        TBulkColumnMenu menu;
        menu.Field = QLatin1String(def.Field);
        menu.Caption = QString::fromUtf8(def.Caption);
        menu.NewCaption = QString::fromUtf8(def.NewCaption);
        menu.NewLabel = QString::fromUtf8(def.NewLabel);
        menu.Menu = NamedChild<QMenu>(this, QLatin1String(def.Menu));
        const QString stem = QStringLiteral("MenuItem") + QLatin1String(def.Stem);
        if (menu.Field == QLatin1String("FORMULA_CD_COMPONENT")) {
            MenuItemAddConfigComp = MenuEntry(menu.Menu, QStringLiteral("MenuItemAddConfigComp"),
                                              QStringLiteral("Añadir Componente..."));
            MenuItemChangeConfigCompBy = MenuEntry(menu.Menu, QStringLiteral("MenuItemChangeConfigCompBy"),
                                                   QStringLiteral("Cambiar Componentes por..."));
            MenuItemDeleteConfigComp = MenuEntry(menu.Menu, QStringLiteral("MenuItemDeleteConfigComp"),
                                                 QStringLiteral("Eliminar Componentes Mostrados"));
            menu.Menu->addSeparator();
            menu.Replace = MenuEntry(menu.Menu, stem + QStringLiteral("ReplaceTextBy"), replace);
            menu.Add = MenuEntry(menu.Menu, stem + QStringLiteral("AddTextAt"), add);
        } else if (menu.Field == QLatin1String("FORMULA_PROGRAM_ID")) {
            menu.Add = MenuEntry(menu.Menu, stem + QStringLiteral("AddATextAt"), add);
            menu.NewValue = MenuEntry(menu.Menu, stem + QLatin1String(def.NewEntry), newValue);
            menu.Replace = MenuEntry(menu.Menu, stem + QStringLiteral("ReplaceTextBy"), replace);
        } else {
            menu.Replace = MenuEntry(menu.Menu, stem + QStringLiteral("ReplaceTextBy"), replace);
            menu.Add = MenuEntry(menu.Menu, stem + QStringLiteral("AddATextAt"), add);
            menu.NewValue = MenuEntry(menu.Menu, stem + QLatin1String(def.NewEntry), newValue);
        }
        ComboBox1->addItem(menu.Caption, menu.Field);
        FColumnMenus.push_back(menu);
    }
}

const TBulkColumnMenu* TBulkComponentsView::ColumnMenu(const QString& AField) const {
    for (const TBulkColumnMenu& menu : FColumnMenus)
        if (menu.Field == AField) return &menu;
    return nullptr;
}

const TBulkComponentCriterion* TBulkComponentsView::Criterion(const QString& AField) const {
    for (const TBulkComponentCriterion& criterion : FCriteria)
        if (criterion.Field == AField) return &criterion;
    return nullptr;
}

std::vector<QCheckBox*> TBulkComponentsView::OrderBoxes() const {
    std::vector<QCheckBox*> boxes;
    for (const TBulkComponentCriterion& criterion : FCriteria)
        boxes.push_back(criterion.OrderBy);
    boxes.push_back(CheckBoxOrderByDS_PARENT);
    boxes.push_back(CheckBoxOrderByDS_COMPONENT);
    return boxes;
}

bool TBulkComponentsView::eventFilter(QObject* watched, QEvent* event) {
    return PressOnF5(*this, watched, event, BtnExecuteSelect) || TFormCustomView::eventFilter(watched, event);
}
