#include "ControllerWorkers.h"

#include "ControllerFreeFields.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.FreeFieldsLayout.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "PlaceLine.h"
#include "ViewWorkers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString CodeField = QStringLiteral("CD_WORKER");
const QString NameField = QStringLiteral("DS_WORKER");
const QString CategoryField = QStringLiteral("CD_CATEGORY");
const QString ContractTypeField = QStringLiteral("CD_CONTRACT_TYPE");

QString Joined(const TCustomOrm& ARecord, const QString& ACode, const QString& ADescription) {
    return RecordLine(QStringLiteral("{%1} - {%2}").arg(ACode, ADescription), ARecord);
}

// The worker's documents as the attachments panel asks for them.
TAttachmentStore DocumentsOf(TWorkersModel& AModel, const QString& ACode) {
    TWorkersModel* model = &AModel;
    return {[model, ACode] {
                QList<TAttachmentStore::TEntry> entries;
                for (model->RefreshFiles(ACode); !model->FilesEof(); model->NextFile()) {
                    const auto file = model->GetCurrentFile();
                    entries.append({file->FID_FILE_WORKER->AsInteger(), file->FDS_FILE_WORKER->AsString(),
                                    file->FDTE_INSERT->AsDateTime().date()});
                }
                return entries;
            },
            [model, ACode](const QString& AName) { return model->FileExistsPreviously(ACode, AName); },
            [model, ACode](const QString& APath) { model->ImportFile(ACode, APath); },
            [model, ACode](const QString& APath) { model->ReplaceFile(ACode, APath); },
            [model](qint64 AId) { model->DeleteFile(AId); },
            [model](const QString& AFolder, qint64 AId) { return model->ExportFile(AFolder, AId); },
            [model](const QString& AFolder, qint64 AId) { return model->ExportFileTemp(AFolder, AId); }};
}

} // namespace

TWorkersController::TWorkersController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amWorkers, TAppGroup::agInvoicing),
      FIntlWorkers(ASetup.Language()) {
    SetModel(std::make_unique<TWorkersModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
    ReadFreeFieldSettings();
}

TWorkersController::~TWorkersController() = default;

TWorkersView* TWorkersController::WorkersView() const {
    return static_cast<TWorkersView*>(View());
}

TMasterDataView* TWorkersController::CreateMasterView() {
    auto* view = new TWorkersView;
    view->SetAfterChangeMode([this](TMode) { DisableUnregisteredPickers(); });
    return view;
}

TMasterRowStyle TWorkersController::RowStyle() const {
    using L = TMasterRowLine;
    const auto value = [](const char* AName, const char* AField) {
        return L{QLatin1String(AName), QLatin1String(AField), QString(), QString(), QString()};
    };
    return {QStringLiteral("OperarioStyle"),
            63,
            {640, 60},
            {{100,
              {L::SortCaption(QStringLiteral("Codigo"), CodeField),
               L::SortCaption(QStringLiteral("Nombre"), NameField),
               L::SortCaption(QStringLiteral("Categoria"), CategoryField)}},
             {220,
              {value("textCODIGO", "CD_WORKER"), value("textNOMBRE", "DS_WORKER"),
               value("textCATEGORIA", "CD_CATEGORY")}},
             {100,
              {L::SortCaption(QStringLiteral("TipoContrato"), ContractTypeField),
               value("textNIF", "ID_FISCAL"), value("textTELEFONO", "PHONE_1")}},
             {0,
              {value("textTIPOCONTRATO", "CD_CONTRACT_TYPE"), value("textDIRECCION", "ADDR_LINE_1"),
               value("textCOD_POSTAL", "POSTAL_CODE"), value("textEMAIL", "EMAIL")}}}};
}

void TWorkersController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    ARow.SetValue(QStringLiteral("textCATEGORIA"),
                  Joined(ARecord, CategoryField, QStringLiteral("DS_CATEGORY")));
    ARow.SetValue(QStringLiteral("textTIPOCONTRATO"),
                  Joined(ARecord, ContractTypeField, QStringLiteral("DS_CONTRACT_TYPE")));
    ARow.SetValue(QStringLiteral("textCOD_POSTAL"), PlaceLine(ARecord));
    for (const char* caption :
         {"BtnOrderByCodigo", "BtnOrderByNombre", "BtnOrderByCategoria", "BtnOrderByTipoContrato"})
        ARow.SetCaption(QLatin1String(caption), QString());
}

