#include "ControllerParamsEnterprise.h"

#include "AdminSetupAccess.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"
#include "ModelParameters.h"
#include "ViewParamsEnterprise.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString Currency = QStringLiteral("CD_CURRENCY");
const QString AddressTypePrefix = QStringLiteral("CD_ADDRESS_TYPE_");

// The lists each sender module's change notice re-reads.
QStringList ListsOfSender(TAppModule ASender) {
    switch (ASender) {
    case TAppModule::amCurrencies:
        return {Currency};
    case TAppModule::amBudgetsSls:
    case TAppModule::amBudgetsPrs:
        return {AddressTypePrefix + QStringLiteral("BDG")};
    case TAppModule::amOrdersSls:
    case TAppModule::amOrdersMnf:
    case TAppModule::amOrdersPrs:
        return {AddressTypePrefix + QStringLiteral("ORD")};
    case TAppModule::amInvoicesSls:
    case TAppModule::amInvoicesPrs:
        return {AddressTypePrefix + QStringLiteral("INV")};
    case TAppModule::amDeliveryNSls:
    case TAppModule::amDeliveryNPrs:
        return {AddressTypePrefix + QStringLiteral("DLN")};
    default:
        return {};
    }
}

TComboPair::TRows RowsOf(TQuery& AList, const QString& ACode, const QString& ADescription) {
    TComboPair::TRows rows;
    for (; !AList.Eof(); AList.Next())
        rows.append({AList.AsString(ACode), AList.AsString(ADescription)});
    return rows;
}

// The enterprise's documents, or its pictures.
TAttachmentStore StoreOf(TParametersModel& AModel, bool AImages) {
    TParametersModel* model = &AModel;
    const QString kind = AImages ? QStringLiteral("IMAGE") : QStringLiteral("FILE");
    return {[model, AImages, kind] {
                QList<TAttachmentStore::TEntry> entries;
                AImages ? model->RefreshImages() : model->RefreshFiles();
                while (!(AImages ? model->ImagesEOF() : model->FilesEOF())) {
                    const std::unique_ptr<TCustomOrm> row =
                        AImages ? std::unique_ptr<TCustomOrm>(model->GetCurrentImage())
                                : std::unique_ptr<TCustomOrm>(model->GetCurrentFile());
                    entries.append({row->Field(QStringLiteral("ID_%1_ENTERPRISE").arg(kind)).AsInteger(),
                                    row->Field(QStringLiteral("DS_%1_ENTERPRISE").arg(kind)).AsString(),
                                    row->Field(QStringLiteral("DTE_INSERT")).AsDateTime().date()});
                    AImages ? model->NextImage() : model->NextFile();
                }
                return entries;
            },
            [model, AImages](const QString& AName) {
                return AImages ? model->ImageExistsPreviously(AName) : model->FileExistsPreviously(AName);
            },
            [model, AImages](const QString& APath) {
                AImages ? model->ImportImage(APath) : model->ImportFile(APath);
            },
            [model, AImages](const QString& APath) {
                AImages ? model->ReplaceImage(APath) : model->ReplaceFile(APath);
            },
            [model, AImages](qint64 AId) { AImages ? model->DeleteImage(AId) : model->DeleteFile(AId); },
            [model, AImages](const QString& AFolder, qint64 AId) {
                return AImages ? model->ExportImage(AFolder, AId) : model->ExportFile(AFolder, AId);
            },
            [model, AImages](const QString& AFolder, qint64 AId) {
                return AImages ? model->ExportImageTemp(AFolder, AId) : model->ExportFileTemp(AFolder, AId);
            }};
}

} // namespace

TParamsEnterpriseController::TParamsEnterpriseController(TSetup& ASetup)
    : TParamsSettingsController(ASetup, true) {
    CreateModuleMng(TAppModule::amParamsEnterprise, TAppGroup::agInvoicing);
}

TParamsEnterpriseController::~TParamsEnterpriseController() = default;

TParamsEnterpriseView* TParamsEnterpriseController::EnterpriseView() const {
    return static_cast<TParamsEnterpriseView*>(View());
}

TFormSettingsView* TParamsEnterpriseController::CreateSettingsView() {
    auto* view = new TParamsEnterpriseView;
    view->SetAfterChangeMode([this](TMode) { DisableUnregisteredPickers(); });
    return Prepared(view);
}

QStringList TParamsEnterpriseController::OwnColumns() const {
    QStringList columns;
    for (const TParamsEnterpriseView::TBoundControl& bound : EnterpriseView()->Bound)
        columns << bound.Column;
    return columns;
}

