#include "DB_Invoicing_DataOnTables.h"

#include "Corvelan.Exceptions.h"
#include "ModelCustomers.h"
#include "ModelSuppliers.h"
#include "SampleDataGenerator.h"
#include "SampleRandom.h"

#include <functional>

namespace {

const TDisplayFormats& DefaultFormats() {
    static const TDisplayFormats formats(QStringLiteral("default"));
    return formats;
}

QStringList CountByCode(const QString& table, const QString& column) {
    return {QStringLiteral("SELECT COUNT(*) HOW_MANY FROM %1 WHERE %2 = :%3")
                .arg(table, column, ParamName(column))};
}

// A random entry of a list the kind cannot do without.
QString RandomEntry(const QStringList& list, const char* catalogue, const char* table) {
    if (list.isEmpty())
        throw Exception(QStringLiteral("Must exists at least one row in %1 to insert %2 sample data")
                            .arg(QLatin1String(catalogue), QLatin1String(table)));
    return list.at(SampleRandom::DrawBelow(int(list.size())));
}

// The label of a kind in Execute: the table name filled to 13 characters.
QString KindText(const QString& table) {
    return QStringLiteral("Inserting Data Sample into ") + table.leftJustified(13, QLatin1Char(' '));
}

} // namespace

// What customers and suppliers differ in.
struct TDB_Invoicing_DataOnTables::TPartyKind {
    QString Table;
    QString KeyColumn;
    QString NameColumn;
    QString TypeColumn;
    const QStringList* Types;
    QString Schema; // the price schema of the language
    bool Customer;  // ACCOUNT_BLOCKED, and no bank name
    std::function<std::unique_ptr<TCustomOrm>()> NewRecord;
    std::function<void(TCustomOrm&)> Insert;
};

// One of the tables written by a prepared INSERT.
struct TDB_Invoicing_DataOnTables::TPlainKind {
    QString Table;
    QString KeyColumn;
    QString NameColumn;
    int CodeLength;
    // The bound columns of the statement, in its order, and the constants after them.
    QStringList Columns;
    QList<QPair<QString, QString>> Constants;
    // The values set before the person is drawn, and those drawn after it.
    QVariantMap Fixed;
    std::function<void(QVariantMap&)> Draws;
};

void TDB_Invoicing_DataOnTables::SetChoices(const std::array<bool, 6>& Switches,
                                            const std::array<int, 6>& Counts) {
    FGenerateCustomers = Switches[0];
    FGenerateSuppliers = Switches[1];
    FGenerateAgents = Switches[2];
    FGenerateWorkers = Switches[3];
    FGenerateTransports = Switches[4];
    FGenerateWarehouses = Switches[5];
    FNumberOfCustomers = Counts[0];
    FNumberOfSuppliers = Counts[1];
    FNumberOfAgents = Counts[2];
    FNumberOfWorkers = Counts[3];
    FNumberOfTransports = Counts[4];
    FNumberOfWarehouses = Counts[5];
}

void TDB_Invoicing_DataOnTables::Execute() {
    CreateLists();
    try {
        SetMax(ProgressMax);
        const QList<std::pair<bool, std::function<void()>>> kinds{
            {FGenerateCustomers, [this] { InsertData_CUSTOMERS(FNumberOfCustomers); }},
            {FGenerateSuppliers, [this] { InsertData_SUPPLIERS(FNumberOfSuppliers); }},
            {FGenerateAgents, [this] { InsertData_AGENTS(FNumberOfAgents); }},
            {FGenerateWorkers, [this] { InsertData_WORKERS(FNumberOfWorkers); }},
            {FGenerateTransports, [this] { InsertData_TRANSPORTS(FNumberOfTransports); }},
            {FGenerateWarehouses, [this] {
                 InsertData_WAREHOUSES(FNumberOfWarehouses);
                 InsertData_WH_LOCATIONS();
             }}};
        const QStringList tables{"CUSTOMERS", "SUPPLIERS", "AGENTS", "WORKERS", "TRANSPORTS", "WAREHOUSES"};
        for (int i = 0; i < kinds.size(); ++i) {
            if (!kinds[i].first) continue;
            StepUp(KindText(tables[i]));
            kinds[i].second();
        }
    } catch (...) {
        DestroyLists();
        throw;
    }
    DestroyLists();
}

