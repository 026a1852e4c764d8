#include "ControllerBulkPrices.h"

#include "Corvelan.BulkListActions.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.MemTableModel.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.Setup.h"
#include "ViewBulkPrices.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

namespace {

// The grid's columns: widths in logical pixels.
constexpr int ColumnWidths[bpColumnCount] = {24, 50, 101, 331, 56, 55, 56, 66, 66, 58, 58, 59, 50, 50};

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

QString Flag(bool AValue) {
    return AValue ? Yes : No;
}

} // namespace

TBulkPricesController::TBulkPricesController(TSetup& ASetup)
    : TBulkScreenController(ASetup), FIntl(ASetup.Language()) {
    CreateModuleMng(TAppModule::amBulkPrices, TAppGroup::agInvoicing);
    FModel = std::make_unique<TBulkPricesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
}

TBulkPricesController::~TBulkPricesController() = default;

TBulkPricesView* TBulkPricesController::BulkPricesView() const {
    return static_cast<TBulkPricesView*>(View());
}

void TBulkPricesController::Run() {
    auto* view = new TBulkPricesView;
    RunView(view, *FModel, view->Grid);
}

void TBulkPricesController::InitializeView() {
    TBulkPricesView* view = BulkPricesView();
    FGridModel = std::make_unique<TMemTableModel>(FModel->List().Table());
    const TDisplayFormats& formats = Setup().DisplayFormats();
    FGridModel->SetDisplayFormat(bpPrice, formats.PriceFormat);
    for (int column : {bpDimX, bpDimY, bpDimZ})
        FGridModel->SetDisplayFormat(column, formats.DimensionsFormat);
    for (int column : {bpCheckMark, bpHasConfiguration, bpWasModified})
        FGridModel->SetCheckColumn(column);
    FGridModel->SetEditable(bpCheckMark);
    FGridModel->SetEditable(bpPrice);
    view->Grid->setModel(FGridModel.get());
    ShowCheckColumns(*view->Grid, *FGridModel);
    FillSchemas();
    ApplyColumnsPresentation();
    SetIntlViewTexts();
    RegisterControls();
    WireView();
    view->SetFormMode(TMode::fmView);
}

void TBulkPricesController::FillSchemas() {
    QComboBox* combo = BulkPricesView()->ComboBoxCD_SCHEMA;
    for (const TBulkPriceSchema& schema : FModel->Schemas())
        combo->addItem(schema.Description, schema.Code);
    combo->setCurrentIndex(FModel->CurrentSchema());
}

