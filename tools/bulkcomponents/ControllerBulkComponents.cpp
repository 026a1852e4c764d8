#include "ControllerBulkComponents.h"

#include "ControllerLargeProcessMonitor.h"
#include "ControllerShowItem.h"
#include "Corvelan.BulkListActions.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.MemTableModel.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "DMBulkComponents.h"
#include "ORMItems.h"
#include "PartyLookups.h"
#include "ViewBulkComponents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

QString Flag(const QCheckBox* ABox) {
    return ABox && ABox->isChecked() ? Yes : No;
}

// The grid's columns in their places: field and width; read-only are the parent code
// and the number.
struct TGridColumn {
    QString Field;
    int Width;
};

QList<TGridColumn> GridColumns() {
    QList<TGridColumn> columns{{QStringLiteral("CHECK_MARK"), 24},
                               {QStringLiteral("CD_PARENT"), 100},
                               {QStringLiteral("NM_COMPONENT"), 35},
                               {QStringLiteral("FORMULA_CD_COMPONENT"), 120},
                               {QStringLiteral("FORMULA_QTY_QUANTITY"), 100}};
    for (const char* field : {"FORMULA_DIM_X", "FORMULA_DIM_Y", "FORMULA_DIM_Z"})
        columns.append({QString::fromLatin1(field), 120});
    for (const QString& formula : BulkPlacementFormulasOf(1))
        columns.append({formula, 120});
    for (const char* field :
         {"FORMULA_CD_COLOR", "FORMULA_PRICE", "FORMULA_COST", "FORMULA_PROGRAM_ID", "PACKAGE", "MNF_PATH"})
        columns.append({QString::fromLatin1(field), 120});
    for (int drawing : {2, 3})
        for (const QString& formula : BulkPlacementFormulasOf(drawing))
            columns.append({formula, 120});
    columns.append({QStringLiteral("WAS_MODIFIED"), 24});
    return columns;
}

// The parent-item lists: the pair's name, its list, code and description columns,
// picker class, record class and picker button.
struct TParentList {
    const char* Name;
    TBulkComponentsList List;
    const char* Code;
    const char* Description;
    const char* Picker;
    const char* Record;
    const char* Button;
};

constexpr TParentList ParentLists[] = {
    {"Family", TBulkComponentsList::Families, "CD_FAMILY", "DS_FAMILY", "TFamiliesController", "TFamilyOrm",
     "BtnListFamilies"},
    {"ItemType", TBulkComponentsList::ItemTypes, "CD_ITEM_TYPE", "DS_ITEM_TYPE", "TItemTypesController",
     "TItemTypeOrm", "BtnListItemTypes"},
    {"PackageType", TBulkComponentsList::PackageTypes, "CD_PACKAGE_TYPE", "DS_PACKAGE_TYPE",
     "TPackageTypesController", "TPackageTypeOrm", "BtnListPackageTypes"},
    {"Color", TBulkComponentsList::Colors, "CD_COLOR", "DS_COLOR", "TColorsController", "TColorOrm",
     "BtnListColors"},
    {"Warning", TBulkComponentsList::Warnings, "CD_WARNING", "DS_WARNING", "TWarningsController",
     "TWarningOrm", "BtnListWarnings"}};

const TParentList& ParentListNamed(const QString& AName) {
    for (const TParentList& list : ParentLists)
        if (AName == QLatin1String(list.Name)) return list;
    return ParentLists[0];
}

TPartyLookupDef LookupDef(const TParentList& AList) {
    TPartyLookupDef def;
    def.Name = QLatin1String(AList.Name);
    def.Column = QLatin1String(AList.Code);
    def.CodeField = QLatin1String(AList.Code);
    def.DescriptionField = QLatin1String(AList.Description);
    def.PickerClass = QLatin1String(AList.Picker);
    def.KeyField = QLatin1String(AList.Code);
    def.RecordClass = QLatin1String(AList.Record);
    def.ButtonName = QLatin1String(AList.Button);
    return def;
}

// A pass without a window, for a screen opened outside the controllers manager.
class TSilentProgress : public TCancellableProgress {
public:
    void SetMax(int) override {}
    void StepUp(const QString&) override {}
    bool CancelRequested() const override { return false; }
};

// The fixed texts of the column actions and the component commands, the same in both
// languages.
const QString TextOriginal = QStringLiteral("Texto ORIGINAL...");
const QString TextNew = QStringLiteral("Texto NUEVO...");
const QString TextWhere = QStringLiteral("¿Donde? (PRINCIPIO/FINAL)...");
const QString TextToAdd = QStringLiteral("Texto a AÑADIR...");
const QString TextBeginning = QStringLiteral("PRINCIPIO");
const QString TextFinal = QStringLiteral("FINAL");
const QString TextBeginningOrEnd = QStringLiteral("Debe introducir Principio o final");
const QString TextRequery = QStringLiteral("Requiere volver a hacer la consulta ¿Continuar?");
const QString TextConfirmAdd = QStringLiteral("La operación de AÑADIR es DEFINITIVA. NO hay vuelta atrás.\r"
                                              " Requiere volver a hacer la consulta ¿Continuar?");
