#include "ControllerBulkItems.h"

#include "ControllerLargeProcessMonitor.h"
#include "ControllerShowItem.h"
#include "Corvelan.BulkCriteria.h"
#include "Corvelan.BulkListActions.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.MemTableModel.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.Setup.h"
#include "ViewBulkItems.h"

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

// The grid's widths in logical pixels, by list column; PRICE and ORIGINAL_CODE are not shown.
constexpr int ColumnWidths[biColumnCount] = {24, 101, 331, 56, 55, 56, 66, 66, 0, 58, 58, 59, 50, 50, 0, 50};

constexpr int GridEditable[] = {biCheckMark, biCdItem,   biDsItem, biDimX,  biDimY,
                                biDimZ,      biItemType, biFamily, biColor, biExistsPreviously};

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

QString Flag(bool AValue) {
    return AValue ? Yes : No;
}

QString Filled(QString AText, const QString& AValue) {
    return AText.replace(QStringLiteral("%s"), AValue);
}

} // namespace

TBulkItemsController::TBulkItemsController(TSetup& ASetup)
    : TBulkScreenController(ASetup), FIntl(ASetup.Language()) {
    CreateModuleMng(TAppModule::amBulkItems, TAppGroup::agInvoicing);
    FModel = std::make_unique<TBulkItemsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
    FModel->Language = ASetup.Language();
}

TBulkItemsController::~TBulkItemsController() = default;

TBulkItemsView* TBulkItemsController::BulkItemsView() const {
    return static_cast<TBulkItemsView*>(View());
}

void TBulkItemsController::Run() {
    auto* view = new TBulkItemsView;
    RunView(view, *FModel, view->Grid);
}

void TBulkItemsController::InitializeView() {
    TBulkItemsView* view = BulkItemsView();
    SetListedRows(FModel->Table(), biCheckMark, biExistsPreviously);
    FGridModel = std::make_unique<TMemTableModel>(FModel->Table());
    ShowListedRows(*FGridModel, {biCheckMark, biHasConfiguration, biWasModified, biExistsPreviously},
                   QList<int>(std::begin(GridEditable), std::end(GridEditable)));
    for (int column : {biDimX, biDimY, biDimZ})
        FGridModel->SetDisplayFormat(column, Setup().DisplayFormats().DimensionsFormat);
    view->Grid->setColumnHidden(biPrice, true);
    view->Grid->setColumnHidden(biOriginalCode, true);
    // The grid shows the family before the colour.
    QHeaderView* header = view->Grid->horizontalHeader();
    header->moveSection(header->visualIndex(biFamily), header->visualIndex(biColor));
    PresentColumns();
    SetIntlViewTexts();
    RegisterScreenControls();
    view->ModeListAdd(view->CheckBoxWITHOUT_CONFIGURATION, TMode::fmView);
    WireView();
    view->Memo->hide();
    view->SetFormMode(TMode::fmView);
}

void TBulkItemsController::SetIntlViewTexts() {
    FIntl.ChangeLanguage(Setup().Language());
    FModel->Language = Setup().Language();
    ApplyScreenTexts(TIntlCommon(Setup().Language()).CaptionBulkItems, FIntl,
                     {FIntl.LabelCode, FIntl.LabelDescription, FIntl.LabelDIM_X, FIntl.LabelDIM_Y,
                      FIntl.LabelDIM_Z, FIntl.LabelItemType, FIntl.LabelMNF_PATH, FIntl.LabelFamily,
                      FIntl.LabelColor, FIntl.LabelWarning},
                     FIntl.TextAtLastASearchCondition);
    BulkItemsView()->CheckBoxWITHOUT_CONFIGURATION->setText(FIntl.CheckBoxWITHOUT_CONFIGURATION);
}

void TBulkItemsController::ApplyColumnsPresentation() {
    TBulkItemsView* view = BulkItemsView();
    FGridModel->SetHeaders({QString(), FIntl.LabelCode, FIntl.LabelDescription, FIntl.LabelDIM_X,
                            FIntl.LabelDIM_Y, FIntl.LabelDIM_Z, FIntl.LabelItemType, FIntl.LabelMNF_PATH,
                            QString(), FIntl.LabelColor, FIntl.LabelFamily, FIntl.LabelWarning,
                            FIntl.LabelConfiguration, FIntl.LabelModified, QString(), FIntl.LabelExists});
    for (int column = 0; column < biColumnCount; ++column)
        if (ColumnWidths[column] > 0) view->Grid->setColumnWidth(column, ColumnWidths[column]);
}