void TDB_Invoicing_DataOnTables::CreateLists() {
    const QList<std::pair<QStringList*, const char*>> lists{
        {&ListPriceSchema, "SELECT CD_SCHEMA FROM PRICE_SCHEMA"},
        {&ListPaymentForms, "SELECT CD_PAYMENT_FORM FROM PAYMENT_FORMS"},
        {&ListTaxes, "SELECT CD_TAX FROM TAXES"},
        {&ListActivities, "SELECT CD_ACTIVITY FROM ACTIVITIES"},
        {&ListZones, "SELECT CD_ZONE FROM ZONES"},
        {&ListCustomerTypes, "SELECT CD_CUSTOMER_TYPE FROM CUSTOMER_TYPES"},
        {&ListSupplierTypes, "SELECT CD_SUPPLIER_TYPE FROM SUPPLIER_TYPES"},
        {&ListAgents, "SELECT CD_AGENT FROM AGENTS"},
        {&ListRoutes, "SELECT CD_ROUTE FROM ROUTES"},
        {&ListCurrencies, "SELECT CD_CURRENCY FROM CURRENCIES"},
        {&ListTransports, "SELECT CD_TRANSPORT FROM TRANSPORTS"},
        {&ListCategories, "SELECT CD_CATEGORY FROM CATEGORIES"},
        {&ListContractTypes, "SELECT CD_CONTRACT_TYPE FROM CONTRACT_TYPES"},
    };
    for (const auto& [list, sql] : lists) {
        list->clear();
        const std::unique_ptr<TQuery> query = DB().GetQuery({QLatin1String(sql)});
        query->Open();
        for (; !query->Eof(); query->Next())
            *list << query->Value(0).toString();
        query->Close();
    }
}

void TDB_Invoicing_DataOnTables::DestroyLists() {
    for (QStringList* list : {&ListPriceSchema, &ListPaymentForms, &ListTaxes, &ListActivities, &ListZones,
                              &ListCustomerTypes, &ListSupplierTypes, &ListAgents, &ListRoutes,
                              &ListCurrencies, &ListTransports, &ListCategories, &ListContractTypes})
        list->clear();
}

void TDB_Invoicing_DataOnTables::MaybePick(TCustomOrm& Record, const QString& Column, const QStringList& List,
                                           int Threshold) const {
    if (List.isEmpty()) return;
    if (SampleRandom::DrawBelow(101) <= Threshold) return;
    Record.Field(Column).SetAsString(List.at(SampleRandom::DrawBelow(int(List.size()))));
}

