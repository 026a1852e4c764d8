#include "ControllerTradeParty.h"

#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "IntlOldAccConnection.h"
#include "ModelParty.h"
#include "PlaceLine.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// VAT_REGIME of each radio, in the order of the view's radios.
const QStringList VATRegimes{QStringLiteral("N"), QStringLiteral("I"), QStringLiteral("Y"),
                             QStringLiteral("E"), QString()};

const TPartyText TradeTexts[] = {
    {"LabelDTE_ENTRY", "Date", "Fecha"},
    {"LabelDTE_UPDATE", "Date (since)", "Fecha (desde)"},
    {"LabelPHONE_3", "Fax", "Fax"},
    {"LabelWEB_ADDRESS", "Web Page", "Página Web"},
    {"LabelPriceSchema", "Price Schema", "Esquema de Precios"},
    {"LabelActivities", "Activity", "Actividad"},
    {"LabelZones", "Zone", "Zona"},
    {"LabelAgents", "Agent", "Agente"},
    {"LabelRoutes", "Route", "Ruta"},
    {"LabelTransports", "Transport", "Transporte"},
    {"LabelTaxes", "Taxes", "Impuestos"},
    {"LabelDiscountsPP", "% Disc.", "% Dto."},
    {"LabelDiscountsFix", "Import Disc.", "Imp. Dto."},
    {"ExpanderBank", "Bank Data", "Datos Bancarios"},
    {"ExpanderDiscounts", "Discounts", "Descuentos"},
    {"RadioVATNational", "National", "Nacional"},
    {"RadioVATIntraUE", "Intra. UE", "Intra. UE"},
    {"RadioVATIntraUEVAT", "Intra. UE(VAT)", "Intra. UE(IVA)"},
    {"RadioVATExport", "Export", "Exportación"},
    {"RadioVATNotInformed", "Not Informed", "No Informado"},
    {"LabelACTIVE", "Active", "Active"},
    {"LabelFREIGHT_TYPE", "Freight Type", "Freight Type"},
    {"LabelBILLING_PERIOD", "Billing Period", "Billing Period"},
    {"LabelGROUPING_RULE", "Grouping Rule", "Grouping Rule"},
    {"LabelMINIMUM_ORDER", "Minimum Order", "Minimum Order"},
    {"LabelMONTH_WO_PAYMENT_1", "Month W/O Payment 1", "Month W/O Payment 1"},
    {"LabelMONTH_WO_PAYMENT_2", "Month W/O Payment 2", "Month W/O Payment 2"},
    {"LabelPAYDAY_1", "Pay Day 1", "Pay Day 1"},
    {"LabelPAYDAY_2", "Pay Day 2", "Pay Day 2"},
    {"LabelPAYDAY_3", "Pay Day 3", "Pay Day 3"},
    {"LabelPAYDAY_4", "Pay Day 4", "Pay Day 4"},
};

const TPartyText TradeTabTexts[] = {
    {"TabGeneral", "General", "General"},
    {"TabDocuments", "Documents", "Documentos"},
};

} // namespace

