#include "CataloguesDatabase.h"

namespace {

QStringList CatalogueTables() {
    QStringList tables{QStringLiteral("CONTROL"),     QStringLiteral("INTL_TABLES"),
                       QStringLiteral("INTL_FIELDS"), QStringLiteral("REPORT_GROUPS"),
                       QStringLiteral("REPORTS"),     QStringLiteral("REPORTS_USERS"),
                       QStringLiteral("USERS"),       QStringLiteral("LAYOUTS")};
    for (const TCatalogueMember& member : CatalogueMembers()) {
        tables << member.Table;
        for (const QString& table : member.References)
            if (!tables.contains(table)) tables << table;
    }
    return tables;
}

} // namespace

CataloguesDatabase::CataloguesDatabase() : EnterpriseTables(CatalogueTables()) {
    // The tables whose key the schema builder leaves out get it here.
    for (const TCatalogueMember& member : CatalogueMembers())
        if (Count(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE "
                                 "RDB$RELATION_NAME = :t AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                  {{QStringLiteral("t"), member.Table}}) == 0)
            Exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT PK_%1 PRIMARY KEY (%2)")
                     .arg(member.Table, member.KeyField));
    // A sales invoice header as far as its route goes.
    Exec(QStringLiteral("CREATE TABLE INVOICES_SLS (CD_INVOICE INTEGER, CD_ROUTE VARCHAR(3))"));
    Exec(QStringLiteral("ALTER TABLE INVOICES_SLS ADD CONSTRAINT FK_INVOICES_SLS_ROUTE FOREIGN KEY "
                        "(CD_ROUTE) REFERENCES ROUTES (CD_ROUTE)"));
}

void CataloguesDatabase::Add(const TCatalogueMember& member, const QString& code,
                             const QString& description) {
    Exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:c, :d)")
             .arg(member.Table, member.KeyField, member.DescriptionField),
         {{QStringLiteral("c"), code}, {QStringLiteral("d"), description}});
}

void CataloguesDatabase::Refer(const TCatalogueMember& member, const QString& table, const QString& code) {
    if (table == QLatin1String("INVOICES_SLS"))
        Exec(QStringLiteral("INSERT INTO INVOICES_SLS (CD_INVOICE, CD_ROUTE) VALUES (1, :c)"),
             {{QStringLiteral("c"), code}});
    else
        Insert(table, {{member.KeyField, code}});
}

qint64 CataloguesDatabase::Count(const TCatalogueMember& member, const QString& code) {
    return Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :c").arg(member.Table, member.KeyField),
                 {{QStringLiteral("c"), code}});
}