void TWorkersController::RegisterEditors() {
    TWorkersView* view = WorkersView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_WORKER, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_WORKER, TMode::fmEdit, mandatory);
    const QStringList shownOnly{QStringLiteral("DTE_ENTRY"), QStringLiteral("DTE_LEAVING")};
    for (auto it = view->Edits().cbegin(); it != view->Edits().cend(); ++it) {
        if (it.key() == u"DTE_LAST_DELIVERY") continue;
        if (it.value() != view->EditCD_WORKER && it.value() != view->EditDS_WORKER)
            view->ModeListAdd(it.value(), shownOnly.contains(it.key()) ? TMode::fmReadOnly : TMode::fmEdit);
        Bind(it.value(), it.key());
    }
    view->ModeListAdd(view->CheckBoxWhatsapp, TMode::fmEdit);
    Bind(view->CheckBoxWhatsapp, QStringLiteral("WHATSAPP"));
    view->ModeListAdd(view->CheckBoxActive, TMode::fmReadOnly);
    Bind(view->CheckBoxActive, QStringLiteral("ACTIVE"));
    view->ModeListAdd(view->MemoOBSERVACIONES, TMode::fmEdit);
    Bind(view->MemoOBSERVACIONES, QStringLiteral("OBSERVATIONS"));
    DefineCatalogues();
    RegisterFreeFields();
    SetUpDocuments();
}

void TWorkersController::DefineCatalogues() {
    TWorkersView* view = WorkersView();
    AddCatalogueLookups(
        {{CategoryField, QStringLiteral("DS_CATEGORY"), &Model().Categories(),
          [this] { Model().RefreshCategories(); }, QStringLiteral("TCategoryOrm"),
          QStringLiteral("TCategoriesController"), TAppModule::amCategories, &view->Category},
         {ContractTypeField, QStringLiteral("DS_CONTRACT_TYPE"), &Model().ContractTypes(),
          [this] { Model().RefreshContractTypes(); }, QStringLiteral("TContractTypeOrm"),
          QStringLiteral("TContractTypesController"), TAppModule::amContract_Types, &view->ContractType}});
}

void TWorkersController::OnClick_Modify() {
    const QString code = ShowItem() ? ShowItem()->Field(CodeField).AsString() : QString();
    TMasterDataController::OnClick_Modify();
    if (EditItem()) FOldCode = code;
}

void TWorkersController::Save(TCustomOrm& AEdited, TEditState AState) {
    if (AState != TEditState::esEdit) {
        TMasterDataController::Save(AEdited, AState);
        return;
    }
    auto old = Model().NewRecord();
    old->Edit();
    // Only the key is read from it; the other required columns stay empty. It holds the
    // version the edited copy was read with, so the save goes only over that row.
    old->Field(CodeField).SetAsString(FOldCode);
    old->TakeStoredVersionOf(AEdited);
    Model().Update(AEdited, *old);
}

// Documents

void TWorkersController::SetUpDocuments() {
    TAttachmentsPanel* panel = WorkersView()->PanelDocuments;
    const QString filter = AppConfig && AppConfig->Parameters()
                               ? AppConfig->Parameters()->Field(QStringLiteral("FILTER_DOCUMENTS")).AsString()
                               : QString();
    panel->SetFilter(filter);
    panel->SetFolders(Setup().GetDocumentFolder(), Setup().GetTemporalFolder());
    panel->SetShowStatus([this](const QString& AText) { MasterView()->ShowMessage(AText); });
}

void TWorkersController::RecordShown(const TCustomOrm* ARecord) {
    TWorkersView* view = WorkersView();
    if (!view || (ARecord && ARecord != ShowItem())) return;
    const QString code = ARecord ? ARecord->Field(CodeField).AsString() : QString();
    view->PanelDocuments->setEnabled(!code.isEmpty());
    FDocumentsOwner = code;
    view->PanelDocuments->SetStore(DocumentsOf(Model(), code));
    view->PanelDocuments->Reload();
}

void TWorkersController::SetDocumentTexts() {
    WorkersView()->PanelDocuments->SetTexts(
        TAttachmentTexts::Common(Setup().Language(), FIntlWorkers.DropDocument));
}

