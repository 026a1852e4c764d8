#include "ControllerRemittancesSls.h"

#include "ControllerGetEvtColNotInRemittance.h"
#include "Corvelan.Clock.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Query.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "IntlRemittancesSls.h"
#include "ORMBankEnterprise.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

const QString BanksScreen = QStringLiteral("TBanksEnterpriseController");
const QString PickerScreen = QStringLiteral("TGetEvtColNotInRemittanceController");
const QString DefaultState = QStringLiteral("IN_COURSE");
const QString BankClass = QStringLiteral("TBankEnterpriseOrm");
const QString SavedNumberOrder = QStringLiteral("NM_REM_SLS");

TRemittanceSlsOrm& Remittance(THeaderOrm& ADocument) {
    return static_cast<TRemittanceSlsOrm&>(ADocument);
}

const TControlText Texts[] = {
    {"LabelID_REM_SLS", "Remittance Nº", "Remesa Nº"},
    {"LabelDTE_REM_SLS", "Date:", "Fecha:"},
    {"LabelCD_BANK", "Bank", "Banco"},
    {"LabelIBAN", "IBAN", "IBAN"},
    {"LabelSWIFT", "Swift", "Swift"},
    {"LabelIMP_REMITTANCE", "Amount", "Importe"},
    {"LabelIMP_FINAL", "Final Amount", "Importe Final"},
    {"BtnGetEventCollection", "Import Receivables", "Importar Eventos Cobro"},
    {"LabelCurrentState", "Current State", "Estado Actual"},
    {"ExpanderPreviousStates", "Show Previous States", "Mostrar Estados Anteriores"},
    {"TabLines", "Receivables", "Eventos de Cobro"},
    {"TabFiles", "Documents", "Documentos"},
    {"GroupBoxClone", "Clone...", "Duplicar..."},
    {"CheckBoxCloneDocuments", "Documents", "Documentos"},
};

} // namespace

