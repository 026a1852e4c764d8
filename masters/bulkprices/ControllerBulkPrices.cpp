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
    TMemTable& table = FModel->List().Table();
    SetListedRows(table, bpCheckMark);
    FGridModel = std::make_unique<TMemTableModel>(table);
    ShowListedRows(*FGridModel, {bpCheckMark, bpHasConfiguration, bpWasModified}, {bpCheckMark, bpPrice});
    const TDisplayFormats& formats = Setup().DisplayFormats();
    FGridModel->SetDisplayFormat(bpPrice, formats.PriceFormat);
    for (int column : {bpDimX, bpDimY, bpDimZ})
        FGridModel->SetDisplayFormat(column, formats.DimensionsFormat);
    FillSchemas();
    PresentColumns();
    SetIntlViewTexts();
    view->ModeListAdd(view->ComboBoxCD_SCHEMA, TMode::fmView);
    RegisterScreenControls();
    view->ModeListAdd(view->CheckBoxWITHOUT_CONFIGURATION, TMode::fmView);
    for (QWidget* menu :
         {view->BtnMenuPercentages, view->BtnMenuValues, view->BtnMenuRounds, view->BtnMenuFormula})
        view->ModeListAdd(menu, TMode::fmEdit);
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
    FIntl.ChangeLanguage(Setup().Language());
    // Its own check refuses a search without criteria.
    ApplyScreenTexts(TIntlCommon(Setup().Language()).CaptionBulkPrices, FIntl,
                     {FIntl.LabelCode, FIntl.LabelDescription, FIntl.LabelDIM_X, FIntl.LabelDIM_Y,
                      FIntl.LabelDIM_Z, FIntl.LabelItemType, FIntl.LabelMNF_PATH, FIntl.LabelFamily,
                      FIntl.LabelColor, FIntl.LabelWarning},
                     QString());
    view->BtnMenuPercentages->setText(FIntl.TextPercentages);
    view->BtnMenuValues->setText(FIntl.TextValues);
    view->BtnMenuRounds->setText(FIntl.TextRounds);
    view->BtnMenuFormula->setText(FIntl.TextFormula);
    view->CheckBoxWITHOUT_CONFIGURATION->setText(FIntl.CheckBoxWITHOUT_CONFIGURATION);
    view->LabelPriceSchema->setText(FIntl.LabelPriceSchema);
    const std::pair<QAction*, const QString*> items[] = {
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

void TBulkPricesController::WireView() {
    WireScreen();
    TBulkPricesView* view = BulkPricesView();
    GuardedConnect(view->ComboBoxCD_SCHEMA, &QComboBox::currentIndexChanged,
                   [this](int index) { FModel->SetCurrentSchema(index); });
    const std::pair<QPushButton*, QMenu*> menus[] = {{view->BtnMenuPercentages, view->PopupMenuPercentages},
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
        {{view->MenuItemIncrementPercentage, &TBulkPricesController::OnClick_MenuItemIncrementPercentage},
         {view->MenuItemDecrementPercentage, &TBulkPricesController::OnClick_MenuItemDecrementPercentage},
         {view->MenuItemAssignTheNextValue, &TBulkPricesController::OnClick_MenuItemAssignTheNextValue},
         {view->MenuItemClearCurrentValue, &TBulkPricesController::OnClick_MenuItemClearCurrentValue},
         {view->MenuItemIncrementCurrenValue, &TBulkPricesController::OnClick_MenuItemIncrementCurrenValue},
         {view->MenuItemDecrementCurrentValue, &TBulkPricesController::OnClick_MenuItemDecrementCurrentValue},
         {view->MenuItemGenerateRandomValues, &TBulkPricesController::OnClick_MenuItemGenerateRandomValues},
         {view->MenuItemRoundToInteger, &TBulkPricesController::OnClick_MenuItemRoundToInteger},
         {view->MenuItemApplyTheFormula, &TBulkPricesController::OnClick_MenuItemApplyTheFormula}});
}

bool TBulkPricesController::SelectionCriteriaIsCorrect() {
    TBulkPricesView* view = BulkPricesView();
    QStringList messages;
    bool anyCriterion = false;
    for (const TBulkCriterion& criterion : view->Criteria)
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
    for (const TBulkCriterion& criterion : view->Criteria) {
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

std::optional<int> TBulkPricesController::SearchList() {
    const std::unique_ptr<TBulkPriceSearchOrm> criteria = CriteriaRecord();
    int count = 0;
    if (!FModel->ExecuteSearch(*criteria, FOrderBy, count)) return std::nullopt;
    return count;
}

void TBulkPricesController::OnClick_SaveToDatabase() {
    TBulkPricesView* view = BulkPricesView();
    if (FModel->TableIsEmpty()) return;
    if (!Confirmed(FIntl.TextUpdateNotReversible)) return;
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

QString TBulkPricesController::CancelQuestion() const {
    return FModel->HasBeenChangedAnything() ? FIntl.TextCancelWidthoutSaveChanges : QString();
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