void TParamsEnterpriseController::RegisterControls() {
    TParamsEnterpriseView* view = EnterpriseView();
    DefineLookups();
    for (QPushButton* picker :
         {view->BtnListCurrencies, view->BtnListAddressTypeBDG, view->BtnListAddressTypeORD,
          view->BtnListAddressTypeDLN, view->BtnListAddressTypeINV})
        view->ModeListAdd(picker, TMode::fmEdit);
    // The attachment tabs stay active in both modes.
    for (TAttachmentsPanel* panel : {view->PanelFiles, view->PanelImages}) {
        view->ModeListAdd(panel->BtnImport, TMode::fmFixed);
        view->ModeListAdd(panel->List, TMode::fmFixed);
    }
    for (const TParamsEnterpriseView::TBoundControl& bound : view->Bound) {
        // A pair's lists take the modes themselves.
        if (auto* pair = qobject_cast<TComboPair*>(bound.Control)) {
            view->ModeListAdd(pair->Codes, TMode::fmEdit);
            view->ModeListAdd(pair->Descriptions, TMode::fmEdit);
        } else if (bound.Mandatory) {
            view->ModeListAdd(bound.Control, TMode::fmEdit, {TValidationType::vtNotEmpty});
        } else {
            view->ModeListAdd(bound.Control, TMode::fmEdit);
        }
        Bind(bound.Control, bound.Column, bound.Property);
    }
    for (const TLookup& lookup : FLookups) {
        RefreshLookup(lookup);
        WireLookup(lookup);
    }
    SetUpAttachments();
}

void TParamsEnterpriseController::DefineLookups() {
    TParamsEnterpriseView* view = EnterpriseView();
    TDataModuleParameters& dm = Model().DataModule();
    const QString addressTypeRecord = QStringLiteral("TAddressTypeOrm");
    const QString addressTypePicker = QStringLiteral("TAddressTypesController");
    const auto addressType = [&](const char* AKind, TQuery* AList, void (TParametersModel::*ARefresh)(),
                                 QPushButton* APicker) {
        return TLookup{AddressTypePrefix + QString::fromLatin1(AKind),
                       AList,
                       ARefresh,
                       QStringLiteral("CD_ADDRESS_TYPE"),
                       QStringLiteral("DS_ADDRESS_TYPE"),
                       addressTypeRecord,
                       addressTypePicker,
                       APicker};
    };
    FLookups = {{Currency, dm.QCurrencies.get(), &TParametersModel::RefreshCurrencies, Currency,
                 QStringLiteral("DS_CURRENCY"), QStringLiteral("TCurrencyOrm"),
                 QStringLiteral("TCurrenciesController"), view->BtnListCurrencies},
                addressType("BDG", dm.QAddressTypes_BDG.get(), &TParametersModel::RefreshAddressTypes_BDG,
                            view->BtnListAddressTypeBDG),
                addressType("ORD", dm.QAddressTypes_ORD.get(), &TParametersModel::RefreshAddressTypes_ORD,
                            view->BtnListAddressTypeORD),
                addressType("DLN", dm.QAddressTypes_DLN.get(), &TParametersModel::RefreshAddressTypes_DLN,
                            view->BtnListAddressTypeDLN),
                addressType("INV", dm.QAddressTypes_INV.get(), &TParametersModel::RefreshAddressTypes_INV,
                            view->BtnListAddressTypeINV)};
    for (const TParamsEnterpriseView::TBoundControl& bound : view->Bound)
        if (bound.Column.endsWith(QLatin1String("_CD_REPORTGROUP")))
            FLookups.push_back({bound.Column,
                                dm.QReportGroups.get(),
                                &TParametersModel::RefreshReportGroups,
                                QStringLiteral("CD_REPORTGROUP"),
                                QStringLiteral("DS_REPORTGROUP"),
                                {},
                                {},
                                {}});
}

void TParamsEnterpriseController::WireLookup(const TLookup& ALookup) {
    TComboPair* pair = EnterpriseView()->Pair(ALookup.Column);
    const QString column = ALookup.Column;
    connect(pair, &TComboPair::DeletePressed, this,
            [this, column] { Guard([this, column] { SetEditedValue(column, QString()); }); });
    if (ALookup.RecordClass.isEmpty()) return;
    pair->SetDropClass(ALookup.RecordClass);
    const TLookup* lookup = &ALookup;
    connect(pair, &TComboPair::RecordDropped, this, [this, lookup](const QString& AKey) {
        Guard([this, lookup, AKey] { TakeCode(*lookup, AKey); });
    });
    connect(ALookup.Picker, &QPushButton::clicked, this,
            [this, lookup] { Guard([this, lookup] { OpenPicker(*lookup); }); });
}

