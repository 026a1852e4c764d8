#include "ControllerListOrdersForBatches.h"

#include "ControllerWorkflows.h"
#include "Corvelan.BulkListActions.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.MemTableModel.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "DocumentTypes.h"
#include "ModelBatches.h"
#include "OrderLineDeployment.h"
#include "ViewListOrdersForBatches.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QToolButton>

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");
constexpr int ScrollStep = 20;

TOrdersPickerKind BatchesPicker() {
    return {
        TAppModule::amListOrdersForBatches,
        TAppModule::amBatches,
        QStringLiteral("ID_BATCH"),
        QStringLiteral("ListOrdersForBatchesView"),
        &TIntlCommon::CaptionListOrdersForBatches,
        {},
        [](const TWorkflowsController& AWorkflow) { return AWorkflow.GetCD_STATE_ORD_MNF_READY_FOR_BATCH(); },
        [](TSetup& ASetup) -> std::unique_ptr<TOrdersPickTarget> {
            return std::make_unique<TOrderGroupPickTarget<TBatchesModel>>(
                *ASetup.DBController(), ASetup.DisplayFormats(), ASetup.Language());
        }};
}

QString ChoiceValue(const TYesNoChoice& AChoice) {
    if (AChoice.Yes->isChecked()) return Yes;
    if (AChoice.No->isChecked()) return No;
    return QStringLiteral("I");
}

// The grid's columns: field, component name, width.
struct TPickerColumn {
    const char* Field;
    const char* Name;
    int Width;
};

constexpr TPickerColumn GridColumns[] = {{"CHECK_MARK", "CHECK_MARK", 24},
                                         {"CD_SERIES", "CD_SERIAL", 80},
                                         {"NM_ORD_MNF", "NM_ORDER_MNF", 80},
                                         {"DTE_ORD_MNF", "DTE_ORD_MNF", 80},
                                         {"IS_CLAIM", "IS_CLAIM", 30},
                                         {"IS_URGENT", "IS_URGENT", 30},
                                         {"IS_EXPORT", "IS_EXPORT", 30},
                                         {"DS_DOC_STATE", "DS_DOC_STATE", 120},
                                         {"HIS_DOCUMENT", "HIS_DOCUMENT", 80},
                                         {"UID_ORDER_MNF", "UID_ORDER_MNF", 90},
                                         {"CD_CUSTOMER", "CD_CUSTOMER", 80},
                                         {"DS_CUSTOMER", "DS_CUSTOMER", 220},
                                         {"ID_FISCAL", "ID_FISCAL", 80},
                                         {"CITY", "CITY", 120},
                                         {"PROVINCE", "PROVINCE", 100},
                                         {"POSTAL_CODE", "POSTAL_CODE", 50},
                                         {"COUNTRY", "COUNTRY", 80}};

} // namespace

TListOrdersForBatchesController::TListOrdersForBatchesController(TSetup& ASetup)
    : TListOrdersForBatchesController(ASetup, BatchesPicker()) {}

TListOrdersForBatchesController::TListOrdersForBatchesController(TSetup& ASetup, TOrdersPickerKind AKind)
    : TBulkScreenController(ASetup), FKind(std::move(AKind)) {
    CreateModuleMng(FKind.Module, TAppGroup::agInvoicing);
    FModel = std::make_unique<TListOrdersForBatchesModel>(*ASetup.DBController(), ASetup.DisplayFormats(),
                                                          FKind.TargetColumn, true);
    FModel->SetGetREADY_STATE([this] { return GetREADY_STATE(); });
    FIntl = std::make_unique<TIntlListOrdersForBatches>(ASetup.Language());
    if (FKind.TargetTexts) FKind.TargetTexts(*FIntl, ASetup.Language());
}

TListOrdersForBatchesController::~TListOrdersForBatchesController() {
    if (PickerView()) PickerView()->Grid->setModel(nullptr);
}

TListOrdersForBatchesView* TListOrdersForBatchesController::PickerView() const {
    return static_cast<TListOrdersForBatchesView*>(View());
}

void TListOrdersForBatchesController::Run() {
    auto* view = new TListOrdersForBatchesView(FKind.ViewName);
    SetOnSearchTimer([this] { Search(); });
    RunView(view, *FModel, view->Grid);
    Search();
}

