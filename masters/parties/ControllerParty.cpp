#include "ControllerParty.h"

#include "ConfirmDeletion.h"
#include "ControllerMasterData.h"
#include "ControllerReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FittedColumns.h"
#include "Corvelan.FreeFieldsLayout.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.TypedEntries.h"
#include "Corvelan.Utilities.h"
#include "IntlOldAccConnection.h"
#include "ModelParty.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// The grid's rows read at a time: more than it shows at once.
constexpr int FetchedRows = 256;

// The labels every party screen shows alike.
const TPartyText ContactTexts[] = {
    {"LabelID_FISCAL", "Fiscal Id", "Id. Fiscal"},
    {"LabelHIS_CODE", "His Code", "Su Código"},
    {"LabelDS_CONTACT", "Contact", "Contacto"},
    {"LabelADDR_LINE_1", "Address", "Dirección"},
    {"LabelADDR_LINE_2", "Address", "Dirección"},
    {"LabelCITY", "City", "Población"},
    {"LabelPROVINCE", "Province", "Provincia"},
    {"LabelPOSTAL_CODE", "Postal Code", "Cód. Postal"},
    {"LabelCOUNTRY", "Country", "País"},
    {"LabelPHONE_1", "Phones", "Teléfonos"},
    {"LabelPHONE_2", "Phones", "Teléfonos"},
    {"LabelEMAIL", "email", "email"},
    {"LabelACCOUNTING", "Accounting", "Cuenta Contab."},
    {"LabelCurrencies", "Currency", "Divisa"},
    {"LabelPaymentForms", "Payment Form", "Forma de Pago"},
    {"LabelSWIFT", "Swift", "Swift"},
    {"LabelIBAN", "IBAN", "IBAN"},
};

std::unique_ptr<TCustomOrm> CopyOf(const TCustomOrm& ASource, std::unique_ptr<TCustomOrm> ATarget) {
    TCustomOrm::CustomClone(ASource, *ATarget);
    return ATarget;
}

} // namespace

TPartyController::TPartyController(TSetup& ASetup, const TPartyScreenDef& ADef)
    : TModuleController(ASetup), FDef(ADef) {
    CreateModuleMng(ADef.Module, ADef.Group);
}

TPartyController::~TPartyController() {
    for (auto* reports : {&FReportList, &FReportDesign})
        if (*reports) (*reports)->CloseView();
}

TFormModuleView* TPartyController::CreateModuleView() {
    TPartyView* view = CreatePartyView();
    FRows = new TPartyListModel(FDef.Columns, view);
    FRows->SetFetching([this] { return FListPending; }, [this] { FetchListRows(FetchedRows); });
    view->GridMain->setModel(FRows);
    view->GridMain->setItemDelegate(new TCutCellsDelegate(view->GridMain));
    view->GridMain->verticalHeader()->setDefaultSectionSize(19);
    for (const TPartyOrderRadio& order : FDef.Orders)
        view->PopupOrderBy->AddRadio(order.Field, order.Caption);
    PartyModel().SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    view->CardList->installEventFilter(this);
    WireView(*view);
    return view;
}