void TBulkPricesController::SetIntlViewTexts() {
    TBulkPricesView* view = BulkPricesView();
    const TIntlCommon common(Setup().Language());
    view->setWindowTitle(common.CaptionBulkPrices);
    view->SetTextMandatoryField(common.TextMandatoryField);
    view->SetTextAtLessOfThisLength(common.TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(common.TextEditWindowCantClose);
    FIntl.ChangeLanguage(Setup().Language());
    view->TextTitle->setText(FIntl.TextTitle);
    view->BtnExecuteSelect->setText(FIntl.TextExecuteSelect);
    view->BtnSaveToDatabase->setText(FIntl.TextSaveChanges);
    view->BtnCancel->setText(FIntl.TextCancelQuery);
    view->BtnCleanupMarked->setText(FIntl.TextCleanupMarked);
    view->BtnMenuCheckMark->setText(FIntl.TextCheckOptions);
    view->BtnMenuPercentages->setText(FIntl.TextPercentages);
    view->BtnMenuValues->setText(FIntl.TextValues);
    view->BtnMenuRounds->setText(FIntl.TextRounds);
    view->BtnMenuFormula->setText(FIntl.TextFormula);
    view->CheckBoxWITHOUT_CONFIGURATION->setText(FIntl.CheckBoxWITHOUT_CONFIGURATION);
    view->LabelPriceSchema->setText(FIntl.LabelPriceSchema);
    const QString labels[TBulkPricesView::CriteriaCount] = {
        FIntl.LabelCode,     FIntl.LabelDescription, FIntl.LabelDIM_X,  FIntl.LabelDIM_Y, FIntl.LabelDIM_Z,
        FIntl.LabelItemType, FIntl.LabelMNF_PATH,    FIntl.LabelFamily, FIntl.LabelColor, FIntl.LabelWarning};
    for (int i = 0; i < TBulkPricesView::CriteriaCount; ++i) {
        const TBulkPriceCriterion& criterion = view->Criteria[size_t(i)];
        criterion.Label->setText(labels[i]);
        if (criterion.Not) criterion.Not->setText(FIntl.LabelNot);
    }
    const std::pair<QAction*, const QString*> items[] = {
        {view->MenuItemCheckAll, &FIntl.MenuItemCheckAll},
        {view->MenuItemUncheckAll, &FIntl.MenuItemUncheckAll},
        {view->MenuItemToggleChecks, &FIntl.MenuItemToggleChecks},
        {view->MenuItemIncrementPercentage, &FIntl.MenuItemIncrementPercentage},
        {view->MenuItemDecrementPercentage, &FIntl.MenuItemDecrementPercentage},
        {view->MenuItemAssignTheNextValue, &FIntl.MenuItemAssignTheNextValue},
        {view->MenuItemClearCurrentValue, &FIntl.MenuItemClearCurrentValue},
        {view->MenuItemIncrementCurrenValue, &FIntl.MenuItemIncrementCurrenValue},
        {view->MenuItemDecrementCurrentValue, &FIntl.MenuItemDecrementCurrentValue},
        {view->MenuItemGenerateRandomValues, &FIntl.MenuItemGenerateRandomValues},
        {view->MenuItemRoundToInteger, &FIntl.MenuItemRoundToInteger},
        {view->MenuItemApplyTheFormula, &FIntl.MenuItemApplyTheFormula}};
    for (const auto& [action, text] : items)
        action->setText(*text);
}

void TBulkPricesController::ApplyColumnsPresentation() {
    TBulkPricesView* view = BulkPricesView();
    FGridModel->SetHeaders({QString(), FIntl.LabelPrice, FIntl.LabelCode, FIntl.LabelDescription,
                            FIntl.LabelDIM_X, FIntl.LabelDIM_Y, FIntl.LabelDIM_Z, FIntl.LabelItemType,
                            FIntl.LabelMNF_PATH, FIntl.LabelFamily, FIntl.LabelColor, FIntl.LabelWarning,
                            FIntl.LabelHasConfiguration, FIntl.LabelWasModified});
    for (int column = 0; column < bpColumnCount; ++column)
        view->Grid->setColumnWidth(column, ColumnWidths[column]);
}

void TBulkPricesController::RegisterControls() {
    TBulkPricesView* view = BulkPricesView();
    view->ModeListAdd(view->ComboBoxCD_SCHEMA, TMode::fmView);
    view->ModeListAdd(view->BtnExecuteSelect, TMode::fmView);
    view->ModeListAdd(view->CheckBoxWITHOUT_CONFIGURATION, TMode::fmView);
    for (const TBulkPriceCriterion& criterion : view->Criteria) {
        view->ModeListAdd(criterion.Edit, TMode::fmView);
        if (criterion.Not) view->ModeListAdd(criterion.Not, TMode::fmView);
        view->ModeListAdd(criterion.OrderBy, TMode::fmView);
    }
    for (QWidget* control :
         {static_cast<QWidget*>(view->Grid), static_cast<QWidget*>(view->BtnSaveToDatabase),
          static_cast<QWidget*>(view->BtnCancel), static_cast<QWidget*>(view->BtnCleanupMarked),
          static_cast<QWidget*>(view->BtnMenuCheckMark), static_cast<QWidget*>(view->BtnMenuPercentages),
          static_cast<QWidget*>(view->BtnMenuValues), static_cast<QWidget*>(view->BtnMenuRounds),
          static_cast<QWidget*>(view->BtnMenuFormula)})
        view->ModeListAdd(control, TMode::fmEdit);
    view->BindKey(TFormKey::fkAccept, view->BtnSaveToDatabase);
    view->BindKey(TFormKey::fkCancel, view->BtnCancel);
}

void TBulkPricesController::WireView() {
    TBulkPricesView* view = BulkPricesView();
    for (const TBulkPriceCriterion& criterion : view->Criteria) {
        QCheckBox* box = criterion.OrderBy;
        const QString column = criterion.Column;
        GuardedConnect(box, &QCheckBox::toggled,
                       [this, box, column] { OnCheckBoxOrderByChange(box, column); });
    }
    GuardedConnect(view->ComboBoxCD_SCHEMA, &QComboBox::currentIndexChanged,
                   [this](int index) { FModel->SetCurrentSchema(index); });
    GuardedConnect(view->BtnExecuteSelect, &QPushButton::clicked, [this] { OnClick_ExecuteSelect(); });
    GuardedConnect(view->BtnSaveToDatabase, &QPushButton::clicked, [this] { OnClick_SaveToDatabase(); });
    GuardedConnect(view->BtnCancel, &QPushButton::clicked, [this] { OnClick_Cancel(); });
    GuardedConnect(view->BtnCleanupMarked, &QPushButton::clicked, [this] { OnClick_CleanupMarked(); });
    GuardedConnect(view->ImageHelp, &QToolButton::clicked, [this] { ShowHelp(); });
    const std::pair<QPushButton*, QMenu*> menus[] = {{view->BtnMenuCheckMark, view->PopupMenuCHECK_MARK},
                                                     {view->BtnMenuPercentages, view->PopupMenuPercentages},
                                                     {view->BtnMenuValues, view->PopupMenuValues},
                                                     {view->BtnMenuRounds, view->PopupMenuRounds},
                                                     {view->BtnMenuFormula, view->PopupMenuFormula}};
    for (const auto& [button, menu] : menus)
        GuardedConnect(button, &QPushButton::clicked,
                       [this, button = button, menu = menu] { OpenButtonMenu(button, menu); });
    GuardedConnect(view->Grid, &QTableView::customContextMenuRequested, [this, view](const QPoint& position) {
        view->PopupMenuFormula->popup(view->Grid->viewport()->mapToGlobal(position));
    });
    ConnectActions(
        this,
        {{view->MenuItemCheckAll, &TBulkPricesController::OnClick_CheckAll},
         {view->MenuItemUncheckAll, &TBulkPricesController::OnClick_UncheckAll},
         {view->MenuItemToggleChecks, &TBulkPricesController::OnClick_ToggleChecks},
         {view->MenuItemIncrementPercentage, &TBulkPricesController::OnClick_MenuItemIncrementPercentage},
         {view->MenuItemDecrementPercentage, &TBulkPricesController::OnClick_MenuItemDecrementPercentage},
         {view->MenuItemAssignTheNextValue, &TBulkPricesController::OnClick_MenuItemAssignTheNextValue},
         {view->MenuItemClearCurrentValue, &TBulkPricesController::OnClick_MenuItemClearCurrentValue},
         {view->MenuItemIncrementCurrenValue, &TBulkPricesController::OnClick_MenuItemIncrementCurrenValue},
         {view->MenuItemDecrementCurrentValue, &TBulkPricesController::OnClick_MenuItemDecrementCurrentValue},
         {view->MenuItemGenerateRandomValues, &TBulkPricesController::OnClick_MenuItemGenerateRandomValues},
         {view->MenuItemRoundToInteger, &TBulkPricesController::OnClick_MenuItemRoundToInteger},
         {view->MenuItemApplyTheFormula, &TBulkPricesController::OnClick_MenuItemApplyTheFormula}});
}

void TBulkPricesController::OnCheckBoxOrderByChange(QCheckBox* ABox, const QString& AColumn) {
    QList<QCheckBox*> boxes;
    for (const TBulkPriceCriterion& criterion : BulkPricesView()->Criteria)
        boxes << criterion.OrderBy;
    ChooseOrderBox(ABox, AColumn, boxes);
}

bool TBulkPricesController::SelectionCriteriaIsCorrect() {
    TBulkPricesView* view = BulkPricesView();
    QStringList messages;
    bool anyCriterion = false;
    for (const TBulkPriceCriterion& criterion : view->Criteria)
        anyCriterion |= !criterion.Edit->text().trimmed().isEmpty();
    if (!anyCriterion) messages << FIntl.TextIndicateAtLeastOneSearchCondition;
    if (view->ComboBoxCD_SCHEMA->currentIndex() < 0 || FModel->GetCurrentCD_SCHEMA().isEmpty())
        messages << FIntl.TextYouMustSelectAPriceScheme;
    if (!messages.isEmpty()) view->ShowMessage(messages.join(QStringLiteral(" - ")));
    return messages.isEmpty();
}

std::unique_ptr<TBulkPriceSearchOrm> TBulkPricesController::CriteriaRecord() const {
    TBulkPricesView* view = BulkPricesView();
    auto criteria = std::make_unique<TBulkPriceSearchOrm>(Setup().DisplayFormats());
    criteria->New();
    criteria->Field(QStringLiteral("CD_SCHEMA")).SetAsString(FModel->GetCurrentCD_SCHEMA());
    criteria->Field(QStringLiteral("WITHOUT_CONFIGURATION"))
        .SetAsString(Flag(view->CheckBoxWITHOUT_CONFIGURATION->isChecked()));
    for (const TBulkPriceCriterion& criterion : view->Criteria) {
        const QString text = criterion.Edit->text().trimmed();
        TOrmField& field = criteria->Field(criterion.Column);
        if (criterion.Not) {
            criteria->Field(QStringLiteral("NOT_") + criterion.Column)
                .SetAsString(Flag(criterion.Not->isChecked()));
            if (!text.isEmpty()) field.SetAsString(text);
            continue;
        }
        // A measure only as a whole number of 32 bits; anything else sets no condition.
        bool whole = false;
        const int measure = text.toInt(&whole);
        if (whole) field.SetAsFixed(TFixed::FromInteger(measure));
    }
    criteria->Post();
    return criteria;
}

void TBulkPricesController::WithoutRepaint(const std::function<void()>& AChange) {
    TBulkPricesView* view = BulkPricesView();
    view->Grid->setUpdatesEnabled(false);
    const auto resume = qScopeGuard([view] { view->Grid->setUpdatesEnabled(true); });
    AChange();
}

void TBulkPricesController::OnClick_ExecuteSelect() {
    if (!SelectionCriteriaIsCorrect()) return;
    TBulkPricesView* view = BulkPricesView();
    const std::unique_ptr<TBulkPriceSearchOrm> criteria = CriteriaRecord();
    int count = 0;
    WithoutRepaint([&] {
        bool found = false;
        try {
            found = FModel->ExecuteSearch(*criteria, FOrderBy, count);
        } catch (...) {
            // No half list is left behind the criteria.
            FModel->ClearResults();
            throw;
        }
        if (found) {
            view->TextSelection->setText(QString::number(count));
            ApplyColumnsPresentation();
        }
    });
    view->SetFormMode(TMode::fmEdit);
    view->Grid->setFocus();
}

void TBulkPricesController::OnClick_SaveToDatabase() {
    TBulkPricesView* view = BulkPricesView();
    if (FModel->TableIsEmpty()) return;
    if (TMessage::Confirmation(view, FIntl.TextUpdateNotReversible, TBtnMessage::mbNo) != TModalResult::mrYes)
        return;
    try {
        const TBulkPriceSaveResult result = FModel->SaveChanges();
        view->ShowMessage(FIntl.TextPricesSaved.arg(result.Written));
        if (!result.ChangedMeanwhile.isEmpty())
            TMessage::Attention(view,
                                RowsChangedByAnotherUserText(Setup().Language(), result.ChangedMeanwhile));
    } catch (const Exception& error) {
        TMessage::Error(view, FIntl.TextPricesNotSaved + QLatin1Char('\n') + error.Message());
    }
}

void TBulkPricesController::OnClick_Cancel() {
    TBulkPricesView* view = BulkPricesView();
    if (FModel->HasBeenChangedAnything() && TMessage::Confirmation(view, FIntl.TextCancelWidthoutSaveChanges,
                                                                   TBtnMessage::mbNo) != TModalResult::mrYes)
        return;
    FModel->ClearResults();
    view->TextSelection->clear();
    view->SetFormMode(TMode::fmView);
}

void TBulkPricesController::OnClick_CleanupMarked() {
    WithoutRepaint([this] { TBulkListActions(FModel->List().Table()).RemoveFlagged(bpCheckMark); });
}

void TBulkPricesController::OnClick_CheckAll() {
    WithoutRepaint([this] { TBulkListActions(FModel->List().Table()).CheckAll(bpCheckMark); });
}

void TBulkPricesController::OnClick_UncheckAll() {
    WithoutRepaint([this] { TBulkListActions(FModel->List().Table()).UncheckAll(bpCheckMark); });
}

void TBulkPricesController::OnClick_ToggleChecks() {
    WithoutRepaint([this] { TBulkListActions(FModel->List().Table()).ToggleChecks(bpCheckMark); });
}

std::optional<TFixed> TBulkPricesController::AskValue(const QString& ACaption) {
    QString text;
    if (!TInputDialogs::Current().InputText(View(), ACaption, FIntl.TextInputAValue, text))
        return std::nullopt;
    const std::optional<TFixed> value = ReadTypedNumber(text);
    if (!value) View()->ShowMessage(FIntl.TextTheValueMustBeAValidNumber);
    return value;
}

bool TBulkPricesController::ConfirmWithOk(const QString& AText) {
    return TMessage::MessageFormRef(AText, TMessageType::mtConfirmation, mbAceptarCancelar,
                                    TDefaultBtn::dbFirst, View()) == TModalResult::mrOk;
}

void TBulkPricesController::ApplyOperation(TPriceOperation AOperation, TFixed AValue) {
    WithoutRepaint([&] { ApplyToEveryPrice(*FModel, AOperation, AValue); });
}

void TBulkPricesController::AskAndApply(const QString& ACaption, TPriceOperation AOperation) {
    if (const std::optional<TFixed> value = AskValue(ACaption)) ApplyOperation(AOperation, *value);
}

void TBulkPricesController::OnClick_MenuItemIncrementPercentage() {
    AskAndApply(FIntl.MenuItemIncrementPercentage, TPriceOperation::IncrementPercentage);
}

void TBulkPricesController::OnClick_MenuItemDecrementPercentage() {
    AskAndApply(FIntl.MenuItemDecrementPercentage, TPriceOperation::DecrementPercentage);
}

void TBulkPricesController::OnClick_MenuItemAssignTheNextValue() {
    AskAndApply(FIntl.MenuItemAssignTheNextValue, TPriceOperation::AssignValue);
}

void TBulkPricesController::OnClick_MenuItemClearCurrentValue() {
    if (ConfirmWithOk(FIntl.TextAllThePricesAreGoingToSetToZero)) ApplyOperation(TPriceOperation::ClearValue);
}

void TBulkPricesController::OnClick_MenuItemIncrementCurrenValue() {
    AskAndApply(FIntl.MenuItemIncrementCurrenValue, TPriceOperation::IncrementValue);
}

void TBulkPricesController::OnClick_MenuItemDecrementCurrentValue() {
    AskAndApply(FIntl.MenuItemDecrementCurrentValue, TPriceOperation::DecrementValue);
}

void TBulkPricesController::OnClick_MenuItemGenerateRandomValues() {
    QString text;
    if (!TInputDialogs::Current().InputText(View(), FIntl.MenuItemGenerateRandomValues,
                                            FIntl.TextInputValueRange, text))
        return;
    const TPriceRange range = ReadPriceRange(text);
    if (range.Error == TPriceRange::Template)
        return View()->ShowMessage(FIntl.TextTheRangeMustRespectTheTemplate);
    if (range.Error == TPriceRange::Integer)
        return View()->ShowMessage(FIntl.TextTheValueMustBeAValidInteger);
    QRandomGenerator generator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    WithoutRepaint([&] { ApplyRandomPrices(*FModel, range, generator); });
}

void TBulkPricesController::OnClick_MenuItemRoundToInteger() {
    if (ConfirmWithOk(FIntl.TextAllThePricesIntegerRounded)) ApplyOperation(TPriceOperation::RoundToInteger);
}

void TBulkPricesController::OnClick_MenuItemApplyTheFormula() {
    QString formula;
    if (!TInputDialogs::Current().InputText(View(), FIntl.MenuItemApplyTheFormula, FIntl.TextInputAFormula,
                                            formula))
        return;
    WithoutRepaint([&] { ApplyFormula(*FModel, formula); });
}
