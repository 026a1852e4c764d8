#include "ControllerParty.h"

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
#include "Corvelan.SaveRefusal.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "Corvelan.Utilities.h"
#include "ModelParty.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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
    GuardedConnect(AView.BtnFirst, &QAbstractButton::clicked, [this] { SelectRow(0); });
    GuardedConnect(AView.BtnLast, &QAbstractButton::clicked, [this] {
        FetchListRows(-1);
        SelectRow(FRows->rowCount() - 1);
    });
    GuardedConnect(AView.BtnPrior, &QAbstractButton::clicked,
                   [this] { SelectRow(qMax(0, FSelectedRow - 1)); });
    GuardedConnect(AView.BtnNext, &QAbstractButton::clicked, [this] {
        ReadListRowsUpTo(FSelectedRow + 2);
        SelectRow(qMin(FRows->rowCount() - 1, FSelectedRow + 1));
    });
    GuardedConnect(AView.ImageClone, &QAbstractButton::clicked, [this] { OnClick_Clone(); });
    GuardedConnect(AView.ImageRefresh, &QAbstractButton::clicked, [this] { OnClick_Refresh(); });
    GuardedConnect(AView.ImageRefreshRow, &QAbstractButton::clicked, [this] { OnClick_Refresh(); });
    GuardedConnect(AView.BtnDsgReports, &QAbstractButton::clicked, [this] { OnClick_ReportsDesign(); });
    GuardedConnect(AView.BtnQuickNew, &QAbstractButton::clicked, [this] {
        PartyView()->ShowEditPage();
        OnClick_New();
    });
    GuardedConnect(AView.BtnGoSearch, &QAbstractButton::clicked, [this] { PartyView()->ShowSearchPage(); });
    GuardedConnect(AView.BtnGoEdition, &QAbstractButton::clicked, [this] {
        PartyView()->ShowEditPage();
        PartyView()->CardList->setFocus();
    });
    GuardedConnect(AView.ImageHelpSearch, &QAbstractButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(AView.ImageHelpEdit, &QAbstractButton::clicked, [this] { ShowHelp(); });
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
    view->ModeListAdd(view->BtnDsgReports, ProfileStatus(QStringLiteral("AllowReportDesign"), TMode::fmView));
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
    LimitBoundLengths(FBindings, *NewParty());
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
    // A search the database fails keeps the rows read and reads no more of them.
    SearchTellingFailure(
        Setup().Language(), [&] { model.ExecuteSearch(AText); },
        [this, view](const QString& ATold) {
            FListPending = false;
            view->ShowMessage(ATold);
        });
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
        TPartyCardText card;
        card.Text = RecordLine(pattern, *FShowItem);
        const QString first = Placeholder.match(pattern).captured(1);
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

// Picker

bool TPartyController::LocateCode(const QString& ACode) {
    return LocateInList(
        ACode, [this](const QString& code) { return RowOfCode(code); }, [this](int row) { SelectRow(row); });
}

// Reports

void TPartyController::OpenReportWindow(bool ADesign) {
    // The report walks the list the grid reads from.
    FetchListRows(-1);
    OpenModuleReports(Setup(), PartyModel(), ModuleMng()->ModuleName(), *PartyView(),
                      ADesign ? FReportDesign : FReportList, ADesign, Caption());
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