const QString TextConfirmChange =
    QStringLiteral("La operación de CAMBIAR un componente es DEFINITIVA. NO hay vuelta atrás.\r") +
    TextRequery;
const QString TextConfirmDelete =
    QStringLiteral("La operación de ELIMINAR es DEFINITIVA. NO hay vuelta atrás.\r") + TextRequery;
const QString CaptionAdd = QStringLiteral("Introducir COMPONENTE...");
const QString PromptAdd = QStringLiteral("Código Sin \"");
const QString CaptionChange = QStringLiteral("Cambiar un COMPONENTE de todas las configurations");
const QString PromptCurrent = QStringLiteral("COMPONENTE ACTUAL...");
const QString PromptNew = QStringLiteral("NUEVO COMPONENTE...");
const QString TextNoSuchItem = QStringLiteral("El componente indicado no existe como artículo");

// The replace member of a field's column; vcNone for a field without actions.
TBulkComponentsModel::TValueChanged FirstMemberOf(const QString& AField) {
    using V = TBulkComponentsModel::TValueChanged;
    for (int member = int(V::vcCOMPONENT_REPLACE); member <= int(V::vcEXPLANATION_NEW); ++member)
        if (TBulkComponentsModel::FieldOf(V(member)) == AField) return V(member);
    return V::vcNone;
}

} // namespace

TBulkComponentsController::TBulkComponentsController(TSetup& ASetup)
    : TBulkScreenController(ASetup), FIntl(ASetup.Language()) {
    FOrderBy = DMBulkComponents::DefaultOrder;
    CreateModuleMng(TAppModule::amBulkComponents, TAppGroup::agInvoicing);
    FModel = std::make_unique<TBulkComponentsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
}

TBulkComponentsController::~TBulkComponentsController() = default;

TBulkComponentsView* TBulkComponentsController::BulkComponentsView() const {
    return static_cast<TBulkComponentsView*>(View());
}

void TBulkComponentsController::Run() {
    auto* view = new TBulkComponentsView;
    RunView(view, *FModel, view->Grid);
    view->TabControlDrawings->setCurrentWidget(view->TabDraw1);
}

QWidget* TBulkComponentsController::AnimatedRoot() const {
    return BulkComponentsView()->LayoutRoot;
}

void TBulkComponentsController::MessageListener(int ASenderID, int AMessageID) {
    Q_UNUSED(ASenderID);
    if (AMessageID == TControllersManager::MsgLanguageChanged && View()) SetIntlViewTexts();
}

void TBulkComponentsController::InitializeView() {
    TBulkComponentsView* view = BulkComponentsView();
    FGridModel = std::make_unique<TMemTableModel>(FModel->Results());
    for (const char* flag : {"CHECK_MARK", "WAS_MODIFIED"}) {
        const int column = FModel->Column(QLatin1String(flag));
        FGridModel->SetCheckColumn(column);
        FGridModel->SetEditable(column);
    }
    for (const QString& field : TBulkComponentsModel::EditableFields())
        FGridModel->SetEditable(FModel->Column(field));
    view->Grid->setModel(FGridModel.get());
    ShowCheckColumns(*view->Grid, *FGridModel);
    SetListedRows(FModel->Results(), FModel->Column(QStringLiteral("CHECK_MARK")), -1, true);
    CreateLookups();
    PresentColumns();
    view->ExpanderScript->SetExpanded(false);
    SetIntlViewTexts();
    RegisterControls();
    WireView();
    view->Memo->hide();
    view->SetFormMode(TMode::fmView);
}

void TBulkComponentsController::CreateLookups() {
    TBulkComponentsView* view = BulkComponentsView();
    TPartyLookups::THost host;
    // The lists choose criteria: they act while no result is listed.
    host.Editing = [view] { return view->Mode() != TMode::fmEdit; };
    host.SetColumn = [](const QString&, const QString&) {};
    host.Column = [this](const QString& AColumn) {
        for (const auto& lookup : FLookups->Items())
            if (lookup->Def.Column == AColumn) return lookup->Pair->Code();
        return QString();
    };
    host.Status = [view](const QString& AText) { view->ShowMessage(AText); };
    const auto rows = [this](const TPartyLookupDef& ADef) -> TQuery& {
        return FModel->List(ParentListNamed(ADef.Name).List);
    };
    FLookups = std::make_unique<TPartyLookups>(*this, rows, std::move(host));
    for (const TParentList& list : ParentLists) {
        TPartyLookups::TLookup& lookup =
            FLookups->Add(LookupDef(list), view->GroupBoxPARENT_DATA, view->LookupsLayout);
        lookup.Pair->Codes->setObjectName(QStringLiteral("ComboBox") + QLatin1String(list.Code));
        lookup.Pair->Descriptions->setObjectName(QStringLiteral("ComboBox") +
                                                 QLatin1String(list.Description));
    }
    FLookups->RefreshAll();
}