TRemittancesSlsController::TRemittancesSlsController(TSetup& ASetup)
    : TCustomDocumentsController(ASetup, RemSlsKind(), TAppModule::amRemittancesSls),
      FModel(std::make_unique<TRemittancesSlsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {
    FModel->Language = ASetup.Language();
}

TRemittancesSlsController::~TRemittancesSlsController() = default;

TRemittanceSlsOrm* TRemittancesSlsController::EditedRemittance() const {
    return static_cast<TRemittanceSlsOrm*>(EditDocument());
}

QString TRemittancesSlsController::InitialState() const {
    QString state = Workflow().GetInitialState();
    if (state.trimmed().isEmpty()) state = DefaultState;
    return FModel->StateExists(state) ? state : QString();
}

QString TRemittancesSlsController::ShortIban(const QString& AIban) {
    return AIban.size() >= 6 ? QStringLiteral("...") + AIban.mid(6, 4) : AIban;
}

// The model's side

std::unique_ptr<THeaderOrm> TRemittancesSlsController::NewDocument() const {
    return std::make_unique<TRemittanceSlsOrm>(Setup().DisplayFormats());
}

TQuery& TRemittancesSlsController::SearchList(const QString& AText) {
    FModel->ExecuteSearch(AText);
    return FModel->List();
}

QList<TDocumentColumn> TRemittancesSlsController::ListColumns() const {
    return {{QStringLiteral("ID_REM_SLS"), QStringLiteral("Number"), QStringLiteral("Número"), 70},
            {QStringLiteral("DTE_REM_SLS"), QStringLiteral("Date"), QStringLiteral("Fecha"), 80},
            {QStringLiteral("CD_BANK"), QStringLiteral("Bank"), QStringLiteral("Banco"), 70},
            {QStringLiteral("DS_BANK"), QStringLiteral("Name"), QStringLiteral("Nombre"), 200},
            {QStringLiteral("IBAN"), QStringLiteral("IBAN"), QStringLiteral("IBAN"), 80,
             [](const QVariant& AIban) { return ShortIban(AIban.toString().trimmed()); }},
            {QStringLiteral("IMP_REMITTANCE"), QStringLiteral("Amount"), QStringLiteral("Importe"), 90},
            {QStringLiteral("CD_DOC_STATE"), QStringLiteral("State"), QStringLiteral("Estado"), 90}};
}

void TRemittancesSlsController::LoadDocument(const QString& AId, THeaderOrm& ADocument) {
    if (FModel->Store().Load(AId, ADocument)) FModel->LoadLines(Remittance(ADocument));
}

void TRemittancesSlsController::LoadLines(const QString&, THeaderOrm& ADocument) {
    FModel->LoadLines(Remittance(ADocument));
}

void TRemittancesSlsController::SetDefaultValues(THeaderOrm& ADocument) {
    FModel->SetDefaultValues(Remittance(ADocument));
    ADocument.Field(QStringLiteral("CD_DOC_STATE")).SetAsString(InitialState());
    ADocument.Field(Kind().DateColumn())
        .SetAsDateTime(QDateTime(TClock::Current().Now().date(), QTime(0, 0)));
}

QString TRemittancesSlsController::SaveDocument(THeaderOrm& ADocument, bool AIsNew, bool) {
    TDocumentView* view = DocumentView();
    const bool withFiles =
        FCloneOrigin && view->GroupBoxClone->isVisible() && view->CheckBoxCloneDocuments->isChecked();
    FModel->Language = Setup().Language();
    FModel->SaveDocument(Series(), Remittance(ADocument), AIsNew, withFiles ? FCloneOrigin : std::nullopt);
    return {};
}

void TRemittancesSlsController::DeleteDocument(const QString& AId) {
    // The shown remittance is the one asked for.
    THeaderOrm* shown = ShowDocument();
    if (!shown || ShownId() != AId) return;
    try {
        FModel->DeleteDocument(Remittance(*shown));
    } catch (const ESilentAbort&) {
        throw;
    } catch (const Exception& failure) {
        throw EcvModelDeleteImpossible(TIntlCommon(Setup().Language()).TextWasImposibleDeleteIt,
                                       failure.Message());
    }
}

bool TRemittancesSlsController::DocumentExists(const QString& AId) {
    bool whole = false;
    const qint64 number = AId.trimmed().toLongLong(&whole);
    return whole && FModel->NumberExists(number);
}

// A clone takes the initial state and a number of its own; it brings no receivables,
// which belong to the remittance cloned.
void TRemittancesSlsController::CloneTaken(THeaderOrm& ADocument) {
    FCloneOrigin = ShowDocument()->Field(Kind().IdColumn()).AsInteger();
    ADocument.Field(QStringLiteral("CD_DOC_STATE")).SetAsString(InitialState());
    ADocument.ClearLines();
}

std::unique_ptr<TDocumentLinesEditing> TRemittancesSlsController::NewLinesEditing(THeaderOrm& ADocument) {
    return std::make_unique<TDocumentLinesEditing>(Kind(), ADocument, Setup().Language());
}

void TRemittancesSlsController::OnClick_New() {
    if (InitialState().isEmpty()) {
        DocumentView()->ShowMessage(TIntlRemittancesSls::TextNoInitialState(Setup().Language()));
        return;
    }
    TCustomDocumentsController::OnClick_New();
}

void TRemittancesSlsController::NewStarted() {
    EditID_REM_SLS->setFocus();
    OnClick_ListBanks();
}

// The screen

QString TRemittancesSlsController::Caption() const {
    return TIntlRemittancesSls::Caption(Setup().Language());
}

QWidget* TRemittancesSlsController::NumberEditor() const {
    return EditID_REM_SLS;
}

QString TRemittancesSlsController::CodeLabel() const {
    return TIntlRemittancesSls::NumberName(Setup().Language());
}

TOrderByParty TRemittancesSlsController::OrderParty() const {
    return {QStringLiteral("CD_BANK"), QStringLiteral("Ordenado por Código de Banco"),
            QStringLiteral("Cód. Banco")};
}

QList<TOrderMark> TRemittancesSlsController::OrderMarks() const {
    return {{Kind().IdColumn(), QStringLiteral("EffectRemesa"), {Kind().IdColumn()}},
            {QStringLiteral("CD_BANK"),
             QStringLiteral("EffectRemesaBanco"),
             {QStringLiteral("CD_BANK"), QStringLiteral("DS_BANK")}},
            {QStringLiteral("CD_DOC_STATE"), QStringLiteral("EffectState"), {QStringLiteral("CD_DOC_STATE")}},
            {DateColumn(), QStringLiteral("EffectFecha"), {DateColumn()}}};
}

QString TRemittancesSlsController::DateColumn() const {
    return Kind().DateColumn();
}

void TRemittancesSlsController::ApplyViewLayout(TCustomViewLayout& ALayout) {
    if (ALayout.OrderBy == SavedNumberOrder) ALayout.OrderBy = Kind().IdColumn();
    TCustomDocumentsController::ApplyViewLayout(ALayout);
}

void TRemittancesSlsController::SaveViewLayout(TCustomViewLayout& ALayout) {
    TCustomDocumentsController::SaveViewLayout(ALayout);
    if (ALayout.OrderBy == Kind().IdColumn()) ALayout.OrderBy = SavedNumberOrder;
}

void TRemittancesSlsController::SetKindTexts() {
    ApplyTexts(Texts, std::size(Texts));
    // The order's choices read the same in both languages.
    if (TOrderByDocsSlsPanel* panel = OrderByPanel()) {
        panel->RadioBtnOrderByNM_DOCUMENT->setText(QStringLiteral("Número de Documento"));
        panel->PartyChoice()->setText(QStringLiteral("Código de Banco"));
        panel->RadioBtnOrderByCD_DOC_STATE->setText(QStringLiteral("Estado del Documento"));
        panel->RadioBtnOrderByDTE_DOCUMENT->setText(QStringLiteral("Fecha del Documento"));
    }
}

void TRemittancesSlsController::RegisterHeader() {
    TDocumentView* view = DocumentView();
    // A remittance has no series to order by.
    if (OrderByPanel()) OrderByPanel()->RadioBtnOrderByCD_SERIES->hide();
    // A remittance keeps no party data: its lines and files only.
    for (QWidget* tab : {view->TabGeneral, view->TabEconomic})
        if (const int index = view->TabControlDetails->indexOf(tab); index >= 0) {
            view->TabControlDetails->removeTab(index);
            tab->hide();
        }
    EditID_REM_SLS =
        AddHeaderEdit(QStringLiteral("LabelID_REM_SLS"), QStringLiteral("EditID_REM_SLS"),
                      QStringLiteral("ID_REM_SLS"), 0, 0, TMode::fmEdit, {TValidationType::vtNotEmpty});
    EditDTE_REM_SLS = AddHeaderEdit(QStringLiteral("LabelDTE_REM_SLS"), QStringLiteral("EditDTE_REM_SLS"),
                                    QStringLiteral("DTE_REM_SLS"), 0, 1, TMode::fmEdit);
    ComboBoxCD_BANK = new QComboBox(view->PanelHeader);
    view->AddHeaderEditor(QStringLiteral("LabelCD_BANK"), ComboBoxCD_BANK, QStringLiteral("ComboBoxCD_BANK"),
                          1, 0);
    ComboBoxDS_BANK = NamedChild<QComboBox>(view->PanelHeader, QStringLiteral("ComboBoxDS_BANK"));
    view->HeaderLayout->addWidget(ComboBoxDS_BANK, 1, 2, 1, 2);
    BtnListBanks = NamedChild<QPushButton>(view->PanelHeader, QStringLiteral("BtnListBanks"));
    BtnListBanks->setText(QStringLiteral("..."));
    view->HeaderLayout->addWidget(BtnListBanks, 1, 4);
    for (QWidget* control : std::initializer_list<QWidget*>{ComboBoxCD_BANK, ComboBoxDS_BANK})
        view->ModeListAdd(control, TMode::fmEdit);
    view->ModeListAdd(BtnListBanks,
                      TControllerClass::IsRegistered(BanksScreen) ? TMode::fmEdit : TMode::fmDisabled);
    EditIBAN = new QLineEdit(view->PanelHeader);
    view->AddHeaderEditor(QStringLiteral("LabelIBAN"), EditIBAN, QStringLiteral("EditIBAN"), 2, 0);
    view->ModeListAdd(EditIBAN, TMode::fmReadOnly);
    BindShown(EditIBAN, QStringLiteral("IBAN"));
    EditSWIFT = new QLineEdit(view->PanelHeader);
    view->AddHeaderEditor(QStringLiteral("LabelSWIFT"), EditSWIFT, QStringLiteral("EditSWIFT"), 2, 1);
    view->ModeListAdd(EditSWIFT, TMode::fmReadOnly);
    BindShown(EditSWIFT, QStringLiteral("SWIFT"));
    EditIMP_REMITTANCE =
        AddHeaderEdit(QStringLiteral("LabelIMP_REMITTANCE"), QStringLiteral("EditIMP_REMITTANCE"),
                      QStringLiteral("IMP_REMITTANCE"), 3, 0, TMode::fmEdit);
    EditIMP_FINAL = AddHeaderEdit(QStringLiteral("LabelIMP_FINAL"), QStringLiteral("EditIMP_FINAL"),
                                  QStringLiteral("IMP_FINAL"), 3, 1, TMode::fmEdit);
    BtnGetEventCollection =
        NamedChild<QPushButton>(view->PanelHeader, QStringLiteral("BtnGetEventCollection"));
    view->HeaderLayout->addWidget(BtnGetEventCollection, 3, 4);
    view->ModeListAdd(BtnGetEventCollection,
                      TControllerClass::IsRegistered(PickerScreen) ? TMode::fmEdit : TMode::fmDisabled);
    FillBankCombos();
    for (QComboBox* combo : {ComboBoxCD_BANK, ComboBoxDS_BANK}) {
        connect(combo, &QComboBox::activated, this, [this, combo](int AIndex) {
            Guard([this, combo, AIndex] { SetBankCode(combo->itemData(AIndex).toString()); });
        });
        combo->setAcceptDrops(true);
        combo->installEventFilter(this);
    }
    connect(BtnListBanks, &QPushButton::clicked, this, [this] { Guard([this] { OnClick_ListBanks(); }); });
    connect(BtnGetEventCollection, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_GetEventCollection(); }); });
}