void TPartyController::WireView(TPartyView& AView) {
    const auto wire = [this](QAbstractButton* AButton, auto AHandler) {
        connect(AButton, &QAbstractButton::clicked, this,
                [this, AHandler] { Guard([this, AHandler] { AHandler(); }); });
    };
    wire(AView.BtnFirst, [this] { SelectRow(0); });
    wire(AView.BtnLast, [this] {
        FetchListRows(-1);
        SelectRow(FRows->rowCount() - 1);
    });
    wire(AView.BtnPrior, [this] { SelectRow(qMax(0, FSelectedRow - 1)); });
    wire(AView.BtnNext, [this] {
        ReadListRowsUpTo(FSelectedRow + 2);
        SelectRow(qMin(FRows->rowCount() - 1, FSelectedRow + 1));
    });
    wire(AView.ImageClone, [this] { OnClick_Clone(); });
    wire(AView.ImageRefresh, [this] { OnClick_Refresh(); });
    wire(AView.ImageRefreshRow, [this] { OnClick_Refresh(); });
    wire(AView.BtnDsgReports, [this] { OnClick_ReportsDesign(); });
    wire(AView.BtnQuickNew, [this] {
        PartyView()->ShowEditPage();
        OnClick_New();
    });
    wire(AView.BtnGoSearch, [this] { PartyView()->ShowSearchPage(); });
    wire(AView.BtnGoEdition, [this] {
        PartyView()->ShowEditPage();
        PartyView()->CardList->setFocus();
    });
    wire(AView.ImageHelpSearch, [this] { ShowHelp(); });
    wire(AView.ImageHelpEdit, [this] { ShowHelp(); });
    connect(AView.PopupOrderBy, &TPartyOrderPopup::Hidden, this,
            [this] { Guard([this] { OnHidden_OrderBy(); }); });
    connect(AView.GridMain->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& ACurrent) {
                Guard([this, ACurrent] {
                    if (ACurrent.row() != FSelectedRow) SelectRow(ACurrent.row());
                });
            });
    connect(AView.GridMain, &QTableView::doubleClicked, this, [this] {
        Guard([this] { HookMethod().IsAssigned() ? ConfirmChoice() : PartyView()->ShowEditPage(); });
    });
}

bool TPartyController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (PartyView() && AWatched == PartyView()->CardList)
        return TModuleController::eventFilter(PartyView()->GridMain, AEvent);
    return TModuleController::eventFilter(AWatched, AEvent);
}

void TPartyController::RegisterControls() {
    TPartyView* view = PartyView();
    const TMode design =
        CallerManager() ? CallerManager()->OptionStatus(QStringLiteral("AllowReportDesign"), TMode::fmView)
                        : TMode::fmView;
    view->ModeListAdd(view->BtnDsgReports, design);
    for (QWidget* control : std::initializer_list<QWidget*>{
             view->BtnFirst, view->BtnPrior, view->BtnNext, view->BtnLast, view->BtnGoSearch,
             view->BtnGoEdition, view->ImageRefreshRow, view->ImageClone})
        view->ModeListAdd(control, TMode::fmView);
    RegisterEditors();
    if (FLookups) {
        FLookups->RegisterModes(*view);
        FLookups->RefreshAll();
    }
    view->ModeListAdd(view->GridMain, TMode::fmView);
    SetMaxLengths();
}

void TPartyController::SetMaxLengths() {
    const auto record = NewParty();
    for (const TPartyBinding& binding : FBindings) {
        const TOrmField& field = record->Field(binding.Field);
        if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor); edit && field.Kind() == ftWideString)
            edit->setMaxLength(field.Size());
    }
}

void TPartyController::SetIntlViewTexts() {
    TModuleController::SetIntlViewTexts();
    TPartyView* view = PartyView();
    view->setWindowTitle(Caption());
    view->BtnDsgReports->setText(TIntlCommon(Setup().Language()).CaptionInvReportDesign);
    // The grid's headers are the label texts, so the labels come first.
    SetLabelTexts();
    FRows->SetHeaders(GridHeaders());
}

void TPartyController::MessageListener(int ASenderID, int AMessageID) {
    TModuleController::MessageListener(ASenderID, AMessageID);
    if (!PartyView()) return;
    if (AMessageID == TControllersManager::MsgRowChanged && FLookups) {
        // The lists keep the codes they show; what is being typed stays.
        for (const auto& [module, kind] : FDef.LookupModules)
            if (static_cast<int>(module) == ASenderID) FLookups->RefreshKind(kind);
    } else if (AMessageID == TControllersManager::MsgLanguageChanged) {
        // While editing the list is left alone; it is searched once the edit ends.
        FSearchPending = true;
        if (!Editing()) RunPendingSearch();
    }
}

bool TPartyController::Editing() const {
    return PartyView() && PartyView()->Mode() == TMode::fmEdit && FEditItem;
}