// Free fields

void TWorkersController::ReadFreeFieldSettings() {
    const TFreeFieldsController freeFields(Setup());
    for (int number = 1; number <= 10; ++number) {
        bool exists = false;
        QString label;
        freeFields.GetFreeFValueWorkers(exists, label, number);
        FFreeFields[number - 1] = {exists, label};
    }
}

// A hidden field keeps and stores the value its row holds.
void TWorkersController::RegisterFreeFields() {
    TWorkersView* view = WorkersView();
    QList<TFreeFieldSlot> fields;
    for (int i = 0; i < 10; ++i)
        fields << TFreeFieldSlot{view->FreeFieldLabels[i], view->FreeFieldEdits[i], FFreeFields[i].first,
                                 FFreeFields[i].second};
    PlaceFreeFields(fields, [view](QWidget* ABox, TMode AMode) { view->ModeListAdd(ABox, AMode); });
    for (int i = 0; i < 10; ++i)
        Bind(view->FreeFieldEdits[i], QStringLiteral("FREE_FIELD_%1").arg(i + 1, 2, 10, QLatin1Char('0')));
}

// Texts

QString TWorkersController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionWorkers;
}

void TWorkersController::SetLabelTexts() {
    FIntlWorkers.ChangeLanguage(Setup().Language());
    const TIntlWorkers& own = FIntlWorkers;
    const TIntlCommon common(Setup().Language());
    TWorkersView* view = WorkersView();
    const QList<std::pair<const char*, const QString*>> labels{
        {"LabelCode", &common.LabelCode},
        {"LabelName", &common.LabelName},
        {"LabelIdFiscal", &common.LabelIdFiscal},
        {"LabelAddress", &common.LabelAddress},
        {"LabelCity", &common.LabelCity},
        {"LabelProvince", &common.LabelProvince},
        {"LabelPostalCode", &common.LabelPostalCode},
        {"LabelCountry", &common.LabelCountry},
        {"LabelPhones", &common.LabelPhones},
        {"Labelemail", &own.Labelemail},
        {"LabelAccounting", &common.LabelAccounting},
        {"LabelIdSocSecurity", &own.LabelIdSocSecurity},
        {"LabelDateEntry", &common.LabelDateEntry},
        {"LabelDateLeaving", &common.LabelDateLeaving},
        {"LabelPriceNormalHour", &own.LabelPriceNormalHour},
        {"LabelPriceExtraHourMT", &own.LabelPriceExtraHourMT},
        {"LabelPriceExtraHourF", &own.LabelPriceExtraHourF},
        {"LabelPriceExtraHourS", &own.LabelPriceExtraHourS},
        {"LabelPriceExtraHourNight", &own.LabelPriceExtraHourNight},
        {"LabelPriceExtraHourHoliday", &own.LabelPriceExtraHourHoliday},
        {"LabelShoeClothingSize", &own.LabelShoeClothingSize},
        {"LabelDateLastDelivery", &own.LabelDateLastDelivery}};
    for (const auto& [name, text] : labels)
        view->Label(QLatin1String(name))->setText(*text);
    view->Category.Label->setText(common.LabelCategory);
    view->ContractType.Label->setText(common.LabelContractType);
    view->CheckBoxWhatsapp->setText(own.CheckBoxWhatsapp);
    view->CheckBoxActive->setText(common.CheckBoxActive);
    view->LabelCurrency->setText(own.LabelCurrency);
    view->LabelObservations->setText(own.LabelObservations);
    view->TabControlData->setTabText(0, common.TabGeneral);
    view->TabControlData->setTabText(1, common.TabFreeFields);
    view->TabControlData->setTabText(2, common.TabDocuments);
    SetDocumentTexts();
}

QString TWorkersController::OrderLabel(const QString& AField) const {
    const TIntlCommon texts(Setup().Language());
    if (AField == NameField) return texts.LabelName;
    if (AField == CategoryField) return texts.LabelCategory;
    if (AField == ContractTypeField) return texts.LabelContractType;
    return texts.LabelCode;
}

QWidget* TWorkersController::CodeEditor() const {
    return WorkersView()->EditCD_WORKER;
}

QWidget* TWorkersController::DescriptionEditor() const {
    return WorkersView()->EditDS_WORKER;
}
