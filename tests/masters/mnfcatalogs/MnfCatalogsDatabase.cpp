#include "MnfCatalogsDatabase.h"

namespace {

const QStringList Tables{
    QStringLiteral("CONTROL"),       QStringLiteral("INTL_TABLES"), QStringLiteral("INTL_FIELDS"),
    QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS"),     QStringLiteral("REPORTS_USERS"),
    QStringLiteral("USERS"),         QStringLiteral("LAYOUTS"),     QStringLiteral("SYNONYMS"),
    QStringLiteral("PACKAGE_TYPES"), QStringLiteral("WARNINGS"),    QStringLiteral("ITEM_TYPES")};

} // namespace

MnfCatalogsDatabase::MnfCatalogsDatabase() : EnterpriseTables(Tables) {
    DB().Disconnect();
    WriteAsynchronously(Path());
    DB().OpenConnection();
    const QList<std::pair<QString, QString>> keys{
        {QStringLiteral("SYNONYMS"), QStringLiteral("FIELD_NAME")},
        {QStringLiteral("PACKAGE_TYPES"), QStringLiteral("CD_PACKAGE_TYPE")},
        {QStringLiteral("WARNINGS"), QStringLiteral("CD_WARNING")},
        {QStringLiteral("ITEM_TYPES"), QStringLiteral("CD_ITEM_TYPE")}};
    for (const auto& [table, key] : keys)
        if (Count(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE "
                                 "RDB$RELATION_NAME = :t AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                  {{QStringLiteral("t"), table}}) == 0)
            Exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT PK_%1 PRIMARY KEY (%2)").arg(table, key));
    // Item types name their package type and warning as the schema has it.
    for (const auto& [table, key] : keys.mid(1, 2))
        Exec(QStringLiteral("ALTER TABLE ITEM_TYPES ADD CONSTRAINT FK_ITEM_TYPES_%1 FOREIGN KEY (%2) "
                            "REFERENCES %1 (%2)")
                 .arg(table, key));
}

void MnfCatalogsDatabase::AddSynonym(const QString& field, const QString& synonym, const QVariant& two) {
    Exec(QStringLiteral("INSERT INTO SYNONYMS (FIELD_NAME, SYNONYM_NAME, SYNONYM_TWO) VALUES (:f, :s, :t)"),
         {{QStringLiteral("f"), field}, {QStringLiteral("s"), synonym}, {QStringLiteral("t"), two}});
}

void MnfCatalogsDatabase::AddPackageType(const QString& code, const QVariant& name, const QString& units) {
    Exec(QStringLiteral("INSERT INTO PACKAGE_TYPES (CD_PACKAGE_TYPE, DS_PACKAGE_TYPE, DEC_UNITS_PACKAGE, "
                        "DEC_EMPTY_WEIGHT, DEC_VOLUME, NOTES) VALUES (:c, :d, :u, 1, 2, 'STACKED')"),
         {{QStringLiteral("c"), code}, {QStringLiteral("d"), name}, {QStringLiteral("u"), units}});
}

void MnfCatalogsDatabase::AddWarning(const QString& code, const QString& description, int color) {
    Exec(QStringLiteral("INSERT INTO WARNINGS (CD_WARNING, DS_WARNING, COLOR_PATTERN) VALUES (:c, :d, :p)"),
         {{QStringLiteral("c"), code}, {QStringLiteral("d"), description}, {QStringLiteral("p"), color}});
}

void MnfCatalogsDatabase::AddItemType(const QString& code, const QVariant& packageType,
                                      const QVariant& warning) {
    Insert(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), code},
                                          {QStringLiteral("CD_PACKAGE_TYPE"), packageType},
                                          {QStringLiteral("CD_WARNING"), warning}});
}

QVariant MnfCatalogsDatabase::Sound(const QString& warning) {
    auto query = DB().GetQuery({QStringLiteral("SELECT WARN_SOUND FROM WARNINGS WHERE CD_WARNING = :c")});
    query->SetParam(QStringLiteral("c"), warning);
    query->Open();
    if (query->Eof() || query->IsNull(QStringLiteral("WARN_SOUND"))) return QVariant();
    return query->Value(0);
}