// The list

void TPartyController::Search(const QString& AText) {
    TPartyView* view = PartyView();
    view->setUpdatesEnabled(false);
    const auto endUpdate = qScopeGuard([view] { view->setUpdatesEnabled(true); });
    TPartyModel& model = PartyModel();
    model.ExecuteSearch(AText);
    TQuery& list = model.List();
    // The first row is shown at once, without reading the list again.
    FFirstRow = list.Eof() ? nullptr : CurrentParty();
    FListColumns.clear();
    for (const TPartyGridColumn& column : FDef.Columns)
        FListColumns << list.FieldIndex(column.Field);
    // The grid's rows are read as it needs them; the rest before the list moves otherwise.
    FListPending = true;
    FModelRow = -1;
    FSelectedRow = -1;
    FRows->SetRows(ReadListRows(FetchedRows));
    QList<int> widths;
    for (const TPartyGridColumn& column : FDef.Columns)
        widths << column.Width;
    FittedColumns::Fit(*view->GridMain, widths);
    SelectRow(0);
}

QList<QStringList> TPartyController::ReadListRows(int ARows) {
    TQuery& list = PartyModel().List();
    QList<QStringList> rows;
    for (; FListPending && !list.Eof() && (ARows < 0 || rows.size() < ARows); list.Next()) {
        QStringList row;
        row.reserve(FListColumns.size());
        for (int column : std::as_const(FListColumns))
            row << list.Value(column).toString();
        rows << row;
    }
    if (list.Eof()) FListPending = false;
    return rows;
}

void TPartyController::FetchListRows(int ARows) {
    if (FListPending && ARows != 0) FRows->AppendRows(ReadListRows(ARows));
}

void TPartyController::ReadListRowsUpTo(int ACount) {
    if (ACount > FRows->rowCount()) FetchListRows(ACount - FRows->rowCount());
}

int TPartyController::RowOfCode(const QString& ACode) {
    if (const int row = FRows->RowOf(ACode); row >= 0 || !FListPending) return row;
    FetchListRows(-1);
    return FRows->RowOf(ACode);
}

void TPartyController::MoveModelTo(int ARow) {
    FetchListRows(-1);
    TPartyModel& model = PartyModel();
    if (ARow < FModelRow || FModelRow < 0) {
        model.Refresh();
        FModelRow = 0;
    }
    for (; FModelRow < ARow && !model.Eof(); ++FModelRow)
        model.Next();
}

void TPartyController::SelectRow(int ARow) {
    ReadListRowsUpTo(ARow + 1);
    if (ARow < 0 || ARow >= FRows->rowCount()) return;
    if (ARow == 0 && FFirstRow) {
        FShowItem = std::move(FFirstRow);
    } else {
        FFirstRow.reset();
        MoveModelTo(ARow);
        FShowItem = CurrentParty();
    }
    FSelectedRow = ARow;
    QTableView* grid = PartyView()->GridMain;
    if (grid->currentIndex().row() != ARow) {
        const QSignalBlocker blocker(grid->selectionModel());
        grid->setCurrentIndex(FRows->index(ARow, 0));
        grid->selectRow(ARow);
    }
    SyncListGrid();
}

void TPartyController::SyncListGrid() {
    if (!FShowItem) return;
    TPartyView* view = PartyView();
    view->setUpdatesEnabled(false);
    const auto endUpdate = qScopeGuard([view] { view->setUpdatesEnabled(true); });
    FillCard();
    if (!Editing()) ShowRecord(FShowItem.get());
    Shown(FShowItem.get());
}

