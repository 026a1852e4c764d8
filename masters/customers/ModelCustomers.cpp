#include "ModelCustomers.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "DMCustomers.h"

#include <QHash>
#include <QUuid>

namespace {

const TPartyDefinition& RequireLanguage(TLanguageLocation ALanguage) {
    if (ALanguage == TLanguageLocation::n___n)
        throw Exception(QStringLiteral("CustomersModel needs a Language to run correctly"));
    return DMCustomers::Definition();
}

struct TChoiceText {
    const char* Code;
    const char* English;
    const char* Spanish;
};

constexpr TChoiceText BillingPeriodTexts[] = {{"F", "Free", "Libre"},
                                              {"W", "Weekly", "Semanal"},
                                              {"B", "Biweekly", "Quincenal"},
                                              {"M", "Monthly", "Mensual"}};

constexpr TChoiceText GroupingRuleTexts[] = {
    {"F", "Free", "Libre"},
    {"W", "Waybill", "Agrupa Albaranes"},
    {"O", "Group Delivery Notes by Order", "Agrupa Albaranes por Pedido"},
    {"B", "Group Delivery Notes by Budget", "Agrupa Albaranes por Presupuesto"},
    {"D", "Groyp by His Document in Order", "Agrupa Por Su Docum de Pedido"},
    {"E", "Group by His Document in Budget", "Agrupa por Su Docum de Presupuesto"}};

template <std::size_t N>
QList<TPartyChoice> Choices(const TChoiceText (&ATexts)[N], TLanguageLocation ALanguage) {
    const bool spanish = IsSpanishLanguage(ALanguage);
    QList<TPartyChoice> choices;
    for (const TChoiceText& text : ATexts)
        choices << TPartyChoice{QLatin1String(text.Code),
                                QString::fromUtf8(spanish ? text.Spanish : text.English)};
    return choices;
}

// One letter for output to the printer.
const QString PrinterChannel = QStringLiteral("P");
const char* const DocumentKinds[] = {"BDG_SLS", "ORD_SLS", "ORD_MNF", "DLN_SLS", "INV_SLS", "REC_SLS"};

} // namespace

TCustomersModel::TCustomersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 TLanguageLocation ALanguage, bool AInitialize)
    : TPartyModel(ADBController, ADisplayFormats, RequireLanguage(ALanguage)),
      FAddresses(ADBController.GetQuery(DMCustomers::QCustAddresses())) {
    Language = ALanguage;
    if (AInitialize) DoInitialize();
}

TCustomersModel::~TCustomersModel() = default;

void TCustomersModel::DoInitialize() {
    RequireLanguage(Language);
    TPartyModel::DoInitialize();
    FBillingPeriods = Choices(BillingPeriodTexts, Language);
    FGroupingRules = Choices(GroupingRuleTexts, Language);
}

std::unique_ptr<TCustomOrm> TCustomersModel::NewRecord() const {
    return std::make_unique<TCustomerOrm>(DisplayFormats());
}

std::unique_ptr<TCustomOrm> TCustomersModel::NewFileRecord() const {
    return std::make_unique<TFileCustomerOrm>(DisplayFormats());
}

TQuery* TCustomersModel::AssignDataSets(const QString& ABindSourceName) {
    static const QHash<QString, TPartyLookup> lookups{
        {QStringLiteral("BSPaymentForms"), TPartyLookup::PaymentForms},
        {QStringLiteral("BSRoutes"), TPartyLookup::Routes},
        {QStringLiteral("BSCurrencies"), TPartyLookup::Currencies},
        {QStringLiteral("BSTransports"), TPartyLookup::Transports},
        {QStringLiteral("BSTaxes"), TPartyLookup::Taxes},
        {QStringLiteral("BSDiscountsPP"), TPartyLookup::DiscountsPP},
        {QStringLiteral("BSDiscountsFix"), TPartyLookup::DiscountsFix},
        {QStringLiteral("BSPriceSchemas"), TPartyLookup::PriceSchemas},
        {QStringLiteral("BSAddressTypes"), TPartyLookup::AddressTypes},
        {QStringLiteral("BSZones"), TPartyLookup::Zones},
        {QStringLiteral("BSCustomerTypes"), TPartyLookup::PartyTypes},
        {QStringLiteral("BSAgents"), TPartyLookup::Agents},
        {QStringLiteral("BSGroups"), TPartyLookup::Groups},
        {QStringLiteral("BSActivities"), TPartyLookup::Activities}};
    if (ABindSourceName == u"BSCustomers") return &List();
    if (ABindSourceName == u"BSCustAddress") return FAddresses.get();
    const auto found = lookups.constFind(ABindSourceName);
    return found == lookups.cend() ? nullptr : &Lookup(*found);
}

void TCustomersModel::InitializeDetailReports() {
    if (!FAddresses->Active()) RefreshCustAddresses(QString());
    ConfigureReporting(QStringLiteral("CUST_ADDRESS"), *FAddresses);
}

std::unique_ptr<TCustomerOrm> TCustomersModel::LoadCustomer(const QString& ACode) {
    auto customer = LoadByCode(ACode);
    if (!customer) throw Exception(QStringLiteral("Customer not found: %1").arg(ACode));
    return RecordAs<TCustomerOrm>(std::move(customer));
}