void TBulkItemsController::WireView() {
    WireScreen();
    TBulkItemsView* view = BulkItemsView();
    for (const TBulkCriterion& criterion : view->Criteria) {
        const QString column = criterion.Column;
        QMenu* menu = view->PopupChangeValue;
        if (column == QLatin1String("CD_ITEM"))
            menu = view->PopupMenuCD_ITEM;
        else if (column == QLatin1String("DS_ITEM"))
            menu = view->PopupMenuDS_ITEM;
        else if (column == QLatin1String("MNF_PATH"))
            menu = view->PopupMenuMNF_PATH;
        QPushButton* button = criterion.Menu;
        GuardedConnect(button, &QPushButton::clicked, [this, button, menu] { OpenButtonMenu(button, menu); });
    }
    GuardedConnect(view->Grid, &QTableView::doubleClicked, [this] { OnDblClick_Grid(); });
    GuardedConnect(view->Grid, &QTableView::customContextMenuRequested, [this, view](const QPoint& position) {
        FTheButton = view->Criterion(QStringLiteral("CD_ITEM"))->Menu;
        view->PopupMenuCD_ITEM->popup(view->Grid->viewport()->mapToGlobal(position));
    });
    ConnectActions(
        this, {{view->MenuItemCopyItems, &TBulkItemsController::OnClick_CopyItems},
               {view->MenuItemDeleteItems, &TBulkItemsController::OnClick_DeleteItemsAndHisConfiguration},
               {view->MenuItemCopyConfigurationFrom, &TBulkItemsController::OnClick_CopyConfigurationFrom},
               {view->MenuItemDeleteConfiguration, &TBulkItemsController::OnClick_DeleteCurrenConfiguration},
               {view->MenuItemRemoveFirstCaseOf, &TBulkItemsController::OnClick_RemoveFirstCaseOf},
               {view->MenuItemReplaceTextBy, &TBulkItemsController::OnClick_ReplaceTextBy},
               {view->MenuItemAddATextAt, &TBulkItemsController::OnClick_AddATextAt},
               {view->MenuItemAskForNewValue, &TBulkItemsController::OnClick_AskForNewValue},
               {view->MenuItemConfirmClear, &TBulkItemsController::OnClick_ConfirmClear},
               {view->MenuItemPathReplaceTextBy, &TBulkItemsController::OnClick_PathReplaceTextBy},
               {view->MenuItemPathAddATextAt, &TBulkItemsController::OnClick_PathAddATextAt}});
}

QString TBulkItemsController::CurrentColumn() const {
    for (const TBulkCriterion& criterion : BulkItemsView()->Criteria)
        if (criterion.Menu == FTheButton) return criterion.Column;
    return QString();
}

std::unique_ptr<TBulkItemSearchOrm> TBulkItemsController::CriteriaRecord() const {
    TBulkItemsView* view = BulkItemsView();
    auto criteria = std::make_unique<TBulkItemSearchOrm>(Setup().DisplayFormats());
    criteria->New();
    criteria->Field(QStringLiteral("WITHOUT_CONFIGURATION"))
        .SetAsString(Flag(view->CheckBoxWITHOUT_CONFIGURATION->isChecked()));
    CriteriaInto(*criteria);
    criteria->Post();
    return criteria;
}

std::optional<int> TBulkItemsController::SearchList() {
    const std::unique_ptr<TBulkItemSearchOrm> criteria = CriteriaRecord();
    int count = 0;
    FModel->ClearResults();
    FModel->ExecuteSearch(*criteria, FLastStatement, FOrderBy, count);
    return count;
}

QString TBulkItemsController::CancelQuestion() const {
    return FModel->HasBeenChangedAnything() ? FIntl.TextDiscardChangesWarning : QString();
}

std::unique_ptr<TCancellableProgress> TBulkItemsController::Progress(const QString& ATitle) const {
    if (!CallerManager()) return nullptr;
    return std::make_unique<TLargeProcessProgress>(*CallerManager(), Setup(), ATitle, FModel->RowCount());
}