void TPartyController::FillCard() {
    TPartyView* view = PartyView();
    view->CardList->clear();
    view->CardList->SetCode(ShownCode());
    auto* item = new QListWidgetItem(view->CardList);
    const QString ordered =
        PartyModel().OrderBy().isEmpty() ? QString() : PartyModel().OrderBy().first().FieldName;
    static const QRegularExpression Placeholder(QStringLiteral("\\{([A-Z0-9_]+)\\}"));
    QList<TPartyCardText> texts;
    for (const QString& pattern : FDef.CardFields) {
        TPartyCardText card{QString(), pattern};
        QString first;
        bool valued = false;
        for (const QRegularExpressionMatch& match : Placeholder.globalMatch(pattern)) {
            if (first.isEmpty()) first = match.captured(1);
            const QString value = FShowItem->Field(match.captured(1)).AsString();
            valued = valued || !value.isEmpty();
            card.Text.replace(match.captured(0), value);
        }
        // No value at all shows nothing, not its " - " alone.
        if (!valued) card.Text.clear();
        card.Name = QStringLiteral("Card") + first;
        if (FDef.CardOrderFields.contains(first)) {
            card.OrderName = QStringLiteral("CardOrder") + first;
            card.Ordered = first == ordered;
        }
        texts << card;
    }
    auto* card = new TPartyCard(texts, FDef.CardLines);
    if (!FDef.CardStyle.isEmpty()) card->setProperty("StyleLookup", FDef.CardStyle);
    item->setSizeHint(QSize(0, view->CardHeight()));
    view->CardList->setItemWidget(item, card);
    view->CardList->setCurrentItem(item);
    view->TextShownCode->setText(ShownCode());
    view->TextShownIdFiscal->setText(FShowItem->Field(QStringLiteral("ID_FISCAL")).AsString());
    view->TextShownName->setText(FShowItem->Field(FDef.NameField).AsString());
}

// Called after a search, which has just shown its first row: selecting that row again
// would read the list again.
void TPartyController::SelectCode(const QString& ACode) {
    if (const int row = RowOfCode(ACode); row >= 0 && row != FSelectedRow) SelectRow(row);
}

QString TPartyController::ShownCode() const {
    return FShowItem ? FShowItem->Field(FDef.KeyField).AsString() : QString();
}

void TPartyController::OnClick_Refresh() {
    const QString code = ShownCode();
    Search(PartyView()->EditSearch->text());
    SelectCode(code);
}

void TPartyController::RunPendingSearch() {
    if (!FSearchPending) return;
    FSearchPending = false;
    OnClick_Refresh();
}

// Order

QString TPartyController::CheckedOrder() const {
    for (QRadioButton* radio : PartyView()->PopupOrderBy->Radios)
        if (radio->isChecked()) return radio->property("field").toString();
    return {};
}

void TPartyController::OnHidden_OrderBy() {
    TPartyView* view = PartyView();
    ApplyCheckedOrder();
    Search(view->EditSearch->text());
    view->CardList->setFocus();
}

void TPartyController::ApplyCheckedOrder() {
    TPartyView* view = PartyView();
    PartyModel().OrderBy().clear();
    const QString field = CheckedOrder();
    for (const TPartyOrderRadio& order : FDef.Orders)
        if (order.Field == field) {
            PartyModel().OrderBy() << TOrderField{field, NewParty()->Field(field).Kind()};
            view->ShowMessage(order.Message);
            view->LabelOrderBy->setText(order.Label);
        }
}

void TPartyController::ApplyViewLayout(TCustomViewLayout& ALayout) {
    if (ALayout.Width == 0 || ALayout.Height == 0) return;
    TModuleController::ApplyViewLayout(ALayout);
    for (QRadioButton* radio : PartyView()->PopupOrderBy->Radios) {
        radio->setAutoExclusive(false);
        radio->setChecked(radio->property("field").toString() == ALayout.OrderBy);
        radio->setAutoExclusive(true);
    }
    // A layout that names no order keeps the model's first one (by code); the screen
    // searches once the layout is applied.
    if (!CheckedOrder().isEmpty()) ApplyCheckedOrder();
}

void TPartyController::SaveViewLayout(TCustomViewLayout& ALayout) {
    TModuleController::SaveViewLayout(ALayout);
    ALayout.OrderBy = CheckedOrder();
}

// Editors

