#include "PartiesDatabase.h"

#include "MastersListQueries.h"
#include "ModelToolsSearchs.h"
#include "PartySearchTexts.h"

namespace {

const QStringList Tables{QStringLiteral("CONTROL"),
                         QStringLiteral("INTL_TABLES"),
                         QStringLiteral("INTL_FIELDS"),
                         QStringLiteral("REPORT_GROUPS"),
                         QStringLiteral("REPORTS"),
                         QStringLiteral("REPORTS_USERS"),
                         QStringLiteral("USERS"),
                         QStringLiteral("LAYOUTS"),
                         QStringLiteral("SEARCHS"),
                         QStringLiteral("TAXES"),
                         QStringLiteral("PAYMENT_FORMS"),
                         QStringLiteral("PRICE_SCHEMA"),
                         QStringLiteral("ACTIVITIES"),
                         QStringLiteral("ZONES"),
                         QStringLiteral("CUSTOMER_TYPES"),
                         QStringLiteral("SUPPLIER_TYPES"),
                         QStringLiteral("CATEGORIES"),
                         QStringLiteral("CONTRACT_TYPES"),
                         QStringLiteral("AGENTS"),
                         QStringLiteral("ROUTES"),
                         QStringLiteral("CURRENCIES"),
                         QStringLiteral("WAREHOUSES"),
                         QStringLiteral("TRANSPORTS"),
                         QStringLiteral("ADDRESS_TYPES"),
                         QStringLiteral("DISCOUNTS"),
                         QStringLiteral("CUSTOMERS"),
                         QStringLiteral("CUST_ADDRESSES"),
                         QStringLiteral("SUPPLIERS"),
                         QStringLiteral("DISC_DOC_CUSTOMER"),
                         QStringLiteral("DISC_DOC_SUPPLIER")};

// The documents that only refer to a party here.
const QStringList CustomerReferrers{QStringLiteral("BUDGETS_SLS"), QStringLiteral("ORDERS_SLS"),
                                    QStringLiteral("ORDERS_MNF"), QStringLiteral("DELIVERYN_SLS"),
                                    QStringLiteral("INVOICES_SLS")};
const QStringList SupplierReferrers{QStringLiteral("BUDGETS_PRS"), QStringLiteral("ORDERS_PRS"),
                                    QStringLiteral("DELIVERYN_PRS"), QStringLiteral("INVOICES_PRS")};

} // namespace

PartiesDatabase::PartiesDatabase() : EnterpriseTables(Tables) {
    DB().Disconnect();
    WriteAsynchronously(Path());
    DB().OpenConnection();
    Exec(QStringLiteral("ALTER TABLE CUSTOMERS ADD CONSTRAINT PK_CUSTOMERS PRIMARY KEY (CD_CUSTOMER)"));
    // The keys the list joins on, as the enterprise database has them.
    for (const auto& [table, key] : {std::pair{"PAYMENT_FORMS", "CD_PAYMENT_FORM"},
                                     {"PRICE_SCHEMA", "CD_SCHEMA"},
                                     {"ACTIVITIES", "CD_ACTIVITY"},
                                     {"ZONES", "CD_ZONE"},
                                     {"CUSTOMER_TYPES", "CD_CUSTOMER_TYPE"},
                                     {"SUPPLIER_TYPES", "CD_SUPPLIER_TYPE"},
                                     {"AGENTS", "CD_AGENT"},
                                     {"ROUTES", "CD_ROUTE"},
                                     {"CURRENCIES", "CD_CURRENCY"},
                                     {"TRANSPORTS", "CD_TRANSPORT"},
                                     {"DISCOUNTS", "CD_DISCOUNT"}})
        if (Count(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = :t "
                                 "AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                  {{QStringLiteral("t"), QLatin1String(table)}}) == 0)
            Exec(QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY (%2)")
                     .arg(QLatin1String(table), QLatin1String(key)));
    Exec(QStringLiteral("ALTER TABLE SUPPLIERS ADD CONSTRAINT PK_SUPPLIERS PRIMARY KEY (CD_SUPPLIER)"));
    for (const QString& table : CustomerReferrers)
        Exec(QStringLiteral("CREATE TABLE %1 (CD_CUSTOMER VARCHAR(15) REFERENCES CUSTOMERS (CD_CUSTOMER))")
                 .arg(table));
    for (const QString& table : SupplierReferrers)
        Exec(QStringLiteral("CREATE TABLE %1 (CD_SUPPLIER VARCHAR(15) REFERENCES SUPPLIERS (CD_SUPPLIER))")
                 .arg(table));
    struct TNumbered {
        const char* Table;
        const char* Column;
        const char* Owner;
        const char* OwnerTable;
    };
    for (const TNumbered& numbered :
         {TNumbered{"FILES_CUSTOMER", "ID_FILE_CUSTOMER", "CD_CUSTOMER", "CUSTOMERS"},
          TNumbered{"FILES_SUPPLIER", "ID_FILE_SUPPLIER", "CD_SUPPLIER", "SUPPLIERS"},
          TNumbered{"CUST_ADDRESSES", "ID_CUSTADDRESS", "CD_CUSTOMER", "CUSTOMERS"}}) {
        const QString table = QLatin1String(numbered.Table), column = QLatin1String(numbered.Column);
        Exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT FK_%1 FOREIGN KEY (%2) REFERENCES %3 (%2)")
                 .arg(table, QLatin1String(numbered.Owner), QLatin1String(numbered.OwnerTable)));
        Exec(QStringLiteral("CREATE GENERATOR SQ_%1").arg(table));
        DB().ExecuteDirect(
            QStringLiteral("CREATE TRIGGER TR_%1 FOR %1 ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
                           "IF (NEW.%2 IS NULL) THEN NEW.%2 = GEN_ID(SQ_%1, 1); END")
                .arg(table, column));
    }
    Exec(QStringLiteral("ALTER TABLE FILES_CUSTOMER ADD CONSTRAINT UK_FILES_CUSTOMER UNIQUE (CD_CUSTOMER, "
                        "DS_FILE_CUSTOMER)"));
    Exec(QStringLiteral("ALTER TABLE FILES_SUPPLIER ADD CONSTRAINT UK_FILES_SUPPLIER UNIQUE (CD_SUPPLIER, "
                        "DS_FILE_SUPPLIER)"));
    RegisterMastersListQueries();
    Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), TToolsSearchsModel::DefaultUser}});
    TToolsSearchsModel(DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
    SynchronizePartySearchTexts(DB());
}