void TBulkItemsController::OnClick_SaveToDatabase() {
    TBulkItemsView* view = BulkItemsView();
    if (FModel->TableIsEmpty()) return;
    const TBulkSavePlan plan = FModel->SavePlan();
    view->ShowMessage(FIntl.TextSavePlan.arg(plan.Updated).arg(plan.Created).arg(plan.Skipped));
    if (!Confirmed(FIntl.TextChangesNotReversibles)) return;
    try {
        std::unique_ptr<TCancellableProgress> progress = Progress(FIntl.TextSaving);
        const TBulkSavePlan saved = FModel->SaveChanges(progress.get());
        view->ShowMessage(FIntl.TextSaved.arg(saved.Updated).arg(saved.Created));
        if (!saved.ChangedMeanwhile.isEmpty())
            TMessage::Attention(view,
                                RowsChangedByAnotherUserText(Setup().Language(), saved.ChangedMeanwhile));
    } catch (const EBulkCancelled&) {
        view->ShowMessage(FIntl.TextSaveCancelled);
    } catch (const EBulkItemNotSaved& failure) {
        view->ShowMessage(FIntl.TextNotSaved.arg(failure.Code(), failure.Message()));
        TMessage::Error(view, FIntl.TextNotSaved.arg(failure.Code(), failure.Message()));
    }
}

void TBulkItemsController::OnDblClick_Grid() {
    const QModelIndex current = BulkItemsView()->Grid->currentIndex();
    if (!current.isValid() || !CallerManager()) return;
    const QString code = FModel->Text(current.row(), biCdItem).trimmed();
    const int index = CallerManager()->Instantiate(
        TControllerClass::Named(QStringLiteral("TShowItemController")), Setup(), false);
    if (auto* card = dynamic_cast<TShowItemController*>(&CallerManager()->Controllers(index)))
        card->LoadItem(code);
}

void TBulkItemsController::SetCriterionText(const QString& AColumn, const QString& AText) {
    if (const TBulkCriterion* criterion = BulkItemsView()->Criterion(AColumn))
        criterion->Edit->setText(AText);
}

// Value changes

TBulkItemsController::TValueColumn TBulkItemsController::ValueColumn(const QString& AColumn) const {
    const struct {
        const char* Column;
        TValueChanged Member;
        const QString* Name;
        bool Dimension;
    } columns[] = {{"DIM_X", TValueChanged::vcDIM_X, &FIntl.TextValueDIM_X, true},
                   {"DIM_Y", TValueChanged::vcDIM_Y, &FIntl.TextValueDIM_Y, true},
                   {"DIM_Z", TValueChanged::vcDIM_Z, &FIntl.TextValueDIM_Z, true},
                   {"CD_ITEM_TYPE", TValueChanged::vcCD_ITEM_TYPE, &FIntl.TextValueITEM_TYPE, false},
                   {"CD_FAMILY", TValueChanged::vcCD_FAMILY, &FIntl.TextValueFAMILY, false},
                   {"CD_COLOR", TValueChanged::vcCD_COLOR, &FIntl.TextValueCOLOR, false},
                   {"CD_WARNING", TValueChanged::vcCD_WARNING, &FIntl.TextValueWARNING, false}};
    for (const auto& column : columns)
        if (AColumn == QLatin1String(column.Column)) return {column.Member, *column.Name, column.Dimension};
    return {};
}

void TBulkItemsController::RefuseItemTypeValue() {
    TMessage::Information(View(), FIntl.TextBelongsToItemType);
}

