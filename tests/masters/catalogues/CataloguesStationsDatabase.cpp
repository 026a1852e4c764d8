#include "CataloguesStationsDatabase.h"

#include "Corvelan.Query.h"

CataloguesStationsDatabase::CataloguesStationsDatabase()
    : EnterpriseTables(
          {QStringLiteral("CONTROL"), QStringLiteral("INTL_TABLES"), QStringLiteral("INTL_FIELDS"),
           QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS"), QStringLiteral("REPORTS_USERS"),
           QStringLiteral("USERS"), QStringLiteral("LAYOUTS"), QStringLiteral("CATALOGUES"),
           QStringLiteral("MNF_STATIONS"), QStringLiteral("ITEM_TYPES"), QStringLiteral("CONFIGURATIONS")}) {
    // The schema builder leaves the catalogues' key out; the stations have theirs.
    Exec(QStringLiteral("ALTER TABLE CATALOGUES ADD CONSTRAINT PK_CATALOGUES PRIMARY KEY (CD_CATALOGUE)"));
    // The lines and components of manufacturing orders, and the items, as far as their
    // station or catalogue goes.
    for (const char* table : {"LIN_ORD_MNF", "CMP_ORD_MNF"})
        Exec(QStringLiteral("CREATE TABLE %1 (ID INTEGER, CD_MNF_STATION VARCHAR(3))")
                 .arg(QLatin1String(table)));
    Exec(QStringLiteral("CREATE TABLE ITEMS (CD_ITEM VARCHAR(20), CD_CATALOGUE VARCHAR(10))"));
    Exec(QStringLiteral("ALTER TABLE ITEMS ADD CONSTRAINT FK_ITEM_CATALOGUE FOREIGN KEY (CD_CATALOGUE) "
                        "REFERENCES CATALOGUES (CD_CATALOGUE)"));
}

void CataloguesStationsDatabase::AddCatalogue(const QString& code, const QString& description) {
    Insert(QStringLiteral("CATALOGUES"),
           {{QStringLiteral("CD_CATALOGUE"), code}, {QStringLiteral("DS_CATALOGUE"), description}});
}

void CataloguesStationsDatabase::AddStation(const QString& code, const QString& name, const QString& active) {
    Exec(QStringLiteral(
             "INSERT INTO MNF_STATIONS (CD_MNF_STATION, DS_MNF_STATION, ACTIVE) VALUES (:c, :n, :a)"),
         {{QStringLiteral("c"), code}, {QStringLiteral("n"), name}, {QStringLiteral("a"), active}});
}

void CataloguesStationsDatabase::AddItem(const QString& code, const QString& catalogue) {
    Exec(QStringLiteral("INSERT INTO ITEMS (CD_ITEM, CD_CATALOGUE) VALUES (:i, :c)"),
         {{QStringLiteral("i"), code}, {QStringLiteral("c"), catalogue}});
}

QByteArray CataloguesStationsDatabase::Photo(const QString& station) {
    auto query =
        DB().GetQuery({QStringLiteral("SELECT IMG_PHOTO FROM MNF_STATIONS WHERE CD_MNF_STATION = :prmC")});
    query->SetParam(QStringLiteral("prmC"), station);
    query->Open();
    return query->Eof() ? QByteArray() : query->Value(0).toByteArray();
}