TPartyScreenDef TradePartyScreen(TAppModule AModule, const QString& AParty, const QString& ARecordClass,
                                 const QString& ASpanishNoun, TAppModule ATypesModule) {
    const QString code = QStringLiteral("CD_") + AParty;
    const QString name = QStringLiteral("DS_") + AParty;
    TPartyScreenDef def;
    def.Module = AModule;
    def.Group = TAppGroup::agInvoicing;
    def.KeyField = code;
    def.NameField = name;
    def.RecordClass = ARecordClass;
    def.Columns = {{code, 100},
                   {QStringLiteral("ID_FISCAL"), 100},
                   {name, 230},
                   {QStringLiteral("CITY"), 100},
                   {QStringLiteral("PROVINCE"), 100},
                   {QStringLiteral("COUNTRY"), 100},
                   {QStringLiteral("PHONE_1"), 80},
                   {QStringLiteral("EMAIL"), 150},
                   {QStringLiteral("DS_ACTIVITY"), 120},
                   {QStringLiteral("DS_ZONE"), 120},
                   {name + QStringLiteral("_TYPE"), 120},
                   {QStringLiteral("DS_ROUTE"), 120},
                   {QStringLiteral("ACTIVE"), 24}};
    const auto order = [&def](const QString& AField, const QString& ACaption, const QString& AMessage,
                              const QString& ALabel) {
        def.Orders << TPartyOrderRadio{AField, ACaption, AMessage, ALabel};
    };
    const QString noun = ASpanishNoun;
    order(code, QString::fromUtf8("Código del ") + noun, QString::fromUtf8("Ordenado por Código de ") + noun,
          QString::fromUtf8("Código de ") + noun);
    order(name, QStringLiteral("Nombre del ") + noun, QStringLiteral("Ordenado por Nombre del ") + noun,
          QStringLiteral("Nombre del ") + noun);
    order(code + QStringLiteral("_TYPE"), QStringLiteral("Tipo de ") + noun,
          QStringLiteral("Ordenado por Tipo de ") + noun, QStringLiteral("Tipo de ") + noun);
    const auto fixed = [&order](const char* AField, const char* ACaption, const char* AMessage,
                                const char* ALabel) {
        order(QLatin1String(AField), QString::fromUtf8(ACaption), QString::fromUtf8(AMessage),
              QString::fromUtf8(ALabel));
    };
    fixed("CD_PAYMENT_FORM", "Forma de Pago", "Ordenado por Forma de Pago", "Forma de Pago");
    fixed("CD_SCHEMA", "Esquema de Precios", "Ordenado por Esquema de Precios", "Esquema de Precios");
    fixed("CD_AGENT", "Agente", "Ordenado por Agente", "Código de Agente");
    fixed("CD_ZONE", "Zona", "Ordenado por Zona", "Código de Zona");
    fixed("CD_ROUTE", "Ruta", "Ordenado por Ruta", "Código de Ruta");
    def.CardFields = {QStringLiteral("{%1}").arg(code),
                      QStringLiteral("{%1}").arg(name),
                      QStringLiteral("{ID_FISCAL}"),
                      QStringLiteral("{PHONE_1}"),
                      QStringLiteral("{EMAIL}"),
                      QStringLiteral("{ADDR_LINE_1}"),
                      PlaceLinePattern,
                      QStringLiteral("{CD_AGENT}"),
                      QStringLiteral("{CD_PAYMENT_FORM} - {DS_PAYMENT_FORM}"),
                      QStringLiteral("{CD_SCHEMA} - {DS_SCHEMA}"),
                      QStringLiteral("{CD_ZONE} - {DS_ZONE}"),
                      QStringLiteral("{CD_ROUTE} - {DS_ROUTE}")};
    // Who and how to reach, where, and the terms.
    def.CardLines = {4, 3, 5};
    def.CardOrderFields = {code,
                           name,
                           QStringLiteral("CD_PAYMENT_FORM"),
                           QStringLiteral("CD_SCHEMA"),
                           QStringLiteral("CD_AGENT"),
                           QStringLiteral("CD_ZONE"),
                           QStringLiteral("CD_ROUTE")};
    def.LookupModules = {{TAppModule::amActivities, TPartyLookup::Activities},
                         {TAppModule::amCurrencies, TPartyLookup::Currencies},
                         {TAppModule::amAgents, TPartyLookup::Agents},
                         {TAppModule::amPayment_Forms, TPartyLookup::PaymentForms},
                         {TAppModule::amTaxes, TPartyLookup::Taxes},
                         {ATypesModule, TPartyLookup::PartyTypes},
                         {TAppModule::amZones, TPartyLookup::Zones},
                         {TAppModule::amRoutes, TPartyLookup::Routes},
                         {TAppModule::amTransports, TPartyLookup::Transports}};
    return def;
}