TCustomOrm* TPartyController::Displayed() const {
    return FEditItem ? FEditItem.get() : FShowItem.get();
}

void TPartyController::ShowRecord(const TCustomOrm* AParty) {
    for (const TPartyBinding& binding : FBindings) {
        const TOrmField* field = AParty ? &AParty->Field(binding.Field) : nullptr;
        const QString text = field ? field->AsString() : QString();
        if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor))
            edit->setText(field ? field->EditText() : QString());
        else if (auto* check = qobject_cast<TFlagCheckBox*>(binding.Editor))
            check->SetFlag(text);
        else if (auto* combo = qobject_cast<QComboBox*>(binding.Editor))
            combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findData(text));
    }
    if (FLookups) FLookups->ShowColumns();
    ShowExtras(AParty);
}

void TPartyController::ReadEdits(TCustomOrm& AParty) const {
    for (const TPartyBinding& binding : FBindings) {
        TOrmField& field = AParty.Field(binding.Field);
        QString text;
        if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor); edit && !edit->isReadOnly()) {
            text = edit->text().trimmed();
            text.isEmpty() ? field.Clear() : field.SetEditText(text);
        } else if (auto* check = qobject_cast<TFlagCheckBox*>(binding.Editor)) {
            field.SetAsString(check->Flag());
        }
    }
}

// The message names the box by its caption, never the column.
void TPartyController::RefuseTyped(const EConvertError& ARefused) const {
    QWidget* editor = nullptr;
    for (const TPartyBinding& binding : FBindings)
        if (binding.Field == ARefused.FieldName()) editor = binding.Editor;
    PartyView()->RefuseTypedValue(editor, ARefused.Text(), ARefused.IsDate(), ARefused.MaxDecimals());
}

std::unique_ptr<TCustomOrm> TPartyController::EditedRecord() const {
    if (!FEditItem) return nullptr;
    auto copy = CopyOf(*FEditItem, NewParty());
    copy->Edit();
    ReadEdits(*copy);
    return copy;
}

QString TPartyController::StoredCode() const {
    return FState == TPartyEditState::esEdit && FStoredItem ? FStoredItem->Field(FDef.KeyField).AsString()
                                                            : QString();
}

void TPartyController::PushToAccounting(const std::function<QString(const TCustomOrm&)>& APush) {
    if (!Editing()) return;
    TPartyView* view = PartyView();
    const TIntlOldAccConnection texts(Setup().Language());
    if (FState != TPartyEditState::esEdit) {
        view->ShowMessage(texts.TextPushNewRecord);
        return;
    }
    std::unique_ptr<TCustomOrm> edited;
    try {
        edited = EditedRecord();
    } catch (const EConvertError& refused) {
        RefuseTyped(refused);
        return;
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return;
    }
    // The code box is read without surrounding blanks, as Accept reads it.
    TOrmField& code = edited->Field(FDef.KeyField);
    if (code.AsString().trimmed() != StoredCode().trimmed()) {
        view->ShowMessage(texts.TextPushCodeChanged);
        return;
    }
    code.SetAsString(StoredCode());
    const QString account = APush(*edited);
    const QString accounting = QStringLiteral("ACCOUNTING");
    FEditItem->Field(accounting).SetAsString(account);
    // The stored row holds it already; the record shown after Cancel says so too.
    if (FShowItem && FShowItem->Field(FDef.KeyField).AsString() == StoredCode()) {
        FShowItem->Edit();
        FShowItem->Field(accounting).SetAsString(account);
        FShowItem->Post();
        FShowItem->KeepWrittenValues(*FEditItem, {accounting});
    }
    // The save compares the row with what it holds now.
    if (FStoredItem) FStoredItem->KeepWrittenValues(*FEditItem, {accounting});
    for (const TPartyBinding& binding : FBindings)
        if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor); edit && binding.Field == accounting)
            edit->setText(account);
    view->ShowMessage(FormatText(texts.TextPushDone, {account}));
}