void TListOrdersForBatchesController::InitializeView() {
    TListOrdersForBatchesView* view = PickerView();
    FGridModel = std::make_unique<TMemTableModel>(FModel->Table());
    const TMemTable& table = FModel->Table();
    for (const char* flag : {"CHECK_MARK", "IS_CLAIM", "IS_URGENT", "IS_EXPORT"})
        FGridModel->SetCheckColumn(table.ColumnOf(QLatin1String(flag)));
    // The user's mark is ticked by one click; the order's own flags only show.
    FGridModel->SetEditable(FModel->CheckMarkColumn());
    FGridModel->SetDateFormat(table.ColumnOf(QStringLiteral("DTE_ORD_MNF")),
                              Setup().DisplayFormats().DateFormat);
    view->Grid->setModel(FGridModel.get());
    ShowCheckColumns(*view->Grid, *FGridModel);
    ApplyColumnsPresentation();
    SetIntlViewTexts();
    for (QWidget* control :
         std::initializer_list<QWidget*>{view->EditSearchText, view->ImageSearch, view->BtnAddSelectedOrders,
                                         view->BtnCleanupMarked, view->Grid, view->BtnMenuCheckMark})
        view->ModeListAdd(control, TMode::fmView);
    QComboBox* series = view->ComboBoxCD_SERIAL;
    series->clear();
    for (TQuery& query = *FModel->SeriesQuery(); !query.Eof(); query.Next())
        series->addItem(query.AsString(QStringLiteral("CD_SERIES")));
    series->setCurrentIndex(-1);
    WireView();
}