void TBulkComponentsController::SetIntlViewTexts() {
    TBulkComponentsView* view = BulkComponentsView();
    const TIntlCommon common(Setup().Language());
    view->setWindowTitle(common.CaptionBulkComponents);
    view->SetTextEditWindowCantClose(common.TextEditWindowCantClose);
    FIntl.ChangeLanguage(Setup().Language());
    view->TextTitle->setText(FIntl.TextTitle);
    view->BtnExecuteSelect->setText(FIntl.TextExecuteSelect);
    view->BtnSaveToDatabase->setText(FIntl.TextSaveChanges);
    view->BtnCancel->setText(FIntl.TextCancelQuery);
    view->BtnCleanupMarked->setText(FIntl.TextCleanupMarked);
    view->GroupBoxPARENT_DATA->setTitle(FIntl.GroupBoxPARENT_DATA);
    view->GroupBoxMoreProperties->setTitle(FIntl.GroupBoxMoreProperties);
    const QString tabs[] = {FIntl.TabDraw1, FIntl.TabDraw2, FIntl.TabDraw3};
    for (int n = 0; n < 3; ++n)
        view->TabControlDrawings->setTabText(n, tabs[n]);
    view->CheckBoxOrderByDS_PARENT->setText(FIntl.LabelOrderDescrParent);
    view->CheckBoxOrderByDS_COMPONENT->setText(FIntl.LabelDescription);
    const QHash<QString, QString> labels{{QStringLiteral("CD_PARENT"), FIntl.LabelCode},
                                         {QStringLiteral("FORMULA_CD_COMPONENT"), FIntl.LabelComponent},
                                         {QStringLiteral("FORMULA_QTY_QUANTITY"), FIntl.LabelQuantity},
                                         {QStringLiteral("FORMULA_DIM_X"), FIntl.LabelDIM_X},
                                         {QStringLiteral("FORMULA_DIM_Y"), FIntl.LabelDIM_Y},
                                         {QStringLiteral("FORMULA_DIM_Z"), FIntl.LabelDIM_Z},
                                         {QStringLiteral("FORMULA_CD_COLOR"), FIntl.LabelFormulaCOLOR},
                                         {QStringLiteral("PACKAGE"), FIntl.LabelPACKAGE},
                                         {QStringLiteral("FORMULA_PROGRAM_ID"), FIntl.LabelPROGRAM_ID},
                                         {QStringLiteral("MNF_PATH"), FIntl.LabelMNF_PATH},
                                         {QStringLiteral("FORMULA_PRICE"), FIntl.LabelPRICE},
                                         {QStringLiteral("FORMULA_COST"), FIntl.LabelCOST},
                                         {QStringLiteral("FORMULA_EXPLANATION"), FIntl.LabelEXPLANATION}};
    // A placement's label is its kind and axis: "FORMULA_POS_X_1" reads "POSITION X".
    const QHash<QString, QString> placements{
        {QStringLiteral("POS_X"), FIntl.LabelPOS_X}, {QStringLiteral("POS_Y"), FIntl.LabelPOS_Y},
        {QStringLiteral("POS_Z"), FIntl.LabelPOS_Z}, {QStringLiteral("ROT_X"), FIntl.LabelROT_X},
        {QStringLiteral("ROT_Y"), FIntl.LabelROT_Y}, {QStringLiteral("ROT_Z"), FIntl.LabelROT_Z}};
    for (const TBulkComponentCriterion& criterion : view->Criteria()) {
        criterion.Label->setText(labels.value(criterion.Field, placements.value(criterion.Field.mid(8, 5))));
        criterion.Not->setText(FIntl.LabelNOT);
        if (criterion.Without) criterion.Without->setText(FIntl.LabelWITHOUT);
    }
    for (const auto& lookup : FLookups->Items()) {
        const QString name = lookup->Def.Name;
        lookup->Label->setText(name == QLatin1String("Family")        ? FIntl.LabelFamily
                               : name == QLatin1String("ItemType")    ? FIntl.LabelItemType
                               : name == QLatin1String("PackageType") ? FIntl.LabelPackageType
                               : name == QLatin1String("Color")       ? FIntl.LabelColor
                                                                      : FIntl.LabelWarning);
    }
    view->BtnApplyScriptToAll->setText(FIntl.LabelApplyScriptToAll);
    view->BtnApplyScriptToMarked->setText(FIntl.LabelApplyScriptToMarked);
    view->SwitchFixScript->setText(FIntl.LabelFixScript);
    view->TextWarmScriptUse->setText(FIntl.TextWarmScriptUse);
    // "Field to modify" names the columns as the grid heads them.
    for (int index = 0; index < view->ComboBox1->count(); ++index) {
        const QString field = view->ComboBox1->itemData(index).toString();
        const QString head = FIntl.Column(field);
        view->ComboBox1->setItemText(index, head.isEmpty() ? labels.value(field) : head);
    }
}

