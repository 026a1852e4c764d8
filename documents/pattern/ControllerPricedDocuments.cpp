#include "ControllerPricedDocuments.h"

#include "ControllerPricedLines.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.ReportParameters.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "ModelDiscounts.h"
#include "ModelParty.h"
#include "ModelPriceSchema.h"
#include "ViewDocumentLines.h"
#include "ViewVATRegimeGroup.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString ItemClass = QStringLiteral("TItemOrm");
const QString DiscountsScreen = QStringLiteral("TDiscountsController");

void SetOrClear(TOrmField& AField, const TOrmField& AValue) {
    if (AValue.IsNull())
        AField.Clear();
    else
        AField.SetAsString(AValue.AsString());
}

} // namespace

TPartyLookupDef PartyHeaderLookup(const QString& AName, const QString& AColumn, TPartyLookup AKind,
                                  const QString& ADescription, const QString& APicker, const QString& ARecord,
                                  const QString& AOption, const QString& AButton) {
    return TPartyLookupDef{AName,   AColumn, AKind,     AColumn, ADescription, APicker,
                           AColumn, ARecord, QString(), AOption, AButton};
}

TPartyScreen NamedPartyScreen(const QString& AName, TAppModule ATypesModule, const char* AUnknownEnglish,
                              const char* AUnknownSpanish) {
    const QString column = AName.toUpper();
    const QString type = AName + QStringLiteral("Type");
    TPartyScreen party;
    party.Name = AName;
    party.RecordClass = QLatin1Char('T') + AName + QStringLiteral("Orm");
    party.PickerClass = QLatin1Char('T') + AName + QStringLiteral("sController");
    party.ProfileOption = AName + QLatin1Char('s');
    party.DiscountColumns = {QStringLiteral("CD_DISCOUNT_FIX"), QStringLiteral("CD_DISCOUNT_PP")};
    party.Lookups = PartyHeaderLookups(PartyHeaderLookup(
        type, QStringLiteral("CD_%1_TYPE").arg(column), TPartyLookup::PartyTypes,
        QStringLiteral("DS_%1_TYPE").arg(column), QLatin1Char('T') + type + QStringLiteral("sController"),
        QLatin1Char('T') + type + QStringLiteral("Orm"), type + QLatin1Char('s'),
        QStringLiteral("BtnList") + type + QLatin1Char('s')));
    party.TypesModule = ATypesModule;
    party.UnknownEnglish = AUnknownEnglish;
    party.UnknownSpanish = AUnknownSpanish;
    party.ListAutoParameter = QStringLiteral("SHOW_%1_LIST_AUTO").arg(column);
    return party;
}

QList<TPartyLookupDef> PartyHeaderLookups(const TPartyLookupDef& APartyType) {
    const auto def = &PartyHeaderLookup;
    return {def("PriceSchema", "CD_SCHEMA", TPartyLookup::PriceSchemas, "DS_SCHEMA", "TPriceSchemaController",
                "TPriceSchemaOrm", "PriceSchema", "BtnListPriceSchemas"),
            def("Activity", "CD_ACTIVITY", TPartyLookup::Activities, "DS_ACTIVITY", "TActivitiesController",
                "TActivityOrm", "Activities", "BtnListActivities"),
            def("Zone", "CD_ZONE", TPartyLookup::Zones, "DS_ZONE", "TZonesController", "TZoneOrm", "Zones",
                "BtnListZones"),
            APartyType,
            def("Agent", "CD_AGENT", TPartyLookup::Agents, "DS_AGENT", "TAgentsController", "TAgentOrm",
                "Agents", "BtnListAgents"),
            def("Route", "CD_ROUTE", TPartyLookup::Routes, "DS_ROUTE", "TRoutesController", "TRouteOrm",
                "Routes", "BtnListRoutes"),
            def("Currency", "CD_CURRENCY", TPartyLookup::Currencies, "DS_CURRENCY", "TCurrenciesController",
                "TCurrencyOrm", "Currencies", "BtnListCurrencies"),
            def("Transport", "CD_TRANSPORT", TPartyLookup::Transports, "DS_TRANSPORT",
                "TTransportsController", "TTransportOrm", "Transports", "BtnListTransports"),
            def("PaymentForm", "CD_PAYMENT_FORM", TPartyLookup::PaymentForms, "DS_PAYMENT_FORM",
                "TPaymentFormsController", "TPaymentFormOrm", "PaymentForms", "BtnListPaymentForms")};
}