void TPartyController::Bind(QWidget* AEditor, const QString& AField) {
    FBindings.push_back({AEditor, AField});
    auto* combo = qobject_cast<QComboBox*>(AEditor);
    if (!combo) return;
    connect(combo, &QComboBox::activated, this, [this, combo, AField] {
        if (!Editing()) return;
        TOrmField& field = FEditItem->Field(AField);
        combo->currentIndex() < 0 ? field.Clear() : field.SetAsString(combo->currentData().toString());
    });
}

TPartyLookups::THost TPartyController::LookupHost() {
    TPartyLookups::THost host;
    host.Editing = [this] { return Editing(); };
    host.SetColumn = [this](const QString& AColumn, const QString& ACode) {
        if (!Editing()) return;
        TOrmField& field = FEditItem->Field(AColumn);
        ACode.isEmpty() ? field.Clear() : field.SetAsString(ACode);
    };
    host.Column = [this](const QString& AColumn) {
        const TCustomOrm* record = Displayed();
        return record ? record->Field(AColumn).AsString() : QString();
    };
    host.Refusal = [this](const TPartyLookupDef& ADef, const QString& ACode, const TCustomOrm* APicked) {
        return LookupRefusal(ADef, ACode, APicked);
    };
    host.Status = [this](const QString& AText) { PartyView()->ShowMessage(AText); };
    return host;
}

QString TPartyController::LookupRefusal(const TPartyLookupDef&, const QString&, const TCustomOrm*) {
    return {};
}

// Editing

void TPartyController::StartEditing(std::unique_ptr<TCustomOrm> AItem, TPartyEditState AState,
                                    bool ACodeEditable) {
    TPartyView* view = PartyView();
    FEditItem = std::move(AItem);
    FState = AState;
    view->ModeList().ChangeCurrentMode(CodeEditor(), ACodeEditable ? TMode::fmEdit : TMode::fmFixed);
    if (!ACodeEditable) view->DeactivateComponent(CodeEditor());
    view->ShowEditPage();
    view->SetFormMode(TMode::fmEdit);
    ShowRecord(FEditItem.get());
    (ACodeEditable ? CodeEditor() : NameEditor())->setFocus();
}

void TPartyController::EndEditing() {
    FEditItem.reset();
    FStoredItem.reset();
    PartyView()->SetFormMode(TMode::fmView);
}

bool TPartyController::RefuseWhenEmpty() {
    if (FShowItem && FRows->rowCount() > 0) return false;
    PartyView()->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
    return true;
}

void TPartyController::OnClick_New() {
    auto item = NewParty();
    item->New();
    item->DisableCalcs();
    SetDefaults(*item);
    item->EnableCalcs();
    StartEditing(std::move(item), TPartyEditState::esAppend, true);
}

void TPartyController::OnClick_Clone() {
    if (RefuseWhenEmpty()) return;
    auto item = CopyOf(*FShowItem, NewParty());
    item->Edit();
    item->Field(FDef.KeyField).Clear();
    StartEditing(std::move(item), TPartyEditState::esAppend, true);
    Cloned(*FShowItem);
}

void TPartyController::Save(TCustomOrm& AEdited, TCustomOrm* AStored) {
    if (AStored)
        PartyModel().Update(AEdited, *AStored);
    else
        PartyModel().Insert(AEdited);
}

void TPartyController::OnClick_Modify() {
    if (RefuseWhenEmpty()) return;
    TDBIntegrity& integrity = *PartyModel().DBIntegrity();
    integrity.ClearOriginalValues();
    integrity.AddOriginalValue(ShownCode());
    const bool referenced = integrity.IsReferenced();
    FStoredItem = CopyOf(*FShowItem, NewParty());
    auto item = CopyOf(*FShowItem, NewParty());
    item->Edit();
    StartEditing(std::move(item), TPartyEditState::esEdit, !referenced);
}