void TCustomersModel::SetDefaultValues(TCustomerOrm& ACustomer) const {
    const auto set = [&](const QString& name, const QString& value) {
        ACustomer.Field(name).SetAsString(value);
    };
    const QString yes = QStringLiteral("Y"), no = QStringLiteral("N");
    set(QStringLiteral("ACTIVE"), yes);
    set(QStringLiteral("ACCOUNT_BLOCKED"), no);
    set(QStringLiteral("VERIFIED_DATA"), no);
    set(QStringLiteral("APPLY_SURCHARGE"), no);
    set(QStringLiteral("BILLING_PERIOD"), QStringLiteral("F"));
    set(QStringLiteral("GROUPING_RULE"), QStringLiteral("F"));
    set(QStringLiteral("BILL_TO_HEADER"), no);
    set(QStringLiteral("FREIGHT_TYPE"), QStringLiteral("D"));
    set(QStringLiteral("NEWS_LETTERS"), yes);
    set(QStringLiteral("OUR_ADVERTISING"), yes);
    set(QStringLiteral("OFFERS"), yes);
    set(QStringLiteral("COMMUNICATE_BY"), QStringLiteral("E"));
    set(QStringLiteral("APPLY_RETENTION"), no);
    set(QStringLiteral("RETENTION_TYPE"), QStringLiteral("BI"));
    for (const char* kind : DocumentKinds)
        ACustomer.Field(QStringLiteral("NCOPIES_") + QLatin1String(kind)).SetAsInteger(1);
    for (const char* kind : DocumentKinds)
        set(QStringLiteral("REPORT_BY_") + QLatin1String(kind), PrinterChannel);
    set(QStringLiteral("SHOW_REMARK"), no);
    set(QStringLiteral("SHOW_DS_TECHNICAL"), no);
    set(QStringLiteral("SHOW_DS_EXPLAINED"), no);
    set(QStringLiteral("PWD_VERIFIED"), no);
}

QString TCustomersModel::GetUID_CD_CUSTOMER() const {
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT 1 FROM CUSTOMERS WHERE UPPER(CD_CUSTOMER) = :prmCD_CUSTOMER")});
    for (;;) {
        const QString code =
            QUuid::createUuid().toString(QUuid::WithoutBraces).trimmed().toUpper().mid(1, 15);
        query->Close();
        query->SetParam(QStringLiteral("prmCD_CUSTOMER"), code);
        query->Open();
        if (query->Eof()) return code;
    }
}

bool TCustomersModel::EmailExists(const QString& AEmail) const {
    auto query =
        DBController().GetQuery({QStringLiteral("SELECT 1 FROM CUSTOMERS WHERE UPPER(EMAIL) = :prmEMAIL")});
    query->SetParam(QStringLiteral("prmEMAIL"), AEmail.toUpper());
    query->Open();
    return !query->Eof();
}

void TCustomersModel::RefreshCustAddresses(const QString& ACode) {
    FAddresses->Close();
    FAddresses->SetParam(QStringLiteral("prmCD_CUSTOMER"), ACode);
    FAddresses->Open();
    FAddressRow = 0;
}

std::unique_ptr<TCustAddressOrm> TCustomersModel::GetCurrentCustAddress() const {
    auto address = std::make_unique<TCustAddressOrm>(DisplayFormats());
    if (FAddresses->Active() && !FAddresses->Eof()) CopyRow(*FAddresses, *address);
    return address;
}

void TCustomersModel::SetDefaultValuesCustAddress(TCustAddressOrm& AAddress, const QString& ACode) const {
    AAddress.FCD_CUSTOMER->SetAsString(ACode);
    AAddress.FBY_DEFAULT->SetAsString(QStringLiteral("N"));
}

bool TCustomersModel::AddressExists(const TCustAddressOrm& AAddress) const {
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT 1 FROM CUST_ADDRESSES"),
         QStringLiteral("WHERE CD_CUSTOMER = :prmCD_CUSTOMER AND ID_CUSTADDRESS = :prmID_CUSTADDRESS")});
    BindRecord(*query, AAddress);
    query->Open();
    return !query->Eof();
}

void TCustomersModel::InsertCustAddress(TCustAddressOrm& AAddress) {
    WriteAddress<EcvModelInsertImpossible>(DMCustomers::InsertCustAddress(), AAddress,
                                           QStringLiteral("Insert impossible!"));
}

void TCustomersModel::UpdateCustAddress(TCustAddressOrm& AAddress) {
    // Only over the address as it was read: the table has no primary key of its own.
    try {
        UpdateRecord(DMCustomers::UpdateCustAddress(), AAddress, {}, {},
                     {QStringLiteral("CD_CUSTOMER"), QStringLiteral("ID_CUSTADDRESS")});
    } catch (const EcvModelException&) {
        throw;
    } catch (const EDatabaseError& e) {
        throw EcvModelUpdateImpossible(QStringLiteral("Update Impossible!"), e.Message());
    }
}

void TCustomersModel::DeleteCustAddress(TCustAddressOrm& AAddress) {
    if (!AddressExists(AAddress)) throw EcvModelRecordNotFound();
    WriteAddress<EcvModelDeleteImpossible>(DMCustomers::DeleteCustAddress(), AAddress,
                                           QStringLiteral("Delete Impossible!"));
}

template <class EFailure>
void TCustomersModel::WriteAddress(const QStringList& ASQL, const TCustAddressOrm& AAddress,
                                   const QString& AFailure) const {
    try {
        auto query = DBController().GetQuery(ASQL);
        BindRecord(*query, AAddress);
        query->ExecSQL();
    } catch (const Exception& e) {
        throw EFailure(AFailure, e.Message());
    }
}

void RegisterCustomersListQuery() {
    RegisterListQuery({QStringLiteral("CUSTOMERS"),
                       {},
                       DMCustomers::QCustomers(),
                       ListQueryFieldsOf(TCustomerOrm(TDisplayFormats()))});
}