TPricedDocumentsController::TPricedDocumentsController(TSetup& ASetup, const TDocumentKind& AKind,
                                                       TAppModule AModule,
                                                       std::unique_ptr<TPricedDocumentsModel> AModel,
                                                       const TPartyScreen& AParty)
    : TCustomDocumentsController(ASetup, AKind, AModule), FModel(std::move(AModel)), FParty(AParty) {
    FModel->Language = ASetup.Language();
    FParties = FParty.NewModel(ASetup);
    SetLineWindow(FLineWindow,
                  [this](TLineFormAction AAction, int ALine) { OpenLineWindow(AAction, ALine); });
}

TPricedDocumentsController::~TPricedDocumentsController() = default;

std::vector<TCustomDocumentsController::TConversionCommand>
TPricedDocumentsController::KindConversionCommands(std::initializer_list<TKindConversionItem> AItems) {
    std::vector<TConversionCommand> commands;
    for (const TKindConversionItem& item : AItems)
        commands.push_back({QLatin1String(item.ItemName),
                            std::make_unique<TKindDocumentConversion>(*FModel, Workflow(), item.Kind)});
    return commands;
}

void TPricedDocumentsController::OpenLineWindow(TLineFormAction AAction, int ALine,
                                                const TItemForLine* AItem) {
    TPricedLinesController* window =
        LineWindowFor(FLineWindow, AAction, [this](THeaderOrm& ADocument, bool AEditing) {
            return NewLineWindow(ADocument, AEditing);
        });
    if (!window) return;
    if (AAction == TLineFormAction::lfNew && AItem)
        window->NewLineOfItem(*AItem);
    else
        RunLineAction(*window, AAction, ALine);
}

TQuery& TPricedDocumentsController::SearchList(const QString& AText) {
    FModel->ExecuteSearch(AText);
    return FModel->List();
}

void TPricedDocumentsController::SetDefaultValues(THeaderOrm& ADocument) {
    FModel->SetDefaultValues(ADocument);
}

bool TPricedDocumentsController::BusinessRulesValidate(THeaderOrm& ADocument) {
    return FModel->BusinessRulesValidate(ADocument);
}

QString TPricedDocumentsController::SaveDocument(THeaderOrm& ADocument, bool AIsNew, bool ASeriesChanged) {
    return FModel->FixDocumentNumber(Series(), ADocument, AIsNew, ASeriesChanged);
}

void TPricedDocumentsController::DeleteDocument(const QString& AId) {
    FModel->DeleteDocument(AId);
}

void TPricedDocumentsController::CloneFiles(const QString& AOrigin, const QString& ADestiny) {
    FModel->CloneFiles(AOrigin, ADestiny);
}

void TPricedDocumentsController::SetNewSerialNumber(THeaderOrm& ADocument, const QString& ASeries) {
    TPricedDocumentsModel::SetNewSerialNumber(Kind(), Series(), ADocument, ASeries);
}

std::unique_ptr<TDocumentLinesEditing> TPricedDocumentsController::NewLinesEditing(THeaderOrm& ADocument) {
    return FModel->NewLinesEditing(ADocument);
}

QString TPricedDocumentsController::PartyColumn(const char* APrefix) const {
    return QLatin1String(APrefix) + FModel->Party().CodeColumn.mid(3);
}

void TPricedDocumentsController::FillCard(TDocumentCard& ACard, const THeaderOrm& ADocument) const {
    FillPartyCard(ACard, ADocument, FModel->Party().CodeColumn, PartyColumn("DS_"));
}

void TPricedDocumentsController::HeaderShown(const THeaderOrm* ADocument) {
    if (FLookups) FLookups->ShowColumns();
    GroupBoxVAT_REGIME->ShowRegime(ADocument ? ADocument->Field(QStringLiteral("VAT_REGIME")).AsString()
                                             : QString());
    if (!ADocument || Editing()) return;
    DocumentView()->EditDS_DOC_STATE->setText(ShownStateDescription());
}

QWidget* TPricedDocumentsController::PartyEditor() const {
    return EditPartyH;
}

QWidget* TPricedDocumentsController::ReferencedFocus() const {
    return EditHIS_DOCUMENT;
}