void TDB_Invoicing_DataOnTables::FillParty(TCustomOrm& Record, const TPartyKind& Kind,
                                           const TPersonRow& Person, TDataGenerator& Generator) {
    const auto set = [&Record](const char* column, const TOrmField& value) {
        Record.Field(QLatin1String(column)).Assign(value);
    };
    const auto setText = [&Record](const char* column, const QString& value) {
        Record.Field(QLatin1String(column)).SetAsString(value);
    };
    setText("CD_TAX", ListTaxes.first());
    Record.Field(Kind.NameColumn).Assign(*Person.FDS_PERSON);
    set("DS_CONTACT", *Person.FDS_BUSINESS);
    set("ID_FISCAL", *Person.FID_FISCAL);
    Record.Field(Kind.KeyColumn).Assign(*Person.FCD_PERSON);
    set("ADDR_LINE_1", *Person.FADDRESS_1);
    set("ADDR_LINE_2", *Person.FADDRESS_2);
    set("CITY", *Person.FCITY);
    set("PROVINCE", *Person.FPROVINCE);
    set("COUNTRY", *Person.FCOUNTRY);
    set("POSTAL_CODE", *Person.FPOSTAL_CODE);
    set("PHONE_1", *Person.FPHONE_1);
    set("PHONE_2", *Person.FPHONE_2);
    set("EMAIL", *Person.FEMAIL);
    if (Kind.Customer) setText("ACCOUNT_BLOCKED", QStringLiteral("N"));
    setText("VAT_REGIME", QStringLiteral("N"));
    if (SampleRandom::DrawBelow(101) > 20) {
        const std::unique_ptr<TBankRow> bank = Generator.GetABank();
        if (!Kind.Customer) set("DS_BANK", *bank->FDS_BANK);
        set("SWIFT", *bank->FSWIFT);
        set("IBAN", *bank->FIBAN);
    }
    // Only a schema that exists: a run in the other language finds none of this code.
    if (ListPriceSchema.contains(Kind.Schema)) setText("CD_SCHEMA", Kind.Schema);
    MaybePick(Record, QStringLiteral("CD_PAYMENT_FORM"), ListPaymentForms, 50);
    MaybePick(Record, QStringLiteral("CD_ACTIVITY"), ListActivities, 50);
    MaybePick(Record, QStringLiteral("CD_ZONE"), ListZones, 50);
    MaybePick(Record, Kind.TypeColumn, *Kind.Types, 20);
    MaybePick(Record, QStringLiteral("CD_AGENT"), ListAgents, 80);
    MaybePick(Record, QStringLiteral("CD_ROUTE"), ListRoutes, 50);
    MaybePick(Record, QStringLiteral("CD_CURRENCY"), ListCurrencies, 90);
    MaybePick(Record, QStringLiteral("CD_TRANSPORT"), ListTransports, 80);
}

void TDB_Invoicing_DataOnTables::InsertParties(const TPartyKind& Kind, qint32 Count) {
    TDataGenerator generator;
    generator.SetLanguage(Language());
    const QStringList count = CountByCode(Kind.Table, Kind.KeyColumn);
    SetMax(Count);
    InCommittedTransaction(Controller(), [&] {
        for (qint64 i = 0; i <= qint64(Count); ++i) {
            const std::unique_ptr<TCustomOrm> record = Kind.NewRecord();
            {
                const std::unique_ptr<TPersonRow> person = generator.GetAPerson();
                FillParty(*record, Kind, *person, generator);
            }
            const QString code = record->Field(Kind.KeyColumn).AsString();
            if (ExistsRow(count, {{ParamName(Kind.KeyColumn), code}}))
                SkipRow();
            else if (!UnlessRefused([&] { Kind.Insert(*record); }))
                continue;
            StepUp(QStringLiteral("%1 : %2 %3 => %4")
                       .arg(Kind.Table)
                       .arg(i)
                       .arg(code, record->Field(Kind.NameColumn).AsString()));
        }
    });
    SkippedLine(Kind.Table);
}

void TDB_Invoicing_DataOnTables::InsertData_CUSTOMERS(qint32 prmCount) {
    if (ListTaxes.isEmpty())
        throw Exception(QStringLiteral("Must exists at least one VAT type to insert Customers sample data"));
    if (ListPaymentForms.isEmpty())
        throw Exception(
            QStringLiteral("Must exists at least one Payment Term type to insert Customers sample data"));
    TCustomersModel model(Controller(), DefaultFormats(), Language(), false);
    model.DoInitialize();
    const TPartyKind kind{
        QStringLiteral("CUSTOMERS"),
        QStringLiteral("CD_CUSTOMER"),
        QStringLiteral("DS_CUSTOMER"),
        QStringLiteral("CD_CUSTOMER_TYPE"),
        &ListCustomerTypes,
        IsSpanish() ? QStringLiteral("Venta") : QStringLiteral("Sale"),
        true,
        [&model] {
            auto record = std::make_unique<TCustomerOrm>(DefaultFormats());
            record->Edit();
            model.SetDefaultValues(*record);
            return std::unique_ptr<TCustomOrm>(std::move(record));
        },
        [&model](TCustomOrm& record) { model.Insert(record); },
    };
    InsertParties(kind, prmCount);
}

