#include "ControllerTransports.h"

#include "ContactRows.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "DMTransports.h"
#include "ViewTransports.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

const QString CodeField = QStringLiteral("CD_TRANSPORT");
const QString NameField = QStringLiteral("DS_TRANSPORT");

} // namespace

TTransportsController::TTransportsController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amTransports, TAppGroup::agInvoicing),
      FIntlTransports(ASetup.Language()) {
    SetModel(std::make_unique<TTransportsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TTransportsController::~TTransportsController() = default;

TTransportsView* TTransportsController::TransportsView() const {
    return static_cast<TTransportsView*>(View());
}

TMasterDataView* TTransportsController::CreateMasterView() {
    auto* view = new TTransportsView;
    view->SetAfterChangeMode([this](TMode) { DisableUnregisteredPickers(); });
    return view;
}

TMasterRowStyle TTransportsController::RowStyle() const {
    return ContactRowStyle(QStringLiteral("TransporteStyle"), CodeField, NameField,
                           QStringLiteral("textNOMBRE"));
}

void TTransportsController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    FillContactRow(ARow, ARecord);
}

void TTransportsController::RegisterEditors() {
    TTransportsView* view = TransportsView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_TRANSPORT, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_TRANSPORT, TMode::fmEdit, mandatory);
    Bind(view->EditCD_TRANSPORT, CodeField);
    Bind(view->EditDS_TRANSPORT, NameField);
    for (auto it = view->Edits().cbegin(); it != view->Edits().cend(); ++it) {
        if (it.value() == view->EditCD_TRANSPORT || it.value() == view->EditDS_TRANSPORT) continue;
        view->ModeListAdd(it.value(), TMode::fmEdit);
        Bind(it.value(), it.key());
    }
    AddCatalogueLookups(
        {{QStringLiteral("CD_CURRENCY"), QStringLiteral("DS_CURRENCY"), &Model().Currencies(),
          [this] { Model().RefreshCurrencies(); }, QStringLiteral("TCurrencyOrm"),
          QStringLiteral("TCurrenciesController"), TAppModule::amCurrencies, &view->Currency}});
    SetUpDocuments();
}

// Documents

void TTransportsController::SetUpDocuments() {
    TAttachmentsPanel* panel = TransportsView()->PanelDocuments;
    const QString filter = AppConfig && AppConfig->Parameters()
                               ? AppConfig->Parameters()->Field(QStringLiteral("FILTER_DOCUMENTS")).AsString()
                               : QString();
    panel->SetFilter(filter);
    panel->SetFolders(Setup().GetDocumentFolder(), Setup().GetTemporalFolder());
    panel->SetShowStatus([this](const QString& AText) { MasterView()->ShowMessage(AText); });
    panel->SetStore(AttachedFilesStore(Model().DBController(), DMTransports::Files, [this] {
        return ShowItem() ? QVariant(ShowItem()->Field(CodeField).AsString()) : QVariant();
    }));
}

void TTransportsController::RecordShown(const TCustomOrm* ARecord) {
    TTransportsView* view = TransportsView();
    if (!view || (ARecord && ARecord != ShowItem())) return;
    view->PanelDocuments->setEnabled(ARecord != nullptr);
    view->PanelDocuments->Reload();
}

// Texts

QString TTransportsController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionTransports;
}

void TTransportsController::SetLabelTexts() {
    FIntlTransports.ChangeLanguage(Setup().Language());
    const TIntlTransports& own = FIntlTransports;
    const TIntlCommon common(Setup().Language());
    TTransportsView* view = TransportsView();
    const QList<std::pair<const char*, const QString*>> labels{{"LabelCode", &common.LabelCode},
                                                               {"LabelName", &common.LabelName},
                                                               {"LabelIdFiscal", &common.LabelIdFiscal},
                                                               {"LabelAddress", &common.LabelAddress},
                                                               {"LabelCity", &common.LabelCity},
                                                               {"LabelProvince", &common.LabelProvince},
                                                               {"LabelPostalCode", &common.LabelPostalCode},
                                                               {"LabelCountry", &common.LabelCountry},
                                                               {"LabelPhones", &common.LabelPhones},
                                                               {"LabelWebPage", &common.LabelWebPage},
                                                               {"Labelemail", &common.LabelEmail},
                                                               {"LabelExpedition", &own.LabelExpedition},
                                                               {"LabelPriceKg", &own.LabelPriceKilo},
                                                               {"LabelPriceVolume", &own.LabelPriceVolume},
                                                               {"LabelAssessment", &own.LabelAssessment}};
    for (const auto& [name, text] : labels)
        view->Label(QLatin1String(name))->setText(*text);
    view->Currency.Label->setText(common.LabelCurrency);
    view->TabControlData->setTabText(0, common.TabGeneral);
    view->TabControlData->setTabText(1, common.TabDocuments);
    view->PanelDocuments->SetTexts(TAttachmentTexts::Common(Setup().Language(), own.DropDocument));
}

QString TTransportsController::OrderLabel(const QString& AField) const {
    const TIntlCommon texts(Setup().Language());
    return AField == NameField ? texts.LabelName : texts.LabelCode;
}

QWidget* TTransportsController::CodeEditor() const {
    return TransportsView()->EditCD_TRANSPORT;
}

QWidget* TTransportsController::DescriptionEditor() const {
    return TransportsView()->EditDS_TRANSPORT;
}
