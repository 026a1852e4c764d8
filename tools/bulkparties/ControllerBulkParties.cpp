#include "ControllerBulkParties.h"

#include "ControllerLargeProcessMonitor.h"
#include "Corvelan.BulkListActions.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.MemTableModel.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.Setup.h"
#include "ViewBulkParties.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

namespace {

const QString Yes = QStringLiteral("Y");
const QString WasModified = QStringLiteral("WAS_MODIFIED");
const QString CheckMarkColumn = QStringLiteral("CHECK_MARK");
const QString ExistsPreviouslyColumn = QStringLiteral("EXISTS_PREVIOUSLY");

// The columns the user ticks or edits in the grid: all but the modified flag.
const QStringList CheckColumns{CheckMarkColumn, WasModified, ExistsPreviouslyColumn};

constexpr TBulkPartyGridColumn CustomerGrid[] = {{"CHECK_MARK", "", 24},
                                                 {"CD_CUSTOMER", "Código", 101},
                                                 {"DS_CUSTOMER", "Descripción", 331},
                                                 {"HIS_CODE", "Su Código", 56},
                                                 {"ID_FISCAL", "Id. Fiscal", 55},
                                                 {"DS_CONTACT", "Contacto", 56},
                                                 {"CD_ACTIVITY", "Actividad", 45},
                                                 {"CD_ZONE", "Zona", 45},
                                                 {"CD_AGENT", "Agente", 70},
                                                 {"CD_GROUP", "Grupo", 70},
                                                 {"CD_CUSTOMER_TYPE", "Tipo", 45},
                                                 {"WAS_MODIFIED", "Modificado", 50},
                                                 {"EXISTS_PREVIOUSLY", "Existe", 50}};

constexpr TBulkPartyGridColumn SupplierGrid[] = {{"CHECK_MARK", "", 24},
                                                 {"CD_SUPPLIER", "Código", 101},
                                                 {"DS_SUPPLIER", "Descripción", 331},
                                                 {"HIS_CODE", "Su Código", 56},
                                                 {"ID_FISCAL", "Id. Fiscal", 55},
                                                 {"DS_CONTACT", "Contacto", 56},
                                                 {"CD_ACTIVITY", "Actividad", 45},
                                                 {"CD_CUSTOMER_TYPE", "Tipo", 45},
                                                 {"CD_AGENT", "Agente", 70},
                                                 {"CD_ROUTE", "Ruta", 45},
                                                 {"WAS_MODIFIED", "Modificado", 50},
                                                 {"EXISTS_PREVIOUSLY", "Existe", 50}};

constexpr TBulkPartyValueColumn CustomerValues[] = {
    {"HIS_CODE", "Su Código", "Cambiar Su Código", false},
    {"ID_FISCAL", "Id. Fiscal", "Cambiar el Id. Fiscal", false},
    {"DS_CONTACT", "Contacto", "Cambiar el Contacto", false},
    {"CD_ACTIVITY", "Actividad", nullptr, false},
    {"CD_AGENT", "Agente", nullptr, false},
    {"CD_GROUP", "Grupo", nullptr, false},
    {"CD_CUSTOMER_TYPE", "Tipo", nullptr, false}};

constexpr TBulkPartyValueColumn SupplierValues[] = {
    {"HIS_CODE", "Su Código", "Cambiar Su Código", false},
    {"ID_FISCAL", "Id. Fiscal", "Cambiar el Id. Fiscal", false},
    {"DS_CONTACT", "Contacto", "Cambiar el Contacto", false},
    {"CD_ACTIVITY", "Actividad", "Cambiar la Actividad", true},
    {"CD_CUSTOMER_TYPE", "Tipo", "Cambiar el Tipo", true},
    {"CD_AGENT", "Agente", "Cambiar el Agente", true},
    {"CD_ROUTE", "Ruta", "Cambiar la Ruta", true}};

QStringList ValueColumnNames(std::span<const TBulkPartyValueColumn> AValues) {
    QStringList names;
    for (const TBulkPartyValueColumn& value : AValues)
        names << QString::fromLatin1(value.Column);
    return names;
}

TBulkPartyScreenDef CustomersScreen() {
    TBulkPartyScreenDef def;
    def.ViewName = QStringLiteral("BulkCustomersView");
    def.Module = TAppModule::amBulkCustomers;
    def.Caption = &TIntlCommon::CaptionBulkCustomers;
    def.Grid = CustomerGrid;
    def.Values = CustomerValues;
    def.PartyScreen = QStringLiteral("TCustomersController");
    def.WritesPickedParty = true;
    def.AddTextCaption = &TIntlBulkParties::TextChangeDescription;
    return def;
}

TBulkPartyScreenDef SuppliersScreen() {
    TBulkPartyScreenDef def;
    def.ViewName = QStringLiteral("BulkSuppliersView");
    def.Module = TAppModule::amBulkSuppliers;
    def.Caption = &TIntlCommon::CaptionBulkSuppliers;
    def.Suppliers = true;
    def.Grid = SupplierGrid;
    def.Values = SupplierValues;
    def.AlwaysAskCancel = true;
    def.PartyScreen = QStringLiteral("TSuppliersController");
    def.AddTextCaption = &TIntlBulkParties::TextChangeTheDescription;
    return def;
}

} // namespace