QTableView* TBulkComponentsController::ResultsGrid() const {
    return BulkComponentsView() ? BulkComponentsView()->Grid : nullptr;
}

void TBulkComponentsController::ApplyColumnsPresentation() {
    TBulkComponentsView* view = BulkComponentsView();
    QHeaderView* header = view->Grid->horizontalHeader();
    QStringList headers;
    for (int column = 0; column < FGridModel->columnCount(); ++column)
        headers << FIntl.Column(FModel->Results().Column(column).Name);
    FGridModel->SetHeaders(headers);
    for (int column = 0; column < FGridModel->columnCount(); ++column)
        header->setSectionHidden(column, true);
    const QList<TGridColumn> columns = GridColumns();
    for (int position = 0; position < columns.size(); ++position) {
        const int column = FModel->Column(columns.at(position).Field);
        header->setSectionHidden(column, false);
        header->moveSection(header->visualIndex(column), position);
        view->Grid->setColumnWidth(column, columns.at(position).Width);
    }
}

void TBulkComponentsController::RegisterControls() {
    TBulkComponentsView* view = BulkComponentsView();
    view->ModeListAdd(view->BtnExecuteSelect, TMode::fmView);
    for (const TBulkComponentCriterion& criterion : view->Criteria()) {
        view->ModeListAdd(criterion.Edit, TMode::fmView);
        view->ModeListAdd(criterion.Not, TMode::fmView);
        if (criterion.Without) view->ModeListAdd(criterion.Without, TMode::fmView);
        view->ModeListAdd(criterion.OrderBy, TMode::fmView);
    }
    for (QWidget* control :
         {static_cast<QWidget*>(view->EditDIM_X), static_cast<QWidget*>(view->EditDIM_Y),
          static_cast<QWidget*>(view->EditDIM_Z), static_cast<QWidget*>(view->CheckBoxOrderByDS_PARENT),
          static_cast<QWidget*>(view->CheckBoxOrderByDS_COMPONENT)})
        view->ModeListAdd(control, TMode::fmView);
    for (const auto& lookup : FLookups->Items()) {
        view->ModeListAdd(lookup->Pair->Codes, TMode::fmView);
        view->ModeListAdd(lookup->Pair->Descriptions, TMode::fmView);
        view->ModeListAdd(lookup->Button,
                          PickerButtonMode(TMode::fmView, TMode::fmView, lookup->Def.PickerClass));
    }
    for (QWidget* control :
         {static_cast<QWidget*>(view->BtnCancel), static_cast<QWidget*>(view->BtnSaveToDatabase),
          static_cast<QWidget*>(view->BtnCleanupMarked), static_cast<QWidget*>(view->BtnViewQuery),
          static_cast<QWidget*>(view->Grid), static_cast<QWidget*>(view->BtnMenuCheckMark)})
        view->ModeListAdd(control, TMode::fmEdit);
    view->BindKey(TFormKey::fkAccept, view->BtnSaveToDatabase);
    view->BindKey(TFormKey::fkCancel, view->BtnCancel);
}