QList<TPartyLookupDef> TradePartyLookups(const QString& AParty, const QString& ATypes,
                                         const QString& ATypesPicker, const QString& ATypeRecord) {
    const auto def = [](const QString& AName, const QString& AColumn, TPartyLookup AKind,
                        const QString& ACode, const QString& ADescription, const QString& APicker,
                        const QString& ARecord) {
        return TPartyLookupDef{AName, AColumn, AKind, ACode, ADescription, APicker, ACode, ARecord};
    };
    const auto named = [&def](const char* AName, const char* AColumn, TPartyLookup AKind, const char* ACode,
                              const char* ADescription, const char* APicker, const char* ARecord) {
        return def(QLatin1String(AName), QLatin1String(AColumn), AKind, QLatin1String(ACode),
                   QLatin1String(ADescription), QLatin1String(APicker), QLatin1String(ARecord));
    };
    const QString typeCode = QStringLiteral("CD_%1_TYPE").arg(AParty);
    QList<TPartyLookupDef> lookups{
        named("PriceSchema", "CD_SCHEMA", TPartyLookup::PriceSchemas, "CD_SCHEMA", "DS_SCHEMA",
              "TPriceSchemaController", "TPriceSchemaOrm"),
        named("Activities", "CD_ACTIVITY", TPartyLookup::Activities, "CD_ACTIVITY", "DS_ACTIVITY",
              "TActivitiesController", "TActivityOrm"),
        named("Zones", "CD_ZONE", TPartyLookup::Zones, "CD_ZONE", "DS_ZONE", "TZonesController", "TZoneOrm"),
        def(ATypes, typeCode, TPartyLookup::PartyTypes, typeCode, QStringLiteral("DS_%1_TYPE").arg(AParty),
            ATypesPicker, ATypeRecord),
        named("Agents", "CD_AGENT", TPartyLookup::Agents, "CD_AGENT", "DS_AGENT", "TAgentsController",
              "TAgentOrm"),
        named("Routes", "CD_ROUTE", TPartyLookup::Routes, "CD_ROUTE", "DS_ROUTE", "TRoutesController",
              "TRouteOrm"),
        named("Currencies", "CD_CURRENCY", TPartyLookup::Currencies, "CD_CURRENCY", "DS_CURRENCY",
              "TCurrenciesController", "TCurrencyOrm"),
        named("Transports", "CD_TRANSPORT", TPartyLookup::Transports, "CD_TRANSPORT", "DS_TRANSPORT",
              "TTransportsController", "TTransportOrm"),
        named("Taxes", "CD_TAX", TPartyLookup::Taxes, "CD_TAX", "DS_TAX", "TTaxesController", "TTaxOrm"),
        named("PaymentForms", "CD_PAYMENT_FORM", TPartyLookup::PaymentForms, "CD_PAYMENT_FORM",
              "DS_PAYMENT_FORM", "TPaymentFormsController", "TPaymentFormOrm"),
        named("DiscountsFix", "CD_DISCOUNT_FIX", TPartyLookup::DiscountsFix, "CD_DISCOUNT", "DS_DISCOUNT",
              "TDiscountsController", "TDiscountOrm"),
        named("DiscountsPP", "CD_DISCOUNT_PP", TPartyLookup::DiscountsPP, "CD_DISCOUNT", "DS_DISCOUNT",
              "TDiscountsController", "TDiscountOrm")};
    for (TPartyLookupDef& lookup : lookups)
        if (lookup.Kind == TPartyLookup::DiscountsFix || lookup.Kind == TPartyLookup::DiscountsPP)
            lookup.PercentField = QStringLiteral("PRC_DISCOUNT");
    return lookups;
}

TTradePartyController::TTradePartyController(TSetup& ASetup, const TPartyScreenDef& ADef)
    : TPartyController(ASetup, ADef) {}

TPartyView* TTradePartyController::CreatePartyView() {
    TTradePartyView* view = CreateTradeView();
    for (QComboBox* combo : std::as_const(view->Combos))
        combo->installEventFilter(this);
    for (int index = 0; index < view->RadiosVAT.size(); ++index)
        connect(view->RadiosVAT[index], &QRadioButton::clicked, this,
                [this, index] { Guard([this, index] { OnRadioVATRegimeClick(index); }); });
    connect(view->BtnSincroWithAccounting, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_SincroWithAccounting(); }); });
    return view;
}

void TTradePartyController::RegisterTradeEditors(const QList<TPartyLookupDef>& ALookups,
                                                 const QStringList& AUnregistered,
                                                 const std::array<TPartyFreeField, 10>& AFreeFields,
                                                 TAttachmentStore AFiles) {
    TTradePartyView* view = TradeView();
    auto lookups = std::make_unique<TPartyLookups>(*this, PartyModel(), LookupHost());
    for (const TPartyLookupDef& def : ALookups) {
        const bool discount = !def.PercentField.isEmpty();
        lookups->Add(def, discount ? static_cast<QWidget*>(view->GroupDiscounts) : view->TabGeneral,
                     discount ? view->DiscountsLayout : view->GeneralLookups);
    }
    SetLookups(std::move(lookups));
    const QString& key = Def().KeyField;
    QLineEdit* code = view->Edits[key];
    view->ModeListAdd(code, TMode::fmEdit, TValidations{TValidationType::vtNotEmpty});
    Bind(code, key);
    // Registered as laid out: the registration order is the tab order.
    for (const QString& field : std::as_const(view->FieldOrder)) {
        if (QLineEdit* edit = view->Edits.value(field)) {
            if (field == key || field.startsWith(QLatin1String("FREE_FIELD"))) continue;
            view->ModeListAdd(edit, edit->isReadOnly() ? TMode::fmReadOnly : TMode::fmEdit);
            Bind(edit, field);
        } else if (TFlagCheckBox* check = view->Checks.value(field)) {
            if (!AUnregistered.contains(field)) view->ModeListAdd(check, TMode::fmEdit);
            Bind(check, field);
        } else if (QComboBox* combo = view->Combos.value(field)) {
            view->ModeListAdd(combo, TMode::fmEdit);
            Bind(combo, field);
        }
    }
    for (QRadioButton* radio : view->RadiosVAT)
        view->ModeListAdd(radio, TMode::fmEdit);
    view->ModeListAdd(view->BtnSincroWithAccounting, TMode::fmEdit);
    PlaceAndBindFreeFields(view->FreeFieldLabels, view->FreeFieldEdits, AFreeFields);
    view->PanelFiles->SetStore(std::move(AFiles));
    view->PanelFiles->SetFilter(EnterpriseParameter(QStringLiteral("FILTER_DOCUMENTS")));
    view->PanelFiles->SetFolders(Setup().GetDocumentFolder(), Setup().GetTemporalFolder());
    view->PanelFiles->SetShowStatus([view](const QString& AText) { view->ShowMessage(AText); });
    view->ModeListAdd(view->PanelFiles, TMode::fmFixed);
}