void PartiesDatabase::AddCustomer(const QString& code, const QVariantMap& values) {
    QVariantMap row = values;
    row.insert(QStringLiteral("CD_CUSTOMER"), code);
    Insert(QStringLiteral("CUSTOMERS"), row);
}

void PartiesDatabase::AddSupplier(const QString& code, const QVariantMap& values) {
    QVariantMap row = values;
    row.insert(QStringLiteral("CD_SUPPLIER"), code);
    Insert(QStringLiteral("SUPPLIERS"), row);
}

void PartiesDatabase::AddCustomerFile(const QString& code, const QString& name) {
    Insert(QStringLiteral("FILES_CUSTOMER"), {{QStringLiteral("CD_CUSTOMER"), code},
                                              {QStringLiteral("ID_FILE_CUSTOMER"), QVariant()},
                                              {QStringLiteral("DS_FILE_CUSTOMER"), name},
                                              {QStringLiteral("BLOB_FILE"), name.toUtf8()}});
}

void PartiesDatabase::AddSupplierFile(const QString& code, const QString& name) {
    Insert(QStringLiteral("FILES_SUPPLIER"), {{QStringLiteral("CD_SUPPLIER"), code},
                                              {QStringLiteral("ID_FILE_SUPPLIER"), QVariant()},
                                              {QStringLiteral("DS_FILE_SUPPLIER"), name},
                                              {QStringLiteral("BLOB_FILE"), name.toUtf8()}});
}

void PartiesDatabase::AddCustAddress(const QString& code) {
    Insert(QStringLiteral("CUST_ADDRESSES"),
           {{QStringLiteral("CD_CUSTOMER"), code}, {QStringLiteral("ID_CUSTADDRESS"), QVariant()}});
}

void PartiesDatabase::AddSalesQuote(const QString& customer) {
    Exec(QStringLiteral("INSERT INTO BUDGETS_SLS (CD_CUSTOMER) VALUES (:c)"),
         {{QStringLiteral("c"), customer}});
}

void PartiesDatabase::AddPurchaseQuote(const QString& supplier) {
    Exec(QStringLiteral("INSERT INTO BUDGETS_PRS (CD_SUPPLIER) VALUES (:c)"),
         {{QStringLiteral("c"), supplier}});
}

void PartiesDatabase::AddAgent(const QString& code, bool isGroup) {
    Insert(QStringLiteral("AGENTS"),
           {{QStringLiteral("CD_AGENT"), code},
            {QStringLiteral("IS_GROUP"), isGroup ? QStringLiteral("Y") : QStringLiteral("N")}});
}

void PartiesDatabase::AddSchema(const QString& code, const QString& applyTo) {
    Insert(QStringLiteral("PRICE_SCHEMA"),
           {{QStringLiteral("CD_SCHEMA"), code}, {QStringLiteral("APPLY_TO"), applyTo}});
}

void PartiesDatabase::RefuseCustomerDeletes() {
    DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION EX_NO_DELETE 'Customers are kept'"));
    DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER TR_KEEP_CUSTOMERS FOR CUSTOMERS ACTIVE BEFORE DELETE "
                                      "POSITION 0 AS BEGIN EXCEPTION EX_NO_DELETE; END"));
}

QString PartiesDatabase::Stored(const QString& sql, const QVariantMap& params) {
    return Column(sql, params).value(0);
}