void TParamsEnterpriseController::RefreshLookup(const TLookup& ALookup) {
    (Model().*ALookup.Refresh)();
    EnterpriseView()
        ->Pair(ALookup.Column)
        ->SetRows(RowsOf(*ALookup.List, ALookup.CodeField, ALookup.DescriptionField));
}

void TParamsEnterpriseController::RefreshLookups(const QStringList& AColumns) {
    for (const TLookup& lookup : FLookups)
        if (AColumns.contains(lookup.Column)) RefreshLookup(lookup);
}

void TParamsEnterpriseController::OpenPicker(const TLookup& ALookup) {
    if (!CallerManager() || !TControllerClass::IsRegistered(ALookup.PickerClass)) return;
    const TLookup* lookup = &ALookup;
    const TConfirmSearchEvent pick(this, [this, lookup](TCustomController&, TCustomOrm* ARecord) {
        if (ARecord) TakeCode(*lookup, ARecord->Field(lookup->CodeField).AsString());
    });
    CallerManager()->Instantiate(TControllerClass::Named(ALookup.PickerClass), pick, Setup(),
                                 TfwTools::IsShiftKeyPressed());
}

// A pick or a drop outside edit mode is ignored; a code missing from the list
// (added meanwhile) shows after the list is read again.
void TParamsEnterpriseController::TakeCode(const TLookup& ALookup, const QString& ACode) {
    if (!Editing()) return;
    RefreshLookup(ALookup);
    SetEditedValue(ALookup.Column, ACode);
}

void TParamsEnterpriseController::DisableUnregisteredPickers() {
    for (const TLookup& lookup : FLookups)
        if (lookup.Picker && !TControllerClass::IsRegistered(lookup.PickerClass))
            lookup.Picker->setEnabled(false);
}

// The filters come from the parameters read at login; without them, from the row in force.
QString TParamsEnterpriseController::Filter(const QString& AColumn) const {
    if (AppConfig && AppConfig->Parameters()) return AppConfig->Parameters()->Field(AColumn).AsString();
    return Model().GetCurrent()->Field(AColumn).AsString();
}

void TParamsEnterpriseController::SetUpAttachments() {
    TParamsEnterpriseView* view = EnterpriseView();
    TAttachmentStore files = StoreOf(Model(), false);
    TAttachmentStore images = StoreOf(Model(), true);
    const auto status = [view](const QString& AText) { view->ShowMessage(AText); };
    const QList<std::tuple<TAttachmentsPanel*, TAttachmentStore*, QString>> panels{
        {view->PanelFiles, &files, QStringLiteral("FILTER_DOCUMENTS")},
        {view->PanelImages, &images, QStringLiteral("FILTER_IMAGES")}};
    for (const auto& [panel, store, filter] : panels) {
        panel->SetStore(*store);
        panel->SetFilter(Filter(filter));
        panel->SetFolders(Setup().GetDocumentFolder(), Setup().GetTemporalFolder());
        panel->SetShowStatus(status);
        panel->Reload();
    }
}

void TParamsEnterpriseController::SetIntlViewTexts() {
    TSettingsController::SetIntlViewTexts();
    TParamsEnterpriseView* view = EnterpriseView();
    const TIntlCommon texts(Setup().Language());
    view->setWindowTitle(texts.CaptionEnterpriseData);
    TAttachmentTexts files = TAttachmentTexts::Common(Setup().Language(), texts.DropTargetFiles);
    files.AskDelete = QStringLiteral("¿Desea eliminar el Documento seleccionado?");
    view->PanelFiles->SetTexts(files);
    TAttachmentTexts images = files;
    images.DropHint = QStringLiteral("Soltar aquí la Imagen a adjuntar");
    images.AskDelete = texts.TextReallyDeleteTheFile;
    images.SelectAFileToExport = QStringLiteral("Debe seleccionar una imagen de la lista");
    images.AllDropped = QStringLiteral("%s imágene/s importada/s");
    images.PartlyDropped = QStringLiteral("%s imágenes importadas, de un total de %s procesadas.");
    view->PanelImages->SetTexts(images);
}

void TParamsEnterpriseController::MessageListener(int ASenderID, int AMessageID) {
    TSettingsController::MessageListener(ASenderID, AMessageID);
    if (AMessageID == TControllersManager::MsgRowChanged && EnterpriseView())
        RefreshLookups(ListsOfSender(static_cast<TAppModule>(ASenderID)));
}