void TBulkComponentsController::WireView() {
    TBulkComponentsView* view = BulkComponentsView();
    for (QCheckBox* box : view->OrderBoxes())
        GuardedConnect(box, &QCheckBox::toggled, [this, box] { OnCheckBoxOrderByChange(box); });
    GuardedConnect(view->BtnExecuteSelect, &QPushButton::clicked, [this] { OnClick_ExecuteSelect(); });
    GuardedConnect(view->BtnSaveToDatabase, &QPushButton::clicked, [this] { OnClick_SaveToDatabase(); });
    GuardedConnect(view->BtnCancel, &QPushButton::clicked, [this] { OnClick_Cancel(); });
    GuardedConnect(view->BtnViewQuery, &QPushButton::clicked, [this] { OnClick_ViewQuery(); });
    GuardedConnect(view->BtnCleanupMarked, &QPushButton::clicked, [this] { OnClick_CleanupMarked(); });
    GuardedConnect(view->ImageHelp, &QToolButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(view->Grid, &QTableView::doubleClicked, [this] { OnDblClick_Grid(); });
    WireMenus();
}

void TBulkComponentsController::WireMenus() {
    TBulkComponentsView* view = BulkComponentsView();
    GuardedConnect(view->BtnMenuCheckMark, &QPushButton::clicked, [this] { OnClick_CheckMarkMenu(); });
    GuardedConnect(view->Button3, &QPushButton::clicked, [this] { OnClick_ModifyField(); });
    ConnectActions(
        this, {{view->MenuItemCheckAll, &TBulkComponentsController::OnClick_CheckAll},
               {view->MenuItemUncheckAll, &TBulkComponentsController::OnClick_UncheckAll},
               {view->MenuItemToggleChecks, &TBulkComponentsController::OnClick_ToggleChecks},
               {view->MenuItemAddConfigComp, &TBulkComponentsController::OnClick_AddConfigComp},
               {view->MenuItemChangeConfigCompBy, &TBulkComponentsController::OnClick_ChangeConfigCompBy},
               {view->MenuItemDeleteConfigComp, &TBulkComponentsController::OnClick_DeleteConfigComp}});
    for (const TBulkColumnMenu& menu : view->ColumnMenus()) {
        const TBulkColumnMenu* column = &menu;
        GuardedConnect(menu.Replace, &QAction::triggered, [this, column] { OnClick_ReplaceTextBy(*column); });
        GuardedConnect(menu.Add, &QAction::triggered, [this, column] { OnClick_AddATextAt(*column); });
        if (menu.NewValue)
            GuardedConnect(menu.NewValue, &QAction::triggered,
                           [this, column] { OnClick_AskForNewValue(*column); });
    }
    // A right click on a column's header or cells opens that column's menu.
    QHeaderView* header = view->Grid->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    GuardedConnect(header, &QHeaderView::customContextMenuRequested, [this, header](const QPoint& APoint) {
        const int column = header->logicalIndexAt(APoint);
        if (column >= 0)
            OpenColumnMenu(FModel->Results().Column(column).Name, header->viewport()->mapToGlobal(APoint));
    });
    view->Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    GuardedConnect(view->Grid, &QTableView::customContextMenuRequested, [this, view](const QPoint& APoint) {
        const QModelIndex index = view->Grid->indexAt(APoint);
        if (!index.isValid()) return;
        view->Grid->setCurrentIndex(index);
        OpenColumnMenu(FModel->Results().Column(index.column()).Name,
                       view->Grid->viewport()->mapToGlobal(APoint));
    });
}

bool TBulkComponentsController::OpenColumnMenu(const QString& AField, const QPoint& AGlobal) {
    TBulkComponentsView* view = BulkComponentsView();
    const TBulkColumnMenu* menu = view->ColumnMenu(AField);
    if (!menu || view->Mode() != TMode::fmEdit) return false;
    menu->Menu->popup(AGlobal);
    return true;
}

void TBulkComponentsController::OnClick_ModifyField() {
    TBulkComponentsView* view = BulkComponentsView();
    const TBulkColumnMenu* menu = view->ColumnMenu(view->ComboBox1->currentData().toString());
    if (!menu || view->Mode() != TMode::fmEdit) return;
    PopupBesideButton(*menu->Menu, *view->Button3);
}

void TBulkComponentsController::OnClick_CheckMarkMenu() {
    QPushButton* button = BulkComponentsView()->BtnMenuCheckMark;
    if (!button->window()) return;
    BulkComponentsView()->PopupMenuCHECK_MARK->popup(button->mapToGlobal(QPoint(0, -12)));
}

void TBulkComponentsController::OnClick_ReplaceTextBy(const TBulkColumnMenu& AColumn) {
    const std::optional<QString> original = AskGivenText(View(), AColumn.Caption, TextOriginal);
    if (!original) return;
    const std::optional<QString> replacement = AskGivenText(View(), AColumn.Caption, TextNew);
    if (!replacement) return;
    ChangeValue(FirstMemberOf(AColumn.Field), *original, *replacement);
}

void TBulkComponentsController::OnClick_AddATextAt(const TBulkColumnMenu& AColumn) {
    const bool component = AColumn.Field == QLatin1String("FORMULA_CD_COMPONENT");
    QString where = component ? QString() : TextFinal;
    const bool given = TInputDialogs::Current().InputText(View(), AColumn.Caption, TextWhere, where);
    // The component's prompt starts empty: its Cancel reads as a wrong position.
    if (!given && !component) return;
    if (!given || !TBulkListActions::ReadTextEnd(where, TextBeginning, TextFinal))
        return void(TMessage::Information(View(), TextBeginningOrEnd));
    const std::optional<QString> text = AskGivenText(View(), AColumn.Caption, TextToAdd);
    if (!text) return;
    ChangeValue(TValueChanged(int(FirstMemberOf(AColumn.Field)) + 1), *text, where);
}

void TBulkComponentsController::OnClick_AskForNewValue(const TBulkColumnMenu& AColumn) {
    const std::optional<QString> value = AskGivenText(View(), AColumn.NewCaption, AColumn.NewLabel);
    if (!value) return;
    ChangeValue(TValueChanged(int(FirstMemberOf(AColumn.Field)) + 2), *value, QString());
}

void TBulkComponentsController::ChangeValue(TValueChanged AMember, const QString& AFirst,
                                            const QString& ASecond) {
    using TRefusal = TBulkComponentsModel::TChangeRefusal;
    TRefusal refusal = TRefusal::None;
    WithoutRepaint([&] { refusal = FModel->ChangeValue(AMember, AFirst, ASecond); });
    if (refusal == TRefusal::NotWhole)
        TMessage::Information(View(), FIntl.TextMustEnterWholeNumber);
    else if (refusal == TRefusal::TooLong)
        TMessage::Information(View(), FIntl.TextLongerThan.arg(TBulkComponentsModel::PathWidth));
}

// Item card

void TBulkComponentsController::OnDblClick_Grid() {
    TBulkComponentsView* view = BulkComponentsView();
    const QModelIndex current = view->Grid->currentIndex();
    if (!current.isValid() || !CallerManager()) return;
    FCardRow = current.row();
    // The card opens on the component when the formula is exactly one quoted code.
    static const QRegularExpression quoted(QStringLiteral("^\\s*\"([^\"]+)\"\\s*$"));
    const QRegularExpressionMatch match = quoted.match(
        FModel->Results().Text(FCardRow, FModel->Column(QStringLiteral("FORMULA_CD_COMPONENT"))));
    const QString code = match.hasMatch() ? match.captured(1).trimmed() : QString();
    const TConfirmSearchEvent hook(this, [this](TCustomController& ACard, TCustomOrm* AItem) {
        OnClick_OK_ShowItems(ACard, dynamic_cast<const TItemOrm*>(AItem));
    });
    const int index = CallerManager()->Instantiate(
        TControllerClass::Named(QStringLiteral("TShowItemController")), hook, Setup(), false);
    auto* card = dynamic_cast<TShowItemController*>(&CallerManager()->Controllers(index));
    if (!card) return;
    card->SetCancelMethod(this, [this](TShowItemController& ACard) { OnClick_Cancel_ShowItems(ACard); });
    if (card != FCard) {
        FCard = card;
        // However the card is left, the screen is usable again.
        const auto enable = [this] {
            if (View()) BulkComponentsView()->LayoutRoot->setEnabled(true);
        };
        connect(card, &QObject::destroyed, this, enable);
        if (card->View()) connect(card->View(), &QObject::destroyed, this, enable);
    }
    if (!code.isEmpty()) card->LoadItem(code);
    view->LayoutRoot->setEnabled(false);
}

void TBulkComponentsController::OnClick_OK_ShowItems(TCustomController& ACard, const TItemOrm* AItem) {
    Q_UNUSED(ACard);
    TBulkComponentsView* view = BulkComponentsView();
    const auto enable = qScopeGuard([view] { view->LayoutRoot->setEnabled(true); });
    if (AItem && view->Mode() == TMode::fmEdit) SetItem(*AItem);
}

void TBulkComponentsController::OnClick_Cancel_ShowItems(TShowItemController& ACard) {
    Q_UNUSED(ACard);
    TBulkComponentsView* view = BulkComponentsView();
    view->ShowMessage(FIntl.MessageUpdateCanceled);
    view->LayoutRoot->setEnabled(true);
}

void TBulkComponentsController::SetItem(const TItemOrm& AItem) {
    TMemTable& results = FModel->Results();
    if (FCardRow < 0 || FCardRow >= results.RowCount()) return;
    const TOrmField& code = AItem.Field(QStringLiteral("CD_ITEM"));
    const TOrmField& description = AItem.Field(QStringLiteral("DS_ITEM"));
    results.SetValue(FCardRow, FModel->Column(QStringLiteral("FORMULA_CD_COMPONENT")),
                     code.IsNull() ? TMemValue() : TMemValue(u'"' + code.AsString().trimmed() + u'"'));
    results.SetValue(FCardRow, FModel->Column(QStringLiteral("DS_COMPONENT")),
                     description.IsNull() ? TMemValue() : TMemValue(description.AsString()));
    results.SetValue(FCardRow, FModel->Column(QStringLiteral("WAS_MODIFIED")), Yes);
}

// Component commands

std::optional<QString> TBulkComponentsController::AskCode(const QString& ACaption, const QString& ALabel) {
    QString value = TBulkListActions::Specify;
    // A cancelled prompt gives an empty code, which no item has.
    if (!TInputDialogs::Current().InputText(View(), ACaption, ALabel, value)) value.clear();
    if (value == TBulkListActions::Specify) return std::nullopt;
    return value;
}

bool TBulkComponentsController::ItemExists(const QString& ACode) {
    if (FModel->ExistsOnItemsTable(ACode.trimmed())) return true;
    BulkComponentsView()->ShowMessage(TextNoSuchItem);
    return false;
}

void TBulkComponentsController::RunCommand(const std::function<bool(TCancellableProgress&)>& AWrite) {
    // Listed again also after a failure; a cancel or a failure has written nothing.
    const auto again = qScopeGuard([this] { RefreshResults(); });
    bool done = false;
    if (TControllersManager* manager = CallerManager()) {
        TLargeProcessProgress progress(*manager, Setup(), FIntl.TextChangingConfigurations);
        done = AWrite(progress);
    } else {
        TSilentProgress progress;
        done = AWrite(progress);
    }
    if (!done) BulkComponentsView()->ShowMessage(FIntl.TextCommandCancelled);
}

void TBulkComponentsController::OnClick_AddConfigComp() {
    if (!Confirmed(TextConfirmAdd)) return;
    const std::optional<QString> code = AskCode(CaptionAdd, PromptAdd);
    if (!code || !ItemExists(*code)) return;
    RunCommand([this, &code](TCancellableProgress& AProgress) {
        return FModel->InsertNewElementToConfiguration(*code, &AProgress);
    });
}

void TBulkComponentsController::OnClick_ChangeConfigCompBy() {
    if (!Confirmed(TextConfirmChange)) return;
    const std::optional<QString> current = AskCode(CaptionChange, PromptCurrent);
    if (!current || !ItemExists(*current)) return;
    const std::optional<QString> replacement = AskCode(CaptionChange, PromptNew);
    if (!replacement || !ItemExists(*replacement)) return;
    RunCommand([this, &current, &replacement](TCancellableProgress& AProgress) {
        return FModel->ChangeElementFromConfigurations(*current, *replacement, &AProgress);
    });
}

void TBulkComponentsController::OnClick_DeleteConfigComp() {
    if (!Confirmed(TextConfirmDelete)) return;
    RunCommand([this](TCancellableProgress& AProgress) {
        return FModel->DeleteListedFromConfigurations(&AProgress);
    });
}

QString TBulkComponentsController::OrderTextOf(const QCheckBox* ABox) const {
    const TBulkComponentsView* view = BulkComponentsView();
    if (ABox == view->CheckBoxOrderByDS_PARENT) return QStringLiteral("ITM.DS_ITEM");
    for (const TBulkComponentCriterion& criterion : view->Criteria())
        if (criterion.OrderBy == ABox) return criterion.OrderText;
    // The component's description is not listed: its box gives no order.
    return QString();
}

void TBulkComponentsController::OnCheckBoxOrderByChange(QCheckBox* ABox) {
    const auto boxes = BulkComponentsView()->OrderBoxes();
    ChooseOrderBox(ABox, OrderTextOf(ABox), QList<QCheckBox*>(boxes.begin(), boxes.end()));
}

bool TBulkComponentsController::SelectionCriteriaIsCorrect() {
    TBulkComponentsView* view = BulkComponentsView();
    for (const TBulkComponentCriterion& criterion : view->Criteria())
        if (!criterion.Edit->text().trimmed().isEmpty()) return true;
    view->ShowMessage(FIntl.MessageSelectCriteriaNeeded);
    return false;
}

std::unique_ptr<TBulkConfigCompSearchOrm> TBulkComponentsController::CriteriaRecord() const {
    TBulkComponentsView* view = BulkComponentsView();
    auto criteria = std::make_unique<TBulkConfigCompSearchOrm>(Setup().DisplayFormats());
    criteria->New();
    const auto setText = [&criteria](const QString& AField, const QString& AText) {
        TOrmField& field = criteria->Field(AField);
        if (const QString text = AText.trimmed(); !text.isEmpty())
            field.SetAsString(text);
        else
            field.Clear();
    };
    for (const TBulkComponentCriterion& criterion : view->Criteria()) {
        criteria->Field(criterion.NotFlag).SetAsString(Flag(criterion.Not));
        if (criterion.Without) criteria->Field(criterion.WithoutFlag).SetAsString(Flag(criterion.Without));
        setText(criterion.Field, criterion.Edit->text());
    }
    setText(QStringLiteral("DIM_X"), view->EditDIM_X->text());
    setText(QStringLiteral("DIM_Y"), view->EditDIM_Y->text());
    setText(QStringLiteral("DIM_Z"), view->EditDIM_Z->text());
    for (const auto& lookup : FLookups->Items()) {
        const QComboBox* codes = lookup->Pair->Codes;
        setText(lookup->Def.CodeField, codes->currentIndex() >= 0 ? codes->currentText() : QString());
    }
    criteria->Post();
    return criteria;
}

void TBulkComponentsController::OnClick_ExecuteSelect() {
    if (!SelectionCriteriaIsCorrect()) return;
    TBulkComponentsView* view = BulkComponentsView();
    const std::unique_ptr<TBulkConfigCompSearchOrm> criteria = CriteriaRecord();
    int count = 0;
    bool found = false;
    {
        view->Grid->setUpdatesEnabled(false);
        const auto resume = qScopeGuard([view] { view->Grid->setUpdatesEnabled(true); });
        // The query view shows the query also when it fails.
        const auto memo = qScopeGuard([this, view] { view->Memo->setPlainText(FLastQuery); });
        try {
            if (TControllersManager* manager = CallerManager()) {
                TLargeProcessProgress progress(*manager, Setup(), TBulkComponentsModel::LoadingTitle);
                found = FModel->ExecuteSearch(*criteria, FLastQuery, FOrderBy, count, progress,
                                              Setup().Language());
            } else {
                TSilentProgress progress;
                found = FModel->ExecuteSearch(*criteria, FLastQuery, FOrderBy, count, progress,
                                              Setup().Language());
            }
        } catch (...) {
            // No half list is left behind the criteria.
            FModel->ClearResults();
            throw;
        }
    }
    if (!found) {
        ClearResults();
        return;
    }
    view->TextSelection->setText(QString::number(count));
    PresentColumns();
    view->SetFormMode(TMode::fmEdit);
    view->Grid->setFocus();
}

void TBulkComponentsController::OnClick_SaveToDatabase() {
    TBulkComponentsView* view = BulkComponentsView();
    if (FModel->TableIsEmpty()) return;
    if (!Confirmed(FIntl.TextChangesNotReversibles)) return;
    TBulkComponentsModel::TSaveResult result;
    const auto skipped = [this, view] { view->ShowMessage(FIntl.MessageComponentUpdateIgnored); };
    try {
        if (TControllersManager* manager = CallerManager()) {
            TLargeProcessProgress progress(*manager, Setup(), FIntl.TextSaving);
            result = FModel->SaveChanges(progress, skipped, Setup().Language());
        } else {
            TSilentProgress progress;
            result = FModel->SaveChanges(progress, skipped, Setup().Language());
        }
    } catch (const EBulkComponentRefused& refusal) {
        TMessage::Error(view, refusal.Message());
        return;
    } catch (const Exception& failure) {
        TMessage::Error(view, FIntl.TextNothingSaved + QLatin1Char('\n') + failure.Message());
        return;
    }
    if (result.Cancelled) {
        view->ShowMessage(FIntl.TextSaveCancelled);
        return;
    }
    if (!result.ChangedMeanwhile.isEmpty()) {
        // The list keeps what the user typed into the rows left unwritten.
        view->ShowMessage(FIntl.TextSaved.arg(result.Written));
        TMessage::Attention(view, RowsChangedByAnotherUserText(Setup().Language(), result.ChangedMeanwhile));
        return;
    }
    RefreshResults();
    view->ShowMessage(result.Skipped > 0 ? FIntl.MessageComponentUpdateIgnored
                                         : FIntl.TextSaved.arg(result.Written));
}

void TBulkComponentsController::RefreshResults() {
    ClearResults();
    OnClick_ExecuteSelect();
}

void TBulkComponentsController::OnClick_Cancel() {
    if (FModel->HasBeenChangedAnything() && !Confirmed(FIntl.TextDiscardChangesWarning)) return;
    ClearResults();
}

void TBulkComponentsController::ClearResults() {
    TBulkComponentsView* view = BulkComponentsView();
    FModel->ClearResults();
    FModel->SetHasBeenChangedAnything(false);
    view->TextSelection->clear();
    view->Memo->clear();
    view->Memo->hide();
    view->Grid->show();
    view->SetFormMode(TMode::fmView);
}

void TBulkComponentsController::OnClick_ViewQuery() {
    TBulkComponentsView* view = BulkComponentsView();
    ToggleQueryView(*view->Memo, *view->Grid, FLastQuery);
}