void TDB_Invoicing_DataOnTables::InsertData_SUPPLIERS(qint32 prmCount) {
    if (ListTaxes.isEmpty())
        throw Exception(QStringLiteral("Must exists at least one VAT type to insert Suppliers sample data"));
    if (ListPaymentForms.isEmpty())
        throw Exception(
            QStringLiteral("Must exists at least one Payment Term type to insert Suppliers sample data"));
    TSuppliersModel model(Controller(), DefaultFormats(), false);
    model.DoInitialize();
    const TPartyKind kind{
        QStringLiteral("SUPPLIERS"),
        QStringLiteral("CD_SUPPLIER"),
        QStringLiteral("DS_SUPPLIER"),
        QStringLiteral("CD_SUPPLIER_TYPE"),
        &ListSupplierTypes,
        IsSpanish() ? QStringLiteral("Compra") : QStringLiteral("Purchase"),
        false,
        [&model] {
            auto record = std::make_unique<TSupplierOrm>(DefaultFormats());
            record->Edit();
            model.SetDefaultValues(*record);
            return std::unique_ptr<TCustomOrm>(std::move(record));
        },
        [&model](TCustomOrm& record) { model.Insert(record); },
    };
    InsertParties(kind, prmCount);
}

namespace {

// The person's columns every prepared INSERT writes.
const QStringList PersonColumns{"ID_FISCAL", "ADDR_LINE_1", "ADDR_LINE_2", "CITY",
                                "PROVINCE",  "POSTAL_CODE", "PHONE_1",     "PHONE_2"};

void SetPersonValues(QVariantMap& values, const TPersonRow& person) {
    const QList<std::pair<const char*, const TOrmField*>> columns{{"ID_FISCAL", person.FID_FISCAL},
                                                                  {"ADDR_LINE_1", person.FADDRESS_1},
                                                                  {"ADDR_LINE_2", person.FADDRESS_2},
                                                                  {"CITY", person.FCITY},
                                                                  {"PROVINCE", person.FPROVINCE},
                                                                  {"POSTAL_CODE", person.FPOSTAL_CODE},
                                                                  {"PHONE_1", person.FPHONE_1},
                                                                  {"PHONE_2", person.FPHONE_2},
                                                                  {"EMAIL", person.FEMAIL}};
    for (const auto& [column, field] : columns)
        values.insert(ParamName(QLatin1String(column)), field->SQLValue());
}

// 0.00 to 9.99 in steps of 0.01.
double DrawnPrice() {
    return SampleRandom::DrawBelow(1000) / 100.0;
}

} // namespace

void TDB_Invoicing_DataOnTables::InsertPlainRows(const TPlainKind& Kind, qint32 Count) {
    QStringList columns = Kind.Columns;
    QStringList terms;
    for (const QString& column : Kind.Columns)
        terms << QLatin1Char(':') + ParamName(column);
    for (const auto& [column, constant] : Kind.Constants) {
        columns << column;
        terms << constant;
    }
    const std::unique_ptr<TQuery> insert = DB().GetQuery(
        {QStringLiteral("INSERT INTO %1 (%2)").arg(Kind.Table, columns.join(QStringLiteral(", "))),
         QStringLiteral("VALUES (%1)").arg(terms.join(QStringLiteral(", ")))});
    TDataGenerator generator;
    generator.SetLanguage(Language());
    const QStringList count = CountByCode(Kind.Table, Kind.KeyColumn);
    SetMax(Count);
    InCommittedTransaction(DB(), [&] {
        for (qint64 i = 0; i <= qint64(Count); ++i) {
            QVariantMap values = Kind.Fixed;
            QString code;
            QString name;
            {
                const std::unique_ptr<TPersonRow> person = generator.GetAPerson();
                code = person->FCD_PERSON->AsString().left(Kind.CodeLength);
                name = person->FDS_PERSON->AsString();
                values.insert(ParamName(Kind.KeyColumn), code);
                values.insert(ParamName(Kind.NameColumn), name);
                SetPersonValues(values, *person);
            }
            if (Kind.Draws) Kind.Draws(values);
            if (ExistsRow(count, {{ParamName(Kind.KeyColumn), code}})) {
                SkipRow();
            } else {
                const bool written = UnlessRefused([&] {
                    insert->ClearParams();
                    for (const QString& column : Kind.Columns)
                        insert->SetParam(ParamName(column), values.value(ParamName(column)));
                    insert->ExecSQL();
                });
                if (!written) continue;
            }
            StepUp(Kind.Table + QStringLiteral(" : ") + code + QStringLiteral(" => ") + name);
        }
    });
    SkippedLine(Kind.Table);
}