void TTradePartyController::ApplyTradeTexts() {
    ApplyContactTexts();
    ApplyTexts(TradeTexts, TradeTabTexts);
}

QString TTradePartyController::EnterpriseParameter(const QString& AColumn) {
    return ::EnterpriseParameter(AColumn);
}

void TTradePartyController::FillBillingLists(const QList<TPartyChoice>& APeriods,
                                             const QList<TPartyChoice>& ARules) {
    TTradePartyView* view = TradeView();
    const auto fill = [](QComboBox* ACombo, const QList<TPartyChoice>& AChoices) {
        ACombo->clear();
        for (const TPartyChoice& choice : AChoices)
            ACombo->addItem(choice.Text, choice.Code);
    };
    fill(view->Combos[QStringLiteral("BILLING_PERIOD")], APeriods);
    fill(view->Combos[QStringLiteral("GROUPING_RULE")], ARules);
}

void TTradePartyController::SetIntlViewTexts() {
    TPartyController::SetIntlViewTexts();
    TTradePartyView* view = TradeView();
    const TLanguageLocation language = Setup().Language();
    view->PanelFiles->SetTexts(TAttachmentTexts::Common(language, TIntlCommon(language).DropTargetFiles));
    view->BtnSincroWithAccounting->setToolTip(TIntlOldAccConnection(language).HintPush);
}

void TTradePartyController::Shown(const TCustomOrm*) {
    TradeView()->PanelFiles->Reload();
}

void TTradePartyController::ShowExtras(const TCustomOrm* AParty) {
    const QString regime = AParty ? AParty->Field(QStringLiteral("VAT_REGIME")).AsString() : QString();
    const QList<QRadioButton*>& radios = TradeView()->RadiosVAT;
    const qsizetype index = VATRegimes.indexOf(regime);
    radios[index < 0 ? radios.size() - 1 : index]->setChecked(true);
}

// A click changes the edited party only while editing and only for the radio now checked.
void TTradePartyController::OnRadioVATRegimeClick(int AIndex) {
    if (!Editing() || !TradeView()->RadiosVAT[AIndex]->isChecked()) return;
    TOrmField& field = EditItem()->Field(QStringLiteral("VAT_REGIME"));
    const QString& regime = VATRegimes[AIndex];
    regime.isEmpty() ? field.Clear() : field.SetAsString(regime);
}

QWidget* TTradePartyController::CodeEditor() const {
    return TradeView()->Edits[Def().KeyField];
}

QWidget* TTradePartyController::NameEditor() const {
    return TradeView()->Edits[Def().NameField];
}

QWidget* TTradePartyController::GeneralTab() const {
    return TradeView()->TabGeneral;
}

// Delete on a billing, month or pay-day list clears its column while editing.
bool TTradePartyController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete &&
        TradeView())
        for (auto it = TradeView()->Combos.cbegin(); it != TradeView()->Combos.cend(); ++it)
            if (it.value() == AWatched) {
                if (Editing()) {
                    EditItem()->Field(it.key()).Clear();
                    it.value()->setCurrentIndex(-1);
                }
                return true;
            }
    return TPartyController::eventFilter(AWatched, AEvent);
}

void TTradePartyController::OnClick_SincroWithAccounting() {
    PushToAccounting([this](const TCustomOrm& AEdited) { return PushParty(AEdited); });
}