void TRemittancesSlsController::FillBankCombos() {
    TQuery& banks = FModel->BanksEnterprise();
    ComboBoxCD_BANK->clear();
    ComboBoxDS_BANK->clear();
    ComboBoxCD_BANK->addItem(QString(), QString());
    ComboBoxDS_BANK->addItem(QString(), QString());
    for (banks.Close(), banks.Open(); !banks.Eof(); banks.Next()) {
        const QString code = banks.AsString(QStringLiteral("CD_BANK"));
        ComboBoxCD_BANK->addItem(code, code);
        ComboBoxDS_BANK->addItem(banks.AsString(QStringLiteral("DS_BANK")), code);
    }
}

void TRemittancesSlsController::HeaderShown(const THeaderOrm* ADocument) {
    const QString code = ADocument ? ADocument->Field(QStringLiteral("CD_BANK")).AsString() : QString();
    for (QComboBox* combo : {ComboBoxCD_BANK, ComboBoxDS_BANK})
        combo->setCurrentIndex(std::max(0, combo->findData(code)));
    DocumentView()->EditDS_DOC_STATE->setText(
        ADocument ? ADocument->Field(QStringLiteral("CD_DOC_STATE")).AsString() : QString());
}

void TRemittancesSlsController::FillCard(TDocumentCard& ACard, const THeaderOrm& ADocument) const {
    const auto text = [&ADocument](const char* AField) {
        return ADocument.Field(QLatin1String(AField)).DisplayText();
    };
    ACard.SetText(QStringLiteral("textREMESA"), text("ID_REM_SLS"));
    ACard.SetText(QStringLiteral("textNUM_DOC"), text("ID_REM_SLS"));
    ACard.SetText(QStringLiteral("textFECHA"), text("DTE_REM_SLS"));
    ACard.SetText(QStringLiteral("textCD_CLIENTE"),
                  text("CD_BANK") + QStringLiteral("     -     ") + text("DS_BANK"));
    ACard.SetText(QStringLiteral("textIMP_TOTAL"), text("IMP_REMITTANCE"));
    ACard.SetText(QStringLiteral("textIMP_COBRO"), text("IMP_FINAL"));
    ACard.SetText(QStringLiteral("textSTATE"), text("CD_DOC_STATE"));
}