void TDB_Invoicing_DataOnTables::DrawStaffValues(QVariantMap& Values, const char* Kind) const {
    Values.insert(ParamName(QStringLiteral("CD_CATEGORY")), RandomEntry(ListCategories, "CATEGORIES", Kind));
    Values.insert(ParamName(QStringLiteral("CD_CONTRACT_TYPE")),
                  RandomEntry(ListContractTypes, "CONTRACT_TYPES", Kind));
}

void TDB_Invoicing_DataOnTables::InsertData_AGENTS(qint32 prmCount) {
    const TPlainKind kind{
        QStringLiteral("AGENTS"),
        QStringLiteral("CD_AGENT"),
        QStringLiteral("DS_AGENT"),
        9,
        QStringList{"CD_AGENT", "DS_AGENT"} + PersonColumns +
            QStringList{"EMAIL", "CD_CATEGORY", "ACTIVE", "IS_GROUP", "CD_CONTRACT_TYPE"},
        {{QStringLiteral("NCOPIES_STT_COMMISSION"), QStringLiteral("1")},
         {QStringLiteral("REPORT_BY_STT_COMMISSION"), QStringLiteral("'P'")}},
        {{ParamName(QStringLiteral("ACTIVE")), QStringLiteral("Y")},
         {ParamName(QStringLiteral("IS_GROUP")), QStringLiteral("N")}},
        [this](QVariantMap& values) { DrawStaffValues(values, "Agents"); },
    };
    InsertPlainRows(kind, prmCount);
}

void TDB_Invoicing_DataOnTables::InsertData_WORKERS(qint32 prmCount) {
    const TPlainKind kind{
        QStringLiteral("WORKERS"),
        QStringLiteral("CD_WORKER"),
        QStringLiteral("DS_WORKER"),
        9,
        QStringList{"CD_WORKER", "DS_WORKER"} + PersonColumns +
            QStringList{"WHATSAPP", "EMAIL", "CD_CATEGORY", "ACTIVE", "CD_CONTRACT_TYPE"},
        {},
        {{ParamName(QStringLiteral("ACTIVE")), QStringLiteral("Y")},
         {ParamName(QStringLiteral("WHATSAPP")), QStringLiteral("N")}},
        [this](QVariantMap& values) { DrawStaffValues(values, "Workers"); },
    };
    InsertPlainRows(kind, prmCount);
}

void TDB_Invoicing_DataOnTables::InsertData_TRANSPORTS(qint32 prmCount) {
    const TPlainKind kind{
        QStringLiteral("TRANSPORTS"),
        QStringLiteral("CD_TRANSPORT"),
        QStringLiteral("DS_TRANSPORT"),
        9,
        QStringList{"CD_TRANSPORT", "DS_TRANSPORT"} + PersonColumns +
            QStringList{"WHATSAPP", "EMAIL", "PRI_KILO", "PRI_VOLUME", "ASSESSMENT", "CD_CURRENCY"},
        {},
        {{ParamName(QStringLiteral("WHATSAPP")), QStringLiteral("N")}},
        [this](QVariantMap& values) {
            values.insert(ParamName(QStringLiteral("PRI_KILO")), DrawnPrice());
            values.insert(ParamName(QStringLiteral("PRI_VOLUME")), DrawnPrice());
            values.insert(ParamName(QStringLiteral("ASSESSMENT")), DrawnPrice());
            values.insert(ParamName(QStringLiteral("CD_CURRENCY")),
                          RandomEntry(ListCurrencies, "CURRENCIES", "Transports"));
        },
    };
    InsertPlainRows(kind, prmCount);
}

