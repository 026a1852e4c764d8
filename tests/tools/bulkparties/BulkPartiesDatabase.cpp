#include "BulkPartiesDatabase.h"

namespace {

QString Numbered(const char* APrefix, int ANumber) {
    return QStringLiteral("%1%2").arg(QLatin1String(APrefix)).arg(ANumber, 3, 10, QLatin1Char('0'));
}

QVariantMap Listed(const QString& ACode) {
    return {{QStringLiteral("ACTIVE"), QStringLiteral("Y")},
            {QStringLiteral("HIS_CODE"), QStringLiteral("H-") + ACode},
            {QStringLiteral("CD_ZONE"), QStringLiteral("Z1")},
            {QStringLiteral("CD_AGENT"), QStringLiteral("AG1")},
            {QStringLiteral("CD_ACTIVITY"), QStringLiteral("AC1")},
            {QStringLiteral("CD_ROUTE"), QStringLiteral("R1")},
            {QStringLiteral("ACCOUNTING"), QStringLiteral("430") + ACode},
            {QStringLiteral("IBAN"), QStringLiteral("ES00 ") + ACode},
            {QStringLiteral("THE_PASSWORD"), QStringLiteral("digest-") + ACode}};
}

} // namespace

BulkPartiesDatabase::BulkPartiesDatabase() {
    const auto customer = [this](const QString& code, const QString& name, const QString& fiscal,
                                 const QString& contact, const QString& active = QStringLiteral("Y")) {
        QVariantMap values = Listed(code);
        values.insert({{QStringLiteral("DS_CUSTOMER"), name},
                       {QStringLiteral("ID_FISCAL"), fiscal},
                       {QStringLiteral("DS_CONTACT"), contact},
                       {QStringLiteral("ACTIVE"), active},
                       {QStringLiteral("CD_CUSTOMER_TYPE"), QStringLiteral("T1")},
                       {QStringLiteral("CD_GROUP"), QStringLiteral("G1")},
                       {QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("PF1")},
                       {QStringLiteral("NCOPIES_INV_SLS"), 2}});
        AddCustomer(code, values);
    };
    for (int n = 1; n <= 30; ++n)
        customer(Numbered("A", n), QStringLiteral("Alpha %1").arg(n), Numbered(n <= 25 ? "F" : "H", n),
                 QStringLiteral("Ana"));
    for (int n = 1; n <= 20; ++n)
        customer(Numbered("B", n), QStringLiteral("Beta %1").arg(n), Numbered("X", n),
                 QStringLiteral("Nico"));
    for (int n = 1; n <= 8; ++n)
        customer(Numbered("C", n), QStringLiteral("Gamma %1").arg(n), Numbered("Y", n),
                 QStringLiteral("Luis"));
    customer(QStringLiteral("D001"), QStringLiteral("D'Arc Jeanne"), QStringLiteral("Z001"),
             QStringLiteral("Marta"));
    customer(QStringLiteral("X001"), QStringLiteral("D'Arc Old"), QStringLiteral("F999"),
             QStringLiteral("Abel"), QStringLiteral("N"));
    for (int n = 1; n <= 20; ++n) {
        const QString code = Numbered("S", n);
        QVariantMap values = Listed(code);
        values.insert({{QStringLiteral("DS_SUPPLIER"), QStringLiteral("Supplier %1").arg(n)},
                       {QStringLiteral("ID_FISCAL"), Numbered("P", n)},
                       {QStringLiteral("DS_CONTACT"), QStringLiteral("Eva")},
                       {QStringLiteral("CD_SUPPLIER_TYPE"), QStringLiteral("T1")}});
        AddSupplier(code, values);
    }
    AddAgent(QStringLiteral("AG1"), false);
    AddAgent(QStringLiteral("AG2"), false);
    for (const char* route : {"R1", "R2"})
        Insert(QStringLiteral("ROUTES"), {{QStringLiteral("CD_ROUTE"), QLatin1String(route)}});
    Insert(QStringLiteral("SUPPLIER_TYPES"), {{QStringLiteral("CD_SUPPLIER_TYPE"), QStringLiteral("T1")}});
    Insert(QStringLiteral("SUPPLIER_TYPES"), {{QStringLiteral("CD_SUPPLIER_TYPE"), QStringLiteral("T2")}});
    Insert(QStringLiteral("ACTIVITIES"), {{QStringLiteral("CD_ACTIVITY"), QStringLiteral("AC1")}});
}

QString BulkPartiesDatabase::Customer(const QString& ACode, const QString& AColumn) {
    return Stored(QStringLiteral("SELECT %1 FROM CUSTOMERS WHERE CD_CUSTOMER = :c").arg(AColumn),
                  {{QStringLiteral("c"), ACode}});
}

QString BulkPartiesDatabase::Supplier(const QString& ACode, const QString& AColumn) {
    return Stored(QStringLiteral("SELECT %1 FROM SUPPLIERS WHERE CD_SUPPLIER = :c").arg(AColumn),
                  {{QStringLiteral("c"), ACode}});
}

QVariantMap BulkPartiesDatabase::CustomerRow(const QString& ACode) {
    auto query = BoundQuery(DB(), QStringLiteral("SELECT * FROM CUSTOMERS WHERE CD_CUSTOMER = :c"),
                            {{QStringLiteral("c"), ACode}});
    QVariantMap row;
    query->Open();
    if (query->Eof()) return row;
    for (int i = 0; i < query->FieldCount(); ++i)
        row.insert(query->FieldName(i), query->Value(i).toString().trimmed());
    return row;
}

QStringList BulkPartiesDatabase::CustomerCodes() {
    return Column(QStringLiteral("SELECT CD_CUSTOMER FROM CUSTOMERS ORDER BY CD_CUSTOMER"));
}

void BulkPartiesDatabase::RefuseSupplierUpdates(const QString& ACode) {
    DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION EX_KEEP_SUPPLIER 'Supplier kept'"));
    DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER TR_KEEP_SUPPLIER FOR SUPPLIERS ACTIVE BEFORE UPDATE "
                                      "POSITION 0 AS BEGIN IF (OLD.CD_SUPPLIER = '%1') THEN EXCEPTION "
                                      "EX_KEEP_SUPPLIER; END")
                           .arg(ACode));
}