QWidget* TPricedDocumentsController::SeriesButton() const {
    return BtnSelectSeries;
}

QWidget* TPricedDocumentsController::NumberEditor() const {
    return EditNumber;
}

void TPricedDocumentsController::EditStarted(TEditState, bool AReferenced) {
    FPartyKept = AReferenced && KeepsReferencedParty();
    if (!FPartyKept) return;
    for (QWidget* editor :
         std::initializer_list<QWidget*>{EditPartyH, EditPartyNameH, BtnListPartiesH, BtnListParties})
        DocumentView()->DeactivateComponent(editor);
}

void TPricedDocumentsController::EditEnded() {
    FPartyKept = false;
}

void TPricedDocumentsController::NewStarted() {
    QString listAuto;
    try {
        listAuto =
            TDBReportParameters(*Setup().DBController()).Values().value(FParty.ListAutoParameter).toString();
    } catch (const std::exception&) {
        // no parameters stored: the defaults
    }
    if (listAuto.trimmed() == QStringLiteral("Y"))
        OnClick_ListParties();
    else
        EditPartyH->setFocus();
}

void TPricedDocumentsController::MessageListener(int ASenderID, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged) {
        FModel->Language = Setup().Language();
        FParties->Language = Setup().Language();
    }
    TCustomDocumentsController::MessageListener(ASenderID, AMessageID);
    if (AMessageID != TControllersManager::MsgRowChanged || !FLookups) return;
    // Only the sender's list is read again; parties are not refreshed by messages.
    const QList<std::pair<TAppModule, TPartyLookup>> refreshed{
        {TAppModule::amPriceSchema, TPartyLookup::PriceSchemas},
        {TAppModule::amActivities, TPartyLookup::Activities},
        {TAppModule::amCurrencies, TPartyLookup::Currencies},
        {TAppModule::amAgents, TPartyLookup::Agents},
        {TAppModule::amPayment_Forms, TPartyLookup::PaymentForms},
        {FParty.TypesModule, TPartyLookup::PartyTypes},
        {TAppModule::amZones, TPartyLookup::Zones},
        {TAppModule::amRoutes, TPartyLookup::Routes},
        {TAppModule::amTransports, TPartyLookup::Transports}};
    for (const auto& [module, kind] : refreshed)
        if (static_cast<int>(module) == ASenderID) FLookups->RefreshKind(kind);
}

// Party

void TPricedDocumentsController::SetParty(const TCustomOrm& AParty) {
    if (FPartyKept) return;
    ChangeHeader([&](THeaderOrm& AHeader) {
        TPricedDocumentsModel::SetDataToParty(FModel->Party(), AHeader, AParty);
        for (const QString& column : FParty.DiscountColumns) {
            const TOrmField& code = AParty.Field(column);
            if (code.IsNull()) continue;
            const auto discount = TDiscountsModel(*Setup().DBController(), Setup().DisplayFormats(), false)
                                      .GetDiscount(code.AsString());
            if (!discount->Field(QStringLiteral("CD_DISCOUNT")).IsNull()) PutDiscount(AHeader, *discount);
        }
    });
}

void TPricedDocumentsController::OnClick_OK_Parties(TCustomOrm* AParty) {
    if (!AParty || !AParty->FindField(FModel->Party().CodeColumn) || !Editing() || FPartyKept) return;
    RemoveAllDiscounts();
    SetParty(*AParty);
    BringToFront();
    EditHIS_DOCUMENT->setFocus();
}

void TPricedDocumentsController::OnValidate_PartyCode() {
    if (!Editing() || FPartyKept) return;
    const QString column = FModel->Party().CodeColumn;
    const QString typed = EditPartyH->text().trimmed();
    const QString current = EditDocument()->Field(column).AsString();
    if (typed.isEmpty() || typed.compare(current, Qt::CaseInsensitive) == 0) return;
    const std::unique_ptr<TCustomOrm> party = FParty.Find(*FParties, typed);
    if (!party || party->Field(column).IsNull()) {
        DocumentView()->ShowMessage(Text(FParty.UnknownEnglish, FParty.UnknownSpanish));
        EditPartyH->setFocus();
        return;
    }
    SetParty(*party);
    EditPartyH->setFocus();
}