void TListOrdersForBatchesController::WireView() {
    TListOrdersForBatchesView* view = PickerView();
    GuardedConnect(view->BtnMenuCheckMark, &QPushButton::clicked,
                   [this, view] { OpenButtonMenu(view->BtnMenuCheckMark, view->PopupMenuCHECK_MARK); });
    ConnectActions(this,
                   {{view->MenuItemCheckAll, &TListOrdersForBatchesController::OnClick_CheckAll},
                    {view->MenuItemUncheckAll, &TListOrdersForBatchesController::OnClick_UncheckAll},
                    {view->MenuItemToggleChecks, &TListOrdersForBatchesController::OnClick_ToggleChecks}});
    GuardedConnect(view->ComboBoxCD_SERIAL, &QComboBox::currentIndexChanged,
                   [this] { ResetTimeForSearch(); });
    for (const TYesNoChoice* choice : {&view->Claim, &view->Urgent, &view->Export})
        for (QRadioButton* button : {choice->Yes, choice->No, choice->Indifferent})
            GuardedConnect(button, &QRadioButton::clicked, [this] { ResetTimeForSearch(); });
    GuardedConnect(view->Grid, &QAbstractItemView::doubleClicked,
                   [this](const QModelIndex& AIndex) { OnDblClick_Grid(AIndex.row()); });
    GuardedConnect(view->BtnAddSelectedOrders, &QPushButton::clicked,
                   [this] { OnClick_AddSelectedOrders(); });
    GuardedConnect(view->BtnCleanupMarked, &QPushButton::clicked, [this] { OnClick_CleanupMarked(); });
    GuardedConnect(view->ImageHelp, &QToolButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(view->ImageSearch, &QToolButton::clicked, [this] { Search(); });
    // A text typed or pasted otherwise (the clear button too) searches again.
    GuardedConnect(view->EditSearchText, &QLineEdit::textEdited, [this] { ResetTimeForSearch(); });
    for (QObject* watched :
         std::initializer_list<QObject*>{view, view->Grid, view->EditSearchText, view->ComboBoxCD_SERIAL})
        watched->installEventFilter(this);
}

void TListOrdersForBatchesController::SetIntlViewTexts() {
    TListOrdersForBatchesView* view = PickerView();
    const TLanguageLocation language = Setup().Language();
    FIntl->ChangeLanguage(language);
    if (FKind.TargetTexts) FKind.TargetTexts(*FIntl, language);
    const TIntlCommon common(language);
    view->setWindowTitle(*FKind.Caption);
    view->SetTextMandatoryField(common.TextMandatoryField);
    view->SetTextAtLessOfThisLength(common.TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(common.TextEditWindowCantClose);
    view->SetLanguage(language);
    view->TextTitle->setText(FIntl->TextTitle);
    view->BtnAddSelectedOrders->setText(FIntl->BtnAddSelectedOrders);
    view->BtnCleanupMarked->setText(FIntl->BtnCleanupMarked);
    view->Claim.Group->setTitle(FIntl->GroupBoxClaim);
    view->Urgent.Group->setTitle(FIntl->GroupBoxUrgent);
    view->Export.Group->setTitle(FIntl->GroupBoxExport);
    for (const TYesNoChoice* choice : {&view->Claim, &view->Urgent, &view->Export}) {
        choice->Yes->setText(FIntl->RadioYes);
        choice->No->setText(FIntl->RadioNo);
        choice->Indifferent->setText(FIntl->RadioIndifferent);
    }
    ApplyColumnsPresentation();
}

void TListOrdersForBatchesController::ApplyColumnsPresentation() {
    TListOrdersForBatchesView* view = PickerView();
    if (!view || !FGridModel) return;
    const TIntlCommon common(Setup().Language());
    const QHash<QString, QString> headers{{QStringLiteral("CD_SERIES"), common.LabelSerialNumber},
                                          {QStringLiteral("NM_ORD_MNF"), common.LabelNumberSince},
                                          {QStringLiteral("DTE_ORD_MNF"), common.LabelDate},
                                          {QStringLiteral("IS_CLAIM"), FIntl->HeaderClaim},
                                          {QStringLiteral("IS_URGENT"), FIntl->HeaderUrgent},
                                          {QStringLiteral("IS_EXPORT"), FIntl->HeaderExport},
                                          {QStringLiteral("DS_DOC_STATE"), common.LabelState},
                                          {QStringLiteral("HIS_DOCUMENT"), common.LabelHisDocument},
                                          {QStringLiteral("UID_ORDER_MNF"), FIntl->HeaderUIdOrder},
                                          {QStringLiteral("CD_CUSTOMER"), common.LabelCustomer},
                                          {QStringLiteral("DS_CUSTOMER"), common.LabelName},
                                          {QStringLiteral("ID_FISCAL"), common.LabelIdFiscal},
                                          {QStringLiteral("CITY"), common.LabelCity},
                                          {QStringLiteral("PROVINCE"), common.LabelProvince},
                                          {QStringLiteral("POSTAL_CODE"), common.LabelPostalCode},
                                          {QStringLiteral("COUNTRY"), common.LabelCountry}};
    const TMemTable& table = FModel->Table();
    QStringList texts;
    for (int column = 0; column < table.ColumnCount(); ++column) {
        texts << headers.value(table.Column(column).Name);
        view->Grid->setColumnHidden(column, true);
    }
    FGridModel->SetHeaders(texts);
    QHeaderView* header = view->Grid->horizontalHeader();
    int visual = 0;
    for (const TPickerColumn& shown : GridColumns) {
        const int column = table.ColumnOf(QLatin1String(shown.Field));
        view->Grid->setColumnHidden(column, false);
        header->moveSection(header->visualIndex(column), visual++);
        // Never narrower than its heading.
        view->Grid->setColumnWidth(column, qMax(shown.Width, header->sectionSizeHint(column)));
    }
}

QString TListOrdersForBatchesController::GetREADY_STATE() const {
    // One workflow service for the picker's life; the state is read again at every call.
    if (!FWorkflow) {
        FWorkflow = std::make_unique<TWorkflowsController>(Setup());
        FWorkflow->SetDocumentType(DocumentTypes::OrdMnf);
    }
    if (View())
        FWorkflow->SetOnShowMessage(
            [view = PickerView()](const QString& AText) { view->ShowMessage(AText); });
    return FKind.ReadyState(*FWorkflow);
}

std::unique_ptr<TOrderForBatchSearchOrm> TListOrdersForBatchesController::SearchRecord() const {
    TListOrdersForBatchesView* view = PickerView();
    auto search = std::make_unique<TOrderForBatchSearchOrm>(Setup().DisplayFormats());
    search->Edit();
    search->Field(QStringLiteral("SEARCH_STRING")).SetAsString(view->EditSearchText->text().trimmed());
    search->Field(QStringLiteral("CD_SERIES"))
        .SetAsString(view->ComboBoxCD_SERIAL->currentIndex() < 0 ? QString()
                                                                 : view->ComboBoxCD_SERIAL->currentText());
    search->Field(QStringLiteral("IS_CLAIM")).SetAsString(ChoiceValue(view->Claim));
    search->Field(QStringLiteral("IS_URGENT")).SetAsString(ChoiceValue(view->Urgent));
    search->Field(QStringLiteral("IS_EXPORT")).SetAsString(ChoiceValue(view->Export));
    search->Post();
    return search;
}

void TListOrdersForBatchesController::WithoutRepaint(const std::function<void()>& AChange) {
    TListOrdersForBatchesView* view = PickerView();
    view->Grid->setUpdatesEnabled(false);
    const auto resume = qScopeGuard([this, view] {
        FModel->GoFirst();
        view->Grid->setUpdatesEnabled(true);
    });
    AChange();
}

void TListOrdersForBatchesController::Search() {
    TListOrdersForBatchesView* view = PickerView();
    if (!view) return;
    const auto search = SearchRecord();
    WithoutRepaint([&] {
        int count = 0;
        if (!FModel->ExecuteSearch(*search, count)) return;
        view->TextSelection->setText(QString::number(count));
        ApplyColumnsPresentation();
    });
    ShowLeftOut(*search);
}

// An order the search finds in another state is not listed: the user is told how many
// and in which states, beside the state listed.
void TListOrdersForBatchesController::ShowLeftOut(const TOrderForBatchSearchOrm& ASearch) {
    TListOrdersForBatchesView* view = PickerView();
    const std::vector<TListOrdersForBatchesModel::TLeftOut> states = FModel->LeftOutByState(ASearch);
    int orders = 0;
    QStringList named;
    for (const auto& state : states) {
        orders += state.Orders;
        named << QStringLiteral("%1 %2").arg(state.Orders).arg(state.Description);
    }
    const QString& ready = FModel->LeftOutReadyState();
    QString text;
    if (orders > 0 && (ready.isEmpty() || ready == QLatin1String("NULL")))
        text = FIntl->TextNoReadyState.arg(named.join(QStringLiteral(", ")));
    else if (orders == 1)
        text = FIntl->TextLeftOutOne.arg(named.join(QStringLiteral(", ")), FModel->StateDescription(ready));
    else if (orders > 1)
        text = FIntl->TextLeftOutMany.arg(orders).arg(named.join(QStringLiteral(", ")),
                                                      FModel->StateDescription(ready));
    view->TextLeftOut->setText(text);
    view->TextLeftOut->setVisible(!text.isEmpty());
}

void TListOrdersForBatchesController::OnClick_CheckAll() {
    WithoutRepaint([this] { TBulkListActions(FModel->Table()).CheckAll(FModel->CheckMarkColumn()); });
}

void TListOrdersForBatchesController::OnClick_UncheckAll() {
    WithoutRepaint([this] { TBulkListActions(FModel->Table()).UncheckAll(FModel->CheckMarkColumn()); });
}

void TListOrdersForBatchesController::OnClick_ToggleChecks() {
    WithoutRepaint([this] { TBulkListActions(FModel->Table()).ToggleChecks(FModel->CheckMarkColumn()); });
}

void TListOrdersForBatchesController::OnClick_CleanupMarked() {
    const TMemTable& table = FModel->Table();
    bool marked = false;
    for (int row = 0; row < table.RowCount() && !marked; ++row)
        marked = table.Text(row, FModel->CheckMarkColumn()) == Yes;
    if (!marked) {
        PickerView()->ShowMessage(FModel->TableIsEmpty() ? FIntl->TextNothingListed
                                                         : FIntl->TextNothingMarked);
        return;
    }
    WithoutRepaint([this] { TBulkListActions(FModel->Table()).RemoveFlagged(FModel->CheckMarkColumn()); });
}

void TListOrdersForBatchesController::OnDblClick_Grid(int ARow) {
    TMemTable& table = FModel->Table();
    if (ARow < 0 || ARow >= table.RowCount()) return;
    const int mark = FModel->CheckMarkColumn();
    table.SetValue(ARow, mark, table.Text(ARow, mark) == No ? Yes : No);
}

void TListOrdersForBatchesController::OnClick_AddSelectedOrders() {
    TListOrdersForBatchesView* view = PickerView();
    if (FModel->TableIsEmpty()) {
        view->ShowMessage(FIntl->TextNothingListed);
        return;
    }
    if (TargetId().trimmed().isEmpty()) {
        TMessage::Information(view, FIntl->TextNoBatch);
        return;
    }
    if (TMessage::Confirmation(view, FIntl->TextAllSelectedInclusion, TBtnMessage::mbNo) !=
        TModalResult::mrYes)
        return;
    AddMarkedOrders();
}

void TListOrdersForBatchesController::AddMarkedOrders() {
    TListOrdersForBatchesView* view = PickerView();
    const std::unique_ptr<TOrdersPickTarget> target = FKind.CreateTarget(Setup());
    const QString targetId = TargetId();
    if (!target->Exists(targetId)) {
        TMessage::Information(view, FIntl->TextBatchGone);
        return;
    }
    const QString ready = GetREADY_STATE();
    TMemTable& table = FModel->Table();
    const int mark = FModel->CheckMarkColumn();
    const int order = table.ColumnOf(QStringLiteral("ID_ORD_MNF"));
    const auto isMarked = [&table, mark](int ARow) {
        const QString value = table.Text(ARow, mark);
        return value == Yes || value == QLatin1String("T");
    };
    // An order whose pieces are those of earlier values of its lines stays out, as stored now.
    QStringList marked;
    for (int row = 0; row < table.RowCount(); ++row)
        if (isMarked(row)) marked << table.Text(row, order);
    const std::vector<TChangedLine> changed = LineDeployment::StoredOfOrders(*Setup().DBController(), marked);
    QSet<QString> undeployed;
    for (const TChangedLine& line : changed)
        undeployed << line.IdOrder.trimmed();
    int added = 0;
    {
        const auto told =
            qScopeGuard([this] { BroadcastMessage(int(FKind.Module), TControllersManager::MsgRowChanged); });
        WithoutRepaint([&] {
            for (table.First(); !table.Eof();) {
                const int row = table.CurrentRow();
                // An order taken, moved or blocked meanwhile stays listed and marked.
                if (!isMarked(row) || undeployed.contains(table.Text(row, order).trimmed()) ||
                    !target->AddFreeOrder(table.Text(row, order), targetId, ready)) {
                    table.Next();
                    continue;
                }
                ++added;
                table.RemoveCurrent();
            }
        });
    }
    view->TextSelection->setText(QString::number(table.RowCount()));
    QString result = FIntl->TextAdded.arg(added).arg(marked.size());
    if (added + int(undeployed.size()) < marked.size()) result += u' ' + FIntl->TextNotAdded;
    if (!changed.empty())
        result +=
            u'\n' + LineDeployment::Warning(Setup().Language(), changed, LineDeployment::TRefused::rAdding,
                                            LineDeployment::TWayOut::woElsewhere);
    TMessage::Information(view, result);
}

void TListOrdersForBatchesController::MessageListener(int ASenderID, int AMessageID) {
    TBulkScreenController::MessageListener(ASenderID, AMessageID);
    if (AMessageID == TControllersManager::MsgRowChanged && FKind.Opener && ASenderID == int(*FKind.Opener) &&
        View())
        Search();
}

void TListOrdersForBatchesController::ViewClosing() {
    PickerView()->Grid->setModel(nullptr);
}

bool TListOrdersForBatchesController::GridOrSearchKey(QObject* AWatched, QKeyEvent& AKey) {
    TListOrdersForBatchesView* view = PickerView();
    if (AKey.key() == Qt::Key_Left || AKey.key() == Qt::Key_Right) {
        QScrollBar* bar = view->Grid->horizontalScrollBar();
        bar->setValue(bar->value() + (AKey.key() == Qt::Key_Left ? -ScrollStep : ScrollStep));
        return true;
    }
    if (AKey.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (!ProcessTextSearchChanges(view->EditSearchText, AKey.key(), AKey.text())) return false;
    if (AWatched == view->EditSearchText) view->Grid->setFocus();
    return true;
}

bool TListOrdersForBatchesController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    TListOrdersForBatchesView* view = PickerView();
    if (!view || AEvent->type() != QEvent::KeyPress)
        return TBulkScreenController::eventFilter(AWatched, AEvent);
    auto& key = static_cast<QKeyEvent&>(*AEvent);
    bool taken = false;
    Guard([&] {
        if (AWatched == view->ComboBoxCD_SERIAL && key.key() == Qt::Key_Delete) {
            view->ComboBoxCD_SERIAL->setCurrentIndex(-1);
            taken = true;
        } else if (AWatched == view && key.key() == Qt::Key_F5) {
            if (view->BtnAddSelectedOrders->isEnabled()) {
                view->BtnAddSelectedOrders->setFocus();
                OnClick_AddSelectedOrders();
                taken = true;
            }
        } else if (AWatched == view->Grid || AWatched == view->EditSearchText) {
            taken = GridOrSearchKey(AWatched, key);
        }
    });
    return taken;
}