bool TPartyController::ValidateEdited() {
    TPartyView* view = PartyView();
    try {
        ReadEdits(*FEditItem);
    } catch (const EConvertError& refused) {
        RefuseTyped(refused);
        return false;
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return false;
    }
    if (!view->Validate()) {
        QWidget* failing = view->Erroneous();
        if (failing && GeneralTab()->isAncestorOf(failing)) view->TabData->setCurrentWidget(GeneralTab());
        if (failing) failing->setFocus();
        return false;
    }
    TDBIntegrity& integrity = *PartyModel().DBIntegrity();
    integrity.ClearOriginalValues();
    if (FState == TPartyEditState::esEdit)
        integrity.AddOriginalValue(FStoredItem->Field(FDef.KeyField).AsString());
    integrity.ClearCurrentValues();
    integrity.AddCurrentValue(&FEditItem->Field(FDef.KeyField));
    if (integrity.Exists()) {
        CodeEditor()->setFocus();
        view->ShowMessage(FormatText(TIntlCommon(Setup().Language()).TextPKProvidedExists,
                                     {view->Label(FDef.KeyField)->text()}));
        return false;
    }
    const bool valid = PartyModel().BusinessRulesValidate(*FEditItem);
    ShowRecord(FEditItem.get());
    return valid;
}

void TPartyController::OnClick_Accept() {
    if (!FEditItem || !ValidateEdited()) return;
    TPartyView* view = PartyView();
    const TIntlCommon texts(Setup().Language());
    const QString code = FEditItem->Field(FDef.KeyField).AsString();
    // A failed save stays in edit mode with the edited record.
    const auto fail = [this, view](const QString& AText) {
        if (FEditItem->State() == dsBrowse) FEditItem->Edit();
        view->ShowMessage(AText);
    };
    try {
        FEditItem->Post();
        Save(*FEditItem, FState == TPartyEditState::esEdit ? FStoredItem.get() : nullptr);
    } catch (const EcvRecordChangedByAnotherUser& changed) {
        ShowStoredStateAfter(changed.Message());
        return;
    } catch (const EcvModelInsertImpossible&) {
        fail(texts.TextExceptionImpossibleInsert);
        return;
    } catch (const EcvModelUpdateImpossible&) {
        fail(texts.TextExceptionImpossibleUpdate);
        return;
    } catch (const EcvModelRecordNotFound&) {
        fail(texts.TextExceptionRecordNotFound);
        return;
    } catch (const Exception& failure) {
        fail(failure.Message());
        return;
    }
    BroadcastMessage(static_cast<int>(FDef.Module), TControllersManager::MsgRowChanged);
    const TPartyEditState state = FState;
    EndEditing();
    FSearchPending = false;
    const QString searchText = view->EditSearch->text();
    Search(searchText);
    SelectCode(code);
    if (!searchText.trimmed().isEmpty() && state == TPartyEditState::esAppend)
        view->ShowMessage(texts.TextNoteNewItemOutOfSearch);
}

// Another user saved the party first: the edit ends and the party is shown as stored
// now, with what the user typed beside the refusal for re-entry.
void TPartyController::ShowStoredStateAfter(const QString& ARefusal) {
    TPartyView* view = PartyView();
    const QString code = FStoredItem->Field(FDef.KeyField).AsString();
    auto found = CopyOf(*FStoredItem, NewParty());
    const QString entries = TypedEntriesText(
        *FEditItem, *found,
        [this](TCustomOrm& ARecord) {
            ShowRecord(&ARecord);
            ReadEdits(ARecord);
        },
        [view](const QString& AField) {
            const QLabel* label = view->Label(AField);
            return label ? label->text().remove(u'&').remove(u':').trimmed() : QString();
        },
        Setup().Language());
    EndEditing();
    FState = TPartyEditState::esNone;
    FSearchPending = false;
    Search(view->EditSearch->text());
    SelectCode(code);
    ShowRefusalWithEntries(*view, ARefusal, entries);
}

void TPartyController::OnClick_Cancel() {
    if (FEditItem) FEditItem->Cancel();
    EndEditing();
    FState = TPartyEditState::esNone;
    ShowRecord(FShowItem.get());
    RunPendingSearch();
}