void TPricedDocumentsController::OpenPicker(const QString& AClass, const QString& AKeyField,
                                            const QString& AKey, std::function<void(TCustomOrm*)> APicked) {
    TControllersManager* manager = CallerManager();
    if (!manager || !TControllerClass::IsRegistered(AClass)) return;
    if (!Editing()) {
        manager->Instantiate(TControllerClass::Named(AClass), Setup(), TfwTools::IsShiftKeyPressed());
        return;
    }
    OpenPickerScreen(AClass, AKeyField, AKey, std::move(APicked));
}

void TPricedDocumentsController::OnClick_ListParties() {
    if (Editing() && FPartyKept) return;
    const THeaderOrm* document = Displayed();
    const QString column = FModel->Party().CodeColumn;
    OpenPicker(FParty.PickerClass, column, document ? document->Field(column).AsString() : QString(),
               [this](TCustomOrm* ARecord) { OnClick_OK_Parties(ARecord); });
}

// Discounts

bool TPricedDocumentsController::PutDiscount(THeaderOrm& ADocument, const TCustomOrm& ADiscount) {
    for (int slot = 1; slot <= 3; ++slot) {
        const QString n = QString::number(slot);
        TOrmField& code = ADocument.Field(QStringLiteral("CD_DISC_") + n);
        if (!code.IsNull()) continue;
        SetOrClear(code, ADiscount.Field(QStringLiteral("CD_DISCOUNT")));
        // The slot keeps the description as far as its column is wide.
        SetOrClear(ADocument.Field(QStringLiteral("DS_DISC_") + n),
                   ADiscount.Field(QStringLiteral("DS_DISCOUNT")));
        SetOrClear(ADocument.Field(QStringLiteral("PRC_DISC_") + n),
                   ADiscount.Field(QStringLiteral("PRC_DISCOUNT")));
        if (slot > 1)
            SetOrClear(ADocument.Field(QStringLiteral("OVER_PREVIOUS_") + n),
                       ADiscount.Field(QStringLiteral("OVER_PREVIOUS")));
        return true;
    }
    TMessage::Information(DocumentView(), Text("Can be applied a maximum of three discounts",
                                               "Se puede aplicar un máximo de tres descuentos"));
    return false;
}

void TPricedDocumentsController::SetDiscount(const QString& ACode) {
    if (!Editing()) return;
    TDiscountsModel discounts(*Setup().DBController(), Setup().DisplayFormats(), false);
    discounts.SetShowMessage([this](const QString& AText) { DocumentView()->ShowMessage(AText); });
    const auto discount = discounts.GetDiscount(ACode);
    if (discount->Field(QStringLiteral("CD_DISCOUNT")).IsNull()) {
        DocumentView()->ShowMessage(Text("The discount indicated not is in the database",
                                         "El descuento indicado no está en la base de datos"));
        return;
    }
    ChangeHeader([&](THeaderOrm& ADocument) { PutDiscount(ADocument, *discount); });
}

void TPricedDocumentsController::OnClick_ListDiscounts() {
    OpenPicker(DiscountsScreen, QString(), QString(), [this](TCustomOrm* ARecord) {
        if (auto* discount = dynamic_cast<TDiscountOrm*>(ARecord); discount && Editing())
            ChangeHeader([&](THeaderOrm& ADocument) { PutDiscount(ADocument, *discount); });
    });
}

void TPricedDocumentsController::ClearSlot(THeaderOrm& ADocument, int ASlot) {
    const QString n = QString::number(ASlot);
    for (const QString& column :
         {QStringLiteral("CD_DISC_"), QStringLiteral("DS_DISC_"), QStringLiteral("PRC_DISC_")})
        ADocument.Field(column + n).Clear();
    if (ASlot > 1) ADocument.Field(QStringLiteral("OVER_PREVIOUS_") + n).Clear();
}

void TPricedDocumentsController::RemoveAllDiscounts() {
    if (!Editing()) return;
    for (int slot = 3; slot >= 1; --slot)
        if (!EditDocument()->Field(QStringLiteral("CD_DISC_%1").arg(slot)).IsNull())
            ChangeHeader([&](THeaderOrm& ADocument) { ClearSlot(ADocument, slot); });
}