void TBulkItemsController::OnClick_AskForNewValue() {
    const QString columnName = CurrentColumn();
    const TValueColumn column = ValueColumn(columnName);
    if (column.Member == TValueChanged::vcNone || BulkItemsView()->CheckBoxWITHOUT_CONFIGURATION->isChecked())
        return;
    if (TBulkItemsModel::BelongsToItemType(column.Member)) return RefuseItemTypeValue();
    QString answer;
    const QString label = column.Dimension ? column.Name : Filled(FIntl.TextTheNewValueWillBe, column.Name);
    if (!TInputDialogs::Current().InputText(View(), Filled(FIntl.TextChange, column.Name), label, answer))
        return;
    if (answer.trimmed().isEmpty()) return;
    if (!column.Dimension) {
        const std::pair<TValueChanged, bool (TBulkItemsModel::*)(const QString&) const> checks[] = {
            {TValueChanged::vcCD_ITEM_TYPE, &TBulkItemsModel::ExistsCD_ITEM_TYPE},
            {TValueChanged::vcCD_FAMILY, &TBulkItemsModel::ExistsCD_FAMILY},
            {TValueChanged::vcCD_COLOR, &TBulkItemsModel::ExistsCD_COLOR}};
        for (const auto& [member, exists] : checks)
            if (member == column.Member && !((*FModel).*exists)(answer))
                return void(TMessage::Information(View(), FIntl.TextCodeNotExists));
    }
    bool changed = false;
    WithoutRepaint([&] { changed = FModel->ChangeValue(column.Member, answer); });
    if (!changed) return void(TMessage::Information(View(), FIntl.TextMustEnterDecimal));
    SetCriterionText(columnName, answer);
}

void TBulkItemsController::OnClick_ConfirmClear() {
    const QString columnName = CurrentColumn();
    const TValueColumn column = ValueColumn(columnName);
    if (column.Member == TValueChanged::vcNone) return;
    if (column.Member != TValueChanged::vcCD_FAMILY &&
        BulkItemsView()->CheckBoxWITHOUT_CONFIGURATION->isChecked())
        return;
    if (TBulkItemsModel::BelongsToItemType(column.Member)) return RefuseItemTypeValue();
    if (!Confirmed(Filled(FIntl.TextConfirmClear, column.Name))) return;
    WithoutRepaint([&] { FModel->DeleteValue(column.Member); });
}

// Text actions

void TBulkItemsController::OnClick_RemoveFirstCaseOf() {
    const std::optional<QString> text =
        AskGivenText(View(), FIntl.TextChangeDescription, FIntl.TextTextToRemove);
    if (!text) return;
    WithoutRepaint([&] { FModel->ChangeValue(TValueChanged::vcDS_ITEM_DELETE, *text); });
    SetCriterionText(QStringLiteral("DS_ITEM"), QStringLiteral("*") + *text + QStringLiteral("*"));
}

void TBulkItemsController::ReplaceText(TValueChanged AMember, const QString& ACaption,
                                       const QString& AColumn) {
    const std::optional<QString> original = AskGivenText(View(), ACaption, FIntl.TextOriginalText);
    if (!original) return;
    const std::optional<QString> replacement = AskGivenText(View(), ACaption, FIntl.TextNewText);
    if (!replacement) return;
    if (replacement->isEmpty()) return void(TMessage::Information(View(), FIntl.TextUseRemove));
    WithoutRepaint([&] { FModel->ChangeValue(AMember, *original, *replacement); });
    SetCriterionText(AColumn, QStringLiteral("*") + *replacement + QStringLiteral("*"));
}

void TBulkItemsController::AddText(TValueChanged AMember, const QString& ACaption, const QString& AColumn) {
    const std::optional<QString> where = AskGivenText(View(), ACaption, FIntl.TextWhere, FIntl.TextFinal);
    if (!where) return;
    if (!TBulkListActions::ReadTextEnd(*where, FIntl.TextBeginning, FIntl.TextFinal))
        return void(TMessage::Information(View(), FIntl.TextMustEnterBeginningOrEnd));
    const std::optional<QString> text = AskGivenText(View(), ACaption, FIntl.TextToAdd);
    if (!text) return;
    WithoutRepaint([&] { FModel->ChangeValue(AMember, *text, *where); });
    SetCriterionText(AColumn, QStringLiteral("*") + *text + QStringLiteral("*"));
}

void TBulkItemsController::OnClick_ReplaceTextBy() {
    ReplaceText(TValueChanged::vcDS_ITEM_REPLACE, FIntl.TextChangeDescription, QStringLiteral("DS_ITEM"));
}

void TBulkItemsController::OnClick_AddATextAt() {
    AddText(TValueChanged::vcDS_ITEM_ADD, FIntl.TextChangeDescription, QStringLiteral("DS_ITEM"));
}