TBulkPartiesController::TBulkPartiesController(TSetup& ASetup, const TBulkPartyScreenDef& ADef,
                                               std::unique_ptr<TBulkPartiesModel> AModel)
    : TBulkScreenController(ASetup), FDef(ADef), FModel(std::move(AModel)),
      FIntl(ASetup.Language(), ADef.Suppliers) {
    CreateModuleMng(FDef.Module, TAppGroup::agInvoicing);
}

TBulkPartiesController::~TBulkPartiesController() = default;

TBulkCustomersController::TBulkCustomersController(TSetup& ASetup)
    : TBulkPartiesController(
          ASetup, CustomersScreen(),
          std::make_unique<TBulkCustomersModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {}

TBulkSuppliersController::TBulkSuppliersController(TSetup& ASetup)
    : TBulkPartiesController(
          ASetup, SuppliersScreen(),
          std::make_unique<TBulkSuppliersModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {}

TBulkPartiesView* TBulkPartiesController::BulkView() const {
    return static_cast<TBulkPartiesView*>(View());
}

void TBulkPartiesController::Run() {
    const TBulkPartyDef& data = FModel->Def();
    auto* view =
        new TBulkPartiesView(FDef.ViewName, data.KeyField, data.NameField, ValueColumnNames(FDef.Values));
    RunView(view, *FModel, view->Grid);
}

void TBulkPartiesController::InitializeView() {
    TBulkPartiesView* view = BulkView();
    TMemTable& table = FModel->Table();
    SetListedRows(table, table.ColumnOf(CheckMarkColumn), table.ColumnOf(ExistsPreviouslyColumn), true);
    QList<int> checks;
    for (const QString& name : CheckColumns)
        checks << table.ColumnOf(name);
    QList<int> editable;
    for (const TBulkPartyGridColumn& column : FDef.Grid)
        if (QLatin1String(column.Name) != WasModified) editable << table.ColumnOf(QLatin1String(column.Name));
    FGridModel = std::make_unique<TMemTableModel>(table);
    ShowListedRows(*FGridModel, checks, editable);
    PresentColumns();
    SetIntlViewTexts();
    RegisterScreenControls();
    for (const TBulkPartyMenuButton& button : view->MenuButtons)
        view->ModeListAdd(button.Button, TMode::fmEdit);
    WireView();
    view->SetFormMode(TMode::fmView);
}

void TBulkPartiesController::SetIntlViewTexts() {
    TBulkPartiesView* view = BulkView();
    view->SetLanguage(Setup().Language());
    FIntl.ChangeLanguage(Setup().Language());
    ApplyScreenTexts(*FDef.Caption, FIntl,
                     {FIntl.LabelCode, FIntl.LabelDescription, FIntl.LabelHIS_CODE, FIntl.LabelID_FISCAL,
                      FIntl.LabelDS_CONTACT},
                     FIntl.TextIndicateAtLeastOneSearchCondition);
    for (const TBulkPartyMenuButton& button : view->MenuButtons)
        for (const TBulkPartyGridColumn& column : FDef.Grid)
            if (button.Column == QLatin1String(column.Name))
                button.Button->setText(QString::fromUtf8(column.Header));
    const bool suppliers = FDef.Suppliers;
    const std::pair<QAction*, const QString*> items[] = {
        {view->MenuItemCopyToNewCodes,
         suppliers ? &FIntl.MenuItemCopySuppliers : &FIntl.MenuItemCopyCustomers},
        {view->MenuItemDeleteListed,
         suppliers ? &FIntl.MenuItemDeleteSuppliers : &FIntl.MenuItemDeleteCustomers},
        {view->MenuItemRemoveFirstCaseOf, &FIntl.MenuItemRemoveFirstCaseOf},
        {view->MenuItemReplaceTextBy, &FIntl.MenuItemReplaceTextBy},
        {view->MenuItemAddATextAt, &FIntl.MenuItemAddATextAt},
        {view->MenuItemAssignTheNextValue, &FIntl.MenuItemAssignTheNextValue},
        {view->MenuItemClearCurrentValue, &FIntl.MenuItemClearCurrentValue}};
    for (const auto& [action, text] : items)
        action->setText(*text);
}

void TBulkPartiesController::ApplyColumnsPresentation() {
    QTableView* grid = BulkView()->Grid;
    const TMemTable& table = FModel->Table();
    QStringList headers;
    for (int column = 0; column < table.ColumnCount(); ++column)
        headers << QString();
    QHeaderView* header = grid->horizontalHeader();
    for (int column = 0; column < table.ColumnCount(); ++column)
        grid->setColumnHidden(column, true);
    int visual = 0;
    for (const TBulkPartyGridColumn& shown : FDef.Grid) {
        const int column = table.ColumnOf(QLatin1String(shown.Name));
        headers[column] = QString::fromUtf8(shown.Header);
        grid->setColumnHidden(column, false);
        header->moveSection(header->visualIndex(column), visual++);
        grid->setColumnWidth(column, shown.Width);
    }
    FGridModel->SetHeaders(headers);
}

void TBulkPartiesController::WireView() {
    WireScreen();
    TBulkPartiesView* view = BulkView();
    const TBulkPartyDef& data = FModel->Def();
    for (const TBulkPartyMenuButton& entry : view->MenuButtons) {
        QMenu* menu = entry.Column == data.KeyField    ? view->PopupMenuCode
                      : entry.Column == data.NameField ? view->PopupMenuName
                                                       : view->PopupChangeValue;
        QPushButton* button = entry.Button;
        GuardedConnect(button, &QPushButton::clicked, [this, button, menu] { OpenButtonMenu(button, menu); });
    }
    GuardedConnect(view->Grid, &QTableView::customContextMenuRequested, [this, view](const QPoint& position) {
        view->PopupMenuCode->popup(view->Grid->viewport()->mapToGlobal(position));
    });
    GuardedConnect(view->Grid, &QTableView::doubleClicked,
                   [this](const QModelIndex& index) { OnDblClick_Grid(index.row()); });
    ConnectActions(this,
                   {{view->MenuItemCopyToNewCodes, &TBulkPartiesController::OnClick_CopyToNewCodes},
                    {view->MenuItemDeleteListed, &TBulkPartiesController::OnClick_DeleteListed},
                    {view->MenuItemRemoveFirstCaseOf, &TBulkPartiesController::OnClick_RemoveFirstCaseOf},
                    {view->MenuItemReplaceTextBy, &TBulkPartiesController::OnClick_ReplaceTextBy},
                    {view->MenuItemAddATextAt, &TBulkPartiesController::OnClick_AddATextAt},
                    {view->MenuItemAssignTheNextValue, &TBulkPartiesController::OnClick_AskForNewValue},
                    {view->MenuItemClearCurrentValue, &TBulkPartiesController::OnClick_ConfirmClear}});
}

QString TBulkPartiesController::CurrentColumn() const {
    if (!FTheButton) return QString();
    for (const TBulkPartyMenuButton& button : BulkView()->MenuButtons)
        if (button.Button == FTheButton) return button.Column;
    return QString();
}

const TBulkPartyValueColumn* TBulkPartiesController::ValueColumn(const QString& AColumn) const {
    for (const TBulkPartyValueColumn& value : FDef.Values)
        if (AColumn == QLatin1String(value.Column)) return &value;
    return nullptr;
}

// The search

std::unique_ptr<TCustomOrm> TBulkPartiesController::CriteriaRecord() const {
    const TBulkPartyDef& data = FModel->Def();
    auto criteria = std::make_unique<TBulkPartyRecord>(Setup().DisplayFormats(), data.SearchColumns);
    criteria->New();
    CriteriaInto(*criteria);
    criteria->Post();
    return criteria;
}

std::optional<int> TBulkPartiesController::SearchList() {
    const std::unique_ptr<TCustomOrm> criteria = CriteriaRecord();
    int count = 0;
    FModel->ExecuteSearch(*criteria, FLastStatement, FOrderBy, count);
    BulkView()->Memo->setPlainText(FLastStatement.join(QLatin1Char('\n')));
    return count;
}

QString TBulkPartiesController::CancelQuestion() const {
    return FDef.AlwaysAskCancel || FModel->HasBeenChangedAnything() ? FIntl.TextDiscardAllChanges : QString();
}

// Value changes

void TBulkPartiesController::ChangeEveryRow(const std::function<void(TCustomOrm&)>& AChange) {
    const std::unique_ptr<TCustomOrm> row = FModel->NewRowRecord();
    WithoutRepaint([&] {
        TBulkListActions(FModel->Table()).RowPass(*row, [&](TCustomOrm& ARow) {
            AChange(ARow);
            ARow.Field(WasModified).SetAsString(Yes);
        });
    });
}

void TBulkPartiesController::OnClick_AskForNewValue() {
    const QString column = CurrentColumn();
    const TBulkPartyValueColumn* value = ValueColumn(column);
    if (!value || !value->AskCaption || FModel->TableIsEmpty()) return;
    QString answer;
    if (!TInputDialogs::Current().InputText(View(), QString::fromUtf8(value->AskCaption), FIntl.TextNewValue,
                                            answer))
        return;
    answer = answer.trimmed();
    if (answer.isEmpty()) return;
    if (value->Catalogued && !FModel->ExistsInCatalogue(column, answer)) {
        TMessage::Attention(View(), FIntl.TextCodeDoesNotExist);
        return;
    }
    ChangeEveryRow([&](TCustomOrm& ARow) { ARow.Field(column).SetAsString(answer); });
    if (const TBulkCriterion* criterion = BulkView()->Criterion(column)) criterion->Edit->setText(answer);
}

void TBulkPartiesController::OnClick_ConfirmClear() {
    const QString column = CurrentColumn();
    const TBulkPartyValueColumn* value = ValueColumn(column);
    if (!value || FModel->TableIsEmpty()) return;
    if (!Confirmed(
            QString(FIntl.TextClearColumn).replace(QStringLiteral("%s"), QString::fromUtf8(value->Name))))
        return;
    ChangeEveryRow([&](TCustomOrm& ARow) { ARow.Field(column).Clear(); });
}

void TBulkPartiesController::ShowNameCriterion(const QString& AText) {
    BulkView()
        ->Criterion(FModel->Def().NameField)
        ->Edit->setText(QLatin1Char('*') + AText + QLatin1Char('*'));
}

void TBulkPartiesController::ReplaceInNames(const QString& AOld, const QString& ANew) {
    const QString name = FModel->Def().NameField;
    const std::unique_ptr<TCustomOrm> row = FModel->NewRowRecord();
    WithoutRepaint([&] {
        TBulkListActions(FModel->Table()).RowPass(*row, [&](TCustomOrm& ARow) {
            // Only the names holding the text are flagged.
            const std::optional<QString> changed =
                TBulkListActions::ReplaceEvery(ARow.Field(name).AsString(), AOld, ANew);
            if (!changed) return;
            ARow.Field(name).SetAsString(*changed);
            ARow.Field(WasModified).SetAsString(Yes);
        });
    });
}

void TBulkPartiesController::OnClick_RemoveFirstCaseOf() {
    if (FModel->TableIsEmpty()) return;
    const std::optional<QString> removed =
        AskGivenText(View(), FIntl.TextChangeDescription, FIntl.TextTextToRemove);
    if (!removed) return;
    ReplaceInNames(*removed, QString());
    ShowNameCriterion(*removed);
}

void TBulkPartiesController::OnClick_ReplaceTextBy() {
    if (FModel->TableIsEmpty()) return;
    const std::optional<QString> original =
        AskGivenText(View(), FIntl.TextChangeDescription, FIntl.TextOriginalText);
    if (!original) return;
    const std::optional<QString> replacement =
        AskGivenText(View(), FIntl.TextChangeDescription, FIntl.TextNewText);
    if (!replacement) return;
    if (replacement->isEmpty()) {
        TMessage::Attention(View(), FIntl.TextUseRemove);
        return;
    }
    ReplaceInNames(*original, *replacement);
    ShowNameCriterion(*replacement);
}

void TBulkPartiesController::OnClick_AddATextAt() {
    if (FModel->TableIsEmpty()) return;
    const std::optional<QString> where =
        AskGivenText(View(), FIntl.TextChangeDescription, FIntl.TextWhere, FIntl.TextFinal);
    if (!where) return;
    const std::optional<TTextEnd> end =
        TBulkListActions::ReadTextEnd(*where, FIntl.TextBeginning, FIntl.TextFinal);
    if (!end) {
        TMessage::Attention(View(), FIntl.TextMustBeBeginningOrFinal);
        return;
    }
    const std::optional<QString> added =
        AskGivenText(View(), FIntl.*FDef.AddTextCaption, FIntl.TextTextToAdd);
    if (!added) return;
    const QString name = FModel->Def().NameField;
    ChangeEveryRow([&](TCustomOrm& ARow) {
        ARow.Field(name).SetAsString(TBulkListActions::AddText(ARow.Field(name).AsString(), *added, *end));
    });
    ShowNameCriterion(*added);
}

// Copy, delete and save

void TBulkPartiesController::OnClick_CopyToNewCodes() {
    if (FModel->TableIsEmpty()) return;
    QString answer = TBulkListActions::TemplatePlaceholder(TBulkPartiesModel::CodeWidth);
    const bool given =
        TInputDialogs::Current().InputText(View(), FIntl.TextTemplateCaption, FIntl.TextTemplate, answer);
    if (!given) return View()->ShowMessage(FIntl.TextTemplateNotSpecified);
    TTemplateCheck check = TTemplateCheck::Valid;
    WithoutRepaint([&] { check = FModel->CopyToNewCodes(answer); });
    switch (check) {
    case TTemplateCheck::Valid:
        return;
    case TTemplateCheck::NotSpecified:
        return View()->ShowMessage(FIntl.TextTemplateNotSpecified);
    case TTemplateCheck::Empty:
        return View()->ShowMessage(FIntl.TextTemplateEmpty);
    case TTemplateCheck::HasBlank:
        return View()->ShowMessage(FIntl.TextTemplateWithBlanks);
    case TTemplateCheck::NotValid:
        return View()->ShowMessage(FIntl.TextTemplateNotValid);
    }
}

std::unique_ptr<TCancellableProgress> TBulkPartiesController::Progress(const QString& ATitle) {
    if (!CallerManager()) return nullptr;
    return std::make_unique<TLargeProcessProgress>(*CallerManager(), Setup(), ATitle,
                                                   FModel->Table().RowCount());
}

void TBulkPartiesController::OnClick_DeleteListed() {
    if (FModel->TableIsEmpty() || !Confirmed(FIntl.TextDeleteIsDefinitive)) return;
    TBulkPartyDeleteResult result;
    {
        const std::unique_ptr<TCancellableProgress> progress = Progress(FIntl.TextDeleteProgress);
        result = FModel->DeleteListed(Setup().Language(), progress.get());
    }
    TBulkPartiesView* view = BulkView();
    if (result.Refused.isEmpty())
        view->ShowMessage(FIntl.TextDeleted.arg(result.Deleted));
    else
        view->ShowMessage(FIntl.TextNotDeleted.arg(result.Deleted)
                              .arg(result.Refused.size())
                              .arg(result.Refused.join(QStringLiteral(", "))));
    OnClick_Cancel();
    // The list shows what is left, unless the user kept it.
    if (FModel->TableIsEmpty() && view->Mode() == TMode::fmView) OnClick_ExecuteSelect();
}

void TBulkPartiesController::OnClick_SaveToDatabase() {
    if (FModel->TableIsEmpty()) return;
    TBulkPartiesView* view = BulkView();
    const TBulkPartySavePlan plan = FModel->PlanSave();
    view->ShowMessage(FIntl.TextSavePlan.arg(plan.Updates).arg(plan.Inserts).arg(plan.Skipped));
    if (!Confirmed(FIntl.TextChangesNotReversible)) return;
    TBulkPartySaveResult result;
    try {
        const std::unique_ptr<TCancellableProgress> progress = Progress(FIntl.TextSaveProgress);
        result = FModel->SaveChanges(Setup().Language(), progress.get());
    } catch (const Exception& failure) {
        TMessage::Error(view, FIntl.TextNotSaved + QLatin1Char('\n') + failure.Message());
        return;
    }
    if (!result.Saved)
        view->ShowMessage(FIntl.TextSaveCancelled);
    else if (result.ChangedMeanwhile.isEmpty())
        view->ShowMessage(FIntl.TextSaved);
    else {
        // As the message box names them: the first twenty.
        constexpr qsizetype Named = 20;
        QString codes = result.ChangedMeanwhile.mid(0, Named).join(QStringLiteral(", "));
        if (result.ChangedMeanwhile.size() > Named) codes += QStringLiteral(", …");
        view->ShowMessage(
            FIntl.TextSavedLeftOut.arg(result.Written).arg(result.ChangedMeanwhile.size()).arg(codes));
    }
    if (!result.ChangedMeanwhile.isEmpty())
        TMessage::Attention(view, RowsChangedByAnotherUserText(Setup().Language(), result.ChangedMeanwhile));
}

// The party screen as a picker

void TBulkPartiesController::OnDblClick_Grid(int ARow) {
    TControllersManager* manager = CallerManager();
    const TMemTable& table = FModel->Table();
    if (!manager || ARow < 0 || ARow >= table.RowCount() || !TControllerClass::IsRegistered(FDef.PartyScreen))
        return;
    const QString code = table.Text(ARow, table.ColumnOf(FModel->Def().KeyField)).trimmed();
    const TConfirmSearchEvent picked(this, [this, ARow, code](TCustomController&, TCustomOrm* AParty) {
        PickedParty(ARow, code, AParty);
    });
    manager->Instantiate(TControllerClass::Named(FDef.PartyScreen), picked, FModel->Def().KeyField,
                         QVariant(QVariantList{code}), TLocateOptions(), Setup(),
                         TfwTools::IsShiftKeyPressed());
}

void TBulkPartiesController::PickedParty(int ARow, const QString& ACode, TCustomOrm* AParty) {
    if (!FDef.WritesPickedParty || !AParty || !View() || View()->Mode() != TMode::fmEdit) return;
    TMemTable& table = FModel->Table();
    const QString key = FModel->Def().KeyField;
    // The list may have changed while the picker was open: only the same row takes the party.
    if (ARow >= table.RowCount() || table.Text(ARow, table.ColumnOf(key)).trimmed() != ACode) return;
    for (const QString& name : {key, FModel->Def().NameField, QStringLiteral("HIS_CODE"),
                                QStringLiteral("ID_FISCAL"), QStringLiteral("DS_CONTACT")}) {
        const TOrmField* field = AParty->FindField(name);
        if (!field) continue;
        table.SetValue(ARow, table.ColumnOf(name),
                       field->IsNull() ? TMemValue() : TMemValue(field->AsString()));
    }
}