void TDB_Invoicing_DataOnTables::InsertData_WAREHOUSES(qint32 prmCount) {
    const TPlainKind kind{
        QStringLiteral("WAREHOUSES"),
        QStringLiteral("CD_WAREHOUSE"),
        QStringLiteral("DS_WAREHOUSE"),
        5,
        QStringList{"CD_WAREHOUSE", "DS_WAREHOUSE"} + PersonColumns +
            QStringList{"EMAIL", "TAX_ZONE", "ACTIVE"},
        {},
        {{ParamName(QStringLiteral("TAX_ZONE")), QStringLiteral("Comunitario")},
         {ParamName(QStringLiteral("ACTIVE")), QStringLiteral("Y")}},
        {},
    };
    InsertPlainRows(kind, prmCount);
}

const QStringList& TDB_Invoicing_DataOnTables::ElementsWH_LOCATIONS_1() {
    static const QStringList codes = [] {
        QStringList list;
        for (char letter = 'A'; letter <= 'I'; ++letter)
            for (int row = 1; row <= 7; ++row)
                for (int level = 1; level <= 4; ++level)
                    list << QStringLiteral("A.%1.%2.%3").arg(QLatin1Char(letter)).arg(row).arg(level);
        return list;
    }();
    return codes;
}

const QStringList& TDB_Invoicing_DataOnTables::ElementsWH_LOCATIONS_2() {
    static const QStringList codes = [] {
        QStringList list;
        for (char letter = 'A'; letter <= 'K'; ++letter)
            for (int row = 1; row <= 18; ++row)
                for (int level = 1; level <= 4; ++level)
                    list << QStringLiteral("%1.%2.%3")
                                .arg(QLatin1Char(letter))
                                .arg(row, 2, 10, QLatin1Char('0'))
                                .arg(level);
        return list;
    }();
    return codes;
}

void TDB_Invoicing_DataOnTables::InsertLocations(int Set, const QString& Warehouse,
                                                 const QStringList& Locations) {
    const QStringList count{"SELECT COUNT(*) HOW_MANY FROM WH_LOCATIONS",
                            "WHERE CD_WAREHOUSE = :prmCD_WAREHOUSE AND CD_LOCATION = :prmCD_LOCATION"};
    const QStringList insert{"INSERT INTO WH_LOCATIONS (CD_WAREHOUSE, CD_LOCATION)",
                             "VALUES (:prmCD_WAREHOUSE, :prmCD_LOCATION)"};
    SetMax(int(Locations.size()));
    InCommittedTransaction(DB(), [&] {
        for (int i = 1; i <= Locations.size(); ++i) {
            const QString& location = Locations[i - 1];
            const QVariantMap values{{QStringLiteral("prmCD_WAREHOUSE"), Warehouse},
                                     {QStringLiteral("prmCD_LOCATION"), location}};
            if (ExistsRow(count, values)) continue;
            InsertRow(i, QStringLiteral("WH LOCATIONS"), insert, values);
            StepUp(QStringLiteral("LOCATIONS %1 : %2 => %3").arg(Set).arg(Warehouse, location));
        }
    });
}

void TDB_Invoicing_DataOnTables::InsertData_WH_LOCATIONS() {
    QStringList ListWarehouses;
    {
        const std::unique_ptr<TQuery> query =
            DB().GetQuery({QStringLiteral("SELECT CD_WAREHOUSE FROM WAREHOUSES")});
        query->Open();
        for (; !query->Eof(); query->Next())
            ListWarehouses << query->Value(0).toString();
    }
    const QString Warehouse_1 = RandomEntry(ListWarehouses, "WAREHOUSES", "Locations");
    InsertLocations(1, Warehouse_1, ElementsWH_LOCATIONS_1());
    // The second set needs another warehouse.
    if (ListWarehouses.size() < 2) {
        StepUp(QStringLiteral("LOCATIONS 2 : only one warehouse, skipped"));
        return;
    }
    QString Warehouse_2;
    do
        Warehouse_2 = ListWarehouses.at(SampleRandom::DrawBelow(int(ListWarehouses.size())));
    while (Warehouse_2 == Warehouse_1);
    InsertLocations(2, Warehouse_2, ElementsWH_LOCATIONS_2());
}