void TPartyController::OnClick_Delete() {
    if (RefuseWhenEmpty()) return;
    TPartyView* view = PartyView();
    const TIntlCommon texts(Setup().Language());
    if (!ConfirmDeletion(*view, *PartyModel().DBIntegrity(), ShownCode(), Setup().Language())) return;
    try {
        PartyModel().Delete(*FShowItem);
    } catch (const EcvModelRecordNotFound&) {
        view->ShowMessage(texts.TextExceptionRecordNotFound);
        return;
    } catch (const EcvModelDeleteImpossible&) {
        view->ShowMessage(texts.TextExceptionImpossibleDelete);
        return;
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return;
    }
    BroadcastMessage(static_cast<int>(FDef.Module), TControllersManager::MsgRowChanged);
    Search(view->EditSearch->text());
    view->ShowSearchPage();
}

// Picker

void TPartyController::Locate(const QString&, const QVariant& KeyValues, TLocateOptions) {
    LocateCode(FirstKeyValue(KeyValues));
}

bool TPartyController::LocateCode(const QString& ACode) {
    return LocateInList(
        ACode, [this](const QString& code) { return RowOfCode(code); }, [this](int row) { SelectRow(row); });
}

void TPartyController::LinkedWindowGone() {
    SetHookMethod(TConfirmSearchEvent());
    PartyView()->ShowMessage(LinkedWindowGoneText());
}

// Reports

void TPartyController::OnClick_Report() {
    OpenReports(FReportList, false);
}

void TPartyController::OnClick_ReportsDesign() {
    OpenReports(FReportDesign, true);
}

void TPartyController::OpenReports(std::unique_ptr<TReportingController>& AController, bool ADesign) {
    // The report walks the list the grid reads from.
    FetchListRows(-1);
    OpenModuleReports(Setup(), PartyModel(), ModuleMng()->ModuleName(), *PartyView(), AController, ADesign,
                      Caption());
}

void TPartyController::ApplyTexts(std::span<const TPartyText> ATexts, std::span<const TPartyText> ATabs) {
    TPartyView* view = PartyView();
    const bool spanish = IsSpanishLanguage(Setup().Language());
    for (const TPartyText& text : ATexts) {
        const QString caption = QString::fromUtf8(spanish ? text.Spanish : text.English);
        QWidget* widget = view->findChild<QWidget*>(QLatin1String(text.Name));
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(caption);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(caption);
    }
    for (const TPartyText& text : ATabs)
        if (QWidget* tab = view->findChild<QWidget*>(QLatin1String(text.Name)))
            view->TabData->setTabText(view->TabData->indexOf(tab),
                                      QString::fromUtf8(spanish ? text.Spanish : text.English));
}

void TPartyController::ApplyContactTexts() {
    ApplyTexts(ContactTexts, {});
}

QStringList TPartyController::HeadersOfLabels(std::span<const char* const> ALabels) const {
    QStringList headers;
    for (const char* name : ALabels) {
        const auto* label = PartyView()->findChild<QLabel*>(QLatin1String(name));
        headers << (label ? label->text() : QString());
    }
    return headers << QString();
}

void TPartyController::PlaceAndBindFreeFields(const QList<QLabel*>& ALabels, const QList<QLineEdit*>& AEdits,
                                              const std::array<TPartyFreeField, 10>& AFields) {
    TPartyView* view = PartyView();
    QList<TFreeFieldSlot> freeSlots;
    for (int number = 0; number < 10; ++number)
        freeSlots << TFreeFieldSlot{ALabels[number], AEdits[number], AFields[number].first,
                                    AFields[number].second};
    ::PlaceFreeFields(freeSlots, [view](QWidget* ABox, TMode AMode) { view->ModeListAdd(ABox, AMode); });
    for (int number = 0; number < 10; ++number)
        Bind(AEdits[number], QStringLiteral("FREE_FIELD_%1").arg(number + 1, 2, 10, QLatin1Char('0')));
}