QStringList TRemittancesSlsController::LineHeadings() const {
    return {Text("Series", "Serie"),   Text("Number", "Número"),    Text("Due date", "Vencimiento"),
            Text("State", "Estado"),   Text("Customer", "Cliente"), Text("Name", "Nombre"),
            Text("Amount", "Importe"), Text("Remittance", "Remesa")};
}

void TRemittancesSlsController::FillLine(TDocumentLineRow& ARow, const TCustomOrm& ALine) const {
    static const char* const fields[] = {"CD_SERIES",   "NM_EVT_COL",  "DTE_DUE",   "CD_DOC_STATE",
                                         "CD_CUSTOMER", "DS_CUSTOMER", "IMP_EVENT", "ID_REM_SLS"};
    const QStringList& names = Kind().LineTexts;
    for (qsizetype i = 0; i < names.size(); ++i)
        ARow.SetText(names.at(i), ALine.Field(QLatin1String(fields[i])).DisplayText());
}

void TRemittancesSlsController::OnClick_ListBanks() {
    if (!EditedRemittance()) return;
    const QString iban = EditedRemittance()->Field(QStringLiteral("IBAN")).AsString();
    const QPointer<TRemittancesSlsController> self(this);
    OpenPickerScreen(BanksScreen, iban.isEmpty() ? QString() : QStringLiteral("IBAN"), iban,
                     [self](TCustomOrm* ABank) {
                         if (self && ABank) self->Guard([&] { self->SetBank(*ABank); });
                     });
}