void TPricedDocumentsController::OnClick_RemoveDiscount() {
    if (!Editing()) return;
    static const char* const questions[] = {"¿Desea eliminar el descuento añadido? Será definitivo.",
                                            "¿Desea eliminar el segundo descuento? Será definitivo.",
                                            "¿Desea eliminar el tercer descuento? Será definitivo."};
    for (int slot = 3; slot >= 1; --slot) {
        if (EditDocument()->Field(QStringLiteral("CD_DISC_%1").arg(slot)).IsNull()) continue;
        const int answer =
            TMessage::MessageFormRef(QString::fromUtf8(questions[slot - 1]), TMessageType::mtConfirmation,
                                     mbSiNo, TDefaultBtn::dbSecond, DocumentView());
        if (answer == TModalResult::mrYes)
            ChangeHeader([&](THeaderOrm& ADocument) { ClearSlot(ADocument, slot); });
        return;
    }
}

// Price schema

void TPricedDocumentsController::SetPriceSchema(const QString& ACode) {
    if (!Editing()) return;
    const auto schema =
        TPriceSchemaModel(*Setup().DBController(), Setup().DisplayFormats(), false).GetPriceSchema(ACode);
    if (schema->Field(QStringLiteral("CD_SCHEMA")).IsNull()) {
        DocumentView()->ShowMessage(Text("The price schema indicated not is in the database",
                                         "El esquema de precios indicado no está en la base de datos"));
        HeaderShown(Displayed());
        return;
    }
    ChangeHeader([&](THeaderOrm& ADocument) {
        ADocument.Field(QStringLiteral("CD_SCHEMA"))
            .SetAsString(schema->Field(QStringLiteral("CD_SCHEMA")).AsString());
        SetOrClear(ADocument.Field(QStringLiteral("PRICE_TYPE")),
                   schema->Field(QStringLiteral("PRICE_TYPE")));
        const TOrmField& points = schema->Field(QStringLiteral("PRI_POINT_VALUE"));
        TOrmField& target = ADocument.Field(QStringLiteral("PRI_POINT_VALUE"));
        points.IsNull() ? target.Clear() : target.SetAsFixed(points.AsFixed());
    });
}

// Dropped records

// A lookup's lists take only their own records: a party let through by one of them
// is not taken by the panel around it. The lines take items while no line is edited.
bool TPricedDocumentsController::AcceptsDrop(QObject* ATarget, const QString& AClass,
                                             const QPoint& APosition) const {
    if (!Editing()) return false;
    if (IsLinesTarget(ATarget)) return AClass == ItemClass && !(FLineWindow && FLineWindow->IsOpen());
    if (AClass != FParty.RecordClass || FPartyKept) return false;
    auto* target = static_cast<QWidget*>(ATarget);
    for (QWidget* under = target->childAt(APosition); under && under != target; under = under->parentWidget())
        if (qobject_cast<TComboPair*>(under)) return false;
    return true;
}

bool TPricedDocumentsController::IsLinesTarget(QObject* ATarget) const {
    TDocumentLinesTree* lines = DocumentView()->TreeViewLines;
    return ATarget == lines || ATarget == lines->viewport();
}

void TPricedDocumentsController::Dropped(const QString& AClass, const QString& AKey) {
    if (!Editing()) return;
    if (AClass == ItemClass) {
        AddItemLine(AKey);
        return;
    }
    const std::unique_ptr<TCustomOrm> party = FParty.Find(*FParties, AKey);
    if (!party || party->Field(FModel->Party().CodeColumn).IsNull()) {
        DocumentView()->ShowMessage(Text(FParty.UnknownEnglish, FParty.UnknownSpanish));
        return;
    }
    SetParty(*party);
}

void TPricedDocumentsController::AddItemLine(const QString& ACode) {
    const std::optional<TItemForLine> item = FModel->ReadItemForLine(ACode);
    if (!item) {
        DocumentView()->ShowMessage(Text("The Item indicated not is in the database",
                                         "El artículo indicado no está en la base de datos"));
        return;
    }
    OpenLineWindow(TLineFormAction::lfNew, -1, &*item);
}

bool TPricedDocumentsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (FDropTargets.contains(AWatched) &&
        RecordMime::FilterDrop(
            AEvent,
            [this, AWatched](const QString& AClass, const QString&, const QPoint& APosition) {
                return AcceptsDrop(AWatched, AClass, APosition);
            },
            [this](const QString& AClass, const QString& AKey) { Guard([&] { Dropped(AClass, AKey); }); }))
        return true;
    return TCustomDocumentsController::eventFilter(AWatched, AEvent);
}