void TBulkItemsController::OnClick_PathReplaceTextBy() {
    RefuseItemTypeValue();
}

void TBulkItemsController::OnClick_PathAddATextAt() {
    RefuseItemTypeValue();
}

// Codes, deletes and configurations

void TBulkItemsController::OnClick_CopyItems() {
    TBulkItemsView* view = BulkItemsView();
    QString answer = TBulkListActions::TemplatePlaceholder(TBulkItemsModel::CodeWidth);
    if (!TInputDialogs::Current().InputText(View(), Filled(FIntl.TextCopy, FIntl.TextTitle),
                                            FIntl.TextTemplate, answer))
        return;
    switch (TBulkListActions::CheckTemplate(answer, TBulkItemsModel::CodeWidth)) {
    case TTemplateCheck::NotSpecified:
        return view->ShowMessage(FIntl.TextTemplateNotSpecified);
    case TTemplateCheck::Empty:
        return view->ShowMessage(FIntl.TextEmptyTemplate);
    case TTemplateCheck::HasBlank:
        return view->ShowMessage(FIntl.TextSpacesInTemplate);
    case TTemplateCheck::NotValid:
        return view->ShowMessage(FIntl.TextTemplateNotValid);
    case TTemplateCheck::Valid:
        break;
    }
    WithoutRepaint([&] { FModel->CopyToNewCodes(answer); });
}

void TBulkItemsController::DeleteListed(TBulkItemsModel::TDeleteKind AKind, const QString& AClosing) {
    if (!Confirmed(FIntl.TextDeleteDefinitive)) return;
    QStringList refusals;
    {
        std::unique_ptr<TCancellableProgress> progress = Progress(FIntl.TextDeleting);
        try {
            refusals = FModel->DeleteListed(AKind, progress.get());
        } catch (const EBulkCancelled&) {
        }
    }
    QStringList status;
    for (const QString& refusal : refusals) {
        const qsizetype colon = refusal.indexOf(QStringLiteral(": "));
        status << FIntl.TextNotDeleted.arg(refusal.left(colon), refusal.mid(colon + 2));
    }
    status << AClosing;
    SearchAgain();
    BulkItemsView()->ShowMessage(status.join(QLatin1Char('\n')));
}

void TBulkItemsController::OnClick_DeleteItemsAndHisConfiguration() {
    DeleteListed(TBulkItemsModel::TDeleteKind::Items, FIntl.TextItemsRemoved);
}

void TBulkItemsController::OnClick_DeleteCurrenConfiguration() {
    DeleteListed(TBulkItemsModel::TDeleteKind::Configurations, FIntl.TextConfigurationsDeleted);
}

void TBulkItemsController::OnClick_CopyConfigurationFrom() {
    QString answer;
    if (!TInputDialogs::Current().InputText(View(), FIntl.TextCopyConfigurationOf, FIntl.TextItemOrigin,
                                            answer))
        return;
    const std::optional<QString> origin = TBulkListActions::GivenAnswer(true, answer.trimmed());
    if (!origin || origin->isEmpty()) return;
    if (!FModel->ExistsCD_ITEM(*origin)) return void(TMessage::Information(View(), FIntl.TextItemNotExists));
    if (!FModel->HasConfiguration(*origin)) {
        TMessage::Information(View(), Filled(FIntl.TextItemHasNoConfiguration, *origin));
    } else {
        if (!Confirmed(FIntl.TextChangesNotReversibles)) return;
        try {
            std::unique_ptr<TCancellableProgress> progress = Progress(FIntl.TextSaving);
            FModel->CopyConfigurationToListed(*origin, progress.get());
        } catch (const EBulkCancelled&) {
            return BulkItemsView()->ShowMessage(FIntl.TextSaveCancelled);
        } catch (const Exception& failure) {
            return void(TMessage::Error(View(), FIntl.TextConfigurationNotCopied.arg(failure.Message())));
        }
    }
    SearchAgain();
    BulkItemsView()->ShowMessage(FIntl.TextConfigurationsModified);
}

void TBulkItemsController::SearchAgain() {
    OnClick_Cancel();
    if (FModel->TableIsEmpty() && BulkItemsView()->Mode() == TMode::fmView) OnClick_ExecuteSelect();
}