void TRemittancesSlsController::SetBank(const TCustomOrm& ABank) {
    if (!EditedRemittance() || DocumentView()->Mode() != TMode::fmEdit) return;
    FModel->RefreshBanksEnterprise();
    FillBankCombos();
    ChangeHeader([&ABank](THeaderOrm& AHeader) {
        for (const char* column : {"CD_BANK", "DS_BANK", "SWIFT", "IBAN"}) {
            const TOrmField* source = ABank.FindField(QLatin1String(column));
            TOrmField& target = AHeader.Field(QLatin1String(column));
            if (!source || source->IsNull())
                target.Clear();
            else
                target.SetAsString(source->AsString());
        }
    });
}

void TRemittancesSlsController::SetBankCode(const QString& ACode) {
    ChangeHeader([&ACode](THeaderOrm& AHeader) {
        TOrmField& code = AHeader.Field(QStringLiteral("CD_BANK"));
        if (ACode.isEmpty())
            code.Clear();
        else
            code.SetAsString(ACode);
    });
}

void TRemittancesSlsController::BankDropped(const QString& ACode) {
    TQuery& banks = FModel->BanksEnterprise();
    for (banks.Close(), banks.Open(); !banks.Eof(); banks.Next()) {
        if (banks.AsString(QStringLiteral("CD_BANK")) != ACode) continue;
        TBankEnterpriseOrm bank(Setup().DisplayFormats());
        bank.New();
        TDBCustomModel::CopyRow(banks, bank);
        bank.Post();
        SetBank(bank);
        return;
    }
}

void TRemittancesSlsController::OnClick_GetEventCollection() {
    TRemittanceSlsOrm* remittance = EditedRemittance();
    TControllersManager* manager = CallerManager();
    if (!remittance || !manager || !TControllerClass::IsRegistered(PickerScreen)) return;
    auto filter = std::make_unique<TFilterEvtColOrm>(Setup().DisplayFormats());
    filter->New();
    if (!remittance->Field(QStringLiteral("CD_BANK")).AsString().isEmpty()) {
        filter->Field(QStringLiteral("BANK_ENTITY"))
            .SetAsString(remittance->Field(QStringLiteral("IBAN")).AsString());
        filter->Field(QStringLiteral("DS_BANK"))
            .SetAsString(remittance->Field(QStringLiteral("DS_BANK")).AsString());
    }
    filter->Field(QStringLiteral("DTE_BEFORE"))
        .SetAsVariant(remittance->Field(Kind().DateColumn()).AsVariant());
    filter->Field(QStringLiteral("USE_SERIES")).SetAsString(QStringLiteral("Y"));
    for (const char* flag : {"USE_AGENT", "USE_DTE_BEFORE", "USE_ADDRESS"})
        filter->Field(QLatin1String(flag)).SetAsString(QStringLiteral("N"));
    filter->Post();
    const QPointer<TRemittancesSlsController> self(this);
    const TConfirmSearchEvent picked(this, [self](TCustomController&, TCustomOrm*) {
        if (!self || !self->EditedRemittance() || self->DocumentView()->Mode() != TMode::fmEdit) return;
        self->LinesChanged();
        self->ComboBoxDS_BANK->setFocus();
    });
    const int index = manager->Instantiate(TControllerClass::Named(PickerScreen), picked, Setup(), false);
    auto* picker = dynamic_cast<TGetEvtColNotInRemittanceController*>(&manager->Controllers(index));
    if (!picker) return;
    picker->SetCurrentDocument(
        [self]() -> TRemittanceSlsOrm* { return self ? self->EditedRemittance() : nullptr; });
    picker->SetFilter(std::move(filter));
}

bool TRemittancesSlsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    const bool bankCombo = AWatched == ComboBoxCD_BANK || AWatched == ComboBoxDS_BANK;
    // Only a bank account, and only while editing, is taken on a bank combo.
    if (bankCombo && RecordMime::FilterDrop(
                         AEvent,
                         [this](const QString& AClass, const QString&, const QPoint&) {
                             return AClass == BankClass && EditedRemittance() &&
                                    DocumentView()->Mode() == TMode::fmEdit;
                         },
                         [this](const QString&, const QString& AKey) { Guard([&] { BankDropped(AKey); }); }))
        return true;
    // The Delete key in a bank combo clears the bank's code.
    if (bankCombo && AEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete && EditedRemittance()) {
        Guard([this] { SetBankCode(QString()); });
        return true;
    }
    return TCustomDocumentsController::eventFilter(AWatched, AEvent);
}
