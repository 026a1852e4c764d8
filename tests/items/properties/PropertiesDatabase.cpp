#include "PropertiesDatabase.h"

namespace {

QStringList PropertiesTables() {
    return {
        QStringLiteral("CONTROL"),         QStringLiteral("INTL_TABLES"),    QStringLiteral("INTL_FIELDS"),
        QStringLiteral("REPORT_GROUPS"),   QStringLiteral("REPORTS"),        QStringLiteral("REPORTS_USERS"),
        QStringLiteral("USERS"),           QStringLiteral("LAYOUTS"),        QStringLiteral("PROPERTY_TYPES"),
        QStringLiteral("PROPERTY_GROUPS"), QStringLiteral("PROPERTIES"),     QStringLiteral("FAMILIES"),
        QStringLiteral("ITEMS"),           QStringLiteral("ITEM_PROPERTIES")};
}

struct TKey {
    const char* Table;
    const char* Columns;
};

const TKey PrimaryKeys[] = {{"PROPERTY_TYPES", "CD_PROPERTY_TYPE"},
                            {"PROPERTY_GROUPS", "CD_PROPERTY_GROUP"},
                            {"PROPERTIES", "CD_PROPERTY_GROUP, NM_PROPERTY"},
                            {"FAMILIES", "CD_FAMILY"},
                            {"ITEMS", "CD_ITEM"},
                            {"ITEM_PROPERTIES", "CD_ITEM, CD_PROPERTY_TYPE"}};

struct TForeignKey {
    const char* Name;
    const char* Table;
    const char* Column;
    const char* Target;
};

const TForeignKey ForeignKeys[] = {
    {"FK_PROPERTY_GROUP", "PROPERTIES", "CD_PROPERTY_GROUP", "PROPERTY_GROUPS"},
    {"FK_PROPERTY_TYPE", "PROPERTIES", "CD_PROPERTY_TYPE", "PROPERTY_TYPES"},
    {"FK_FAMILIES_PROP_GROUP", "FAMILIES", "CD_PROPERTY_GROUP", "PROPERTY_GROUPS"},
    {"FK_ITEM_FAMILY", "ITEMS", "CD_FAMILY", "FAMILIES"},
    {"FK_ITEM_PROPS_ITEMS", "ITEM_PROPERTIES", "CD_ITEM", "ITEMS"},
    {"FK_PROPERTIES_TYPES", "ITEM_PROPERTIES", "CD_PROPERTY_TYPE", "PROPERTY_TYPES"}};

} // namespace

PropertiesDatabase::PropertiesDatabase() : EnterpriseTables(PropertiesTables()) {
    for (const TKey& key : PrimaryKeys)
        if (Count(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE "
                                 "RDB$RELATION_NAME = :t AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                  {{QStringLiteral("t"), QString::fromLatin1(key.Table)}}) == 0)
            Exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT PK_%1 PRIMARY KEY (%2)")
                     .arg(QString::fromLatin1(key.Table), QString::fromLatin1(key.Columns)));
    for (const TForeignKey& key : ForeignKeys)
        if (Count(QStringLiteral(
                      "SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = :n"),
                  {{QStringLiteral("n"), QString::fromLatin1(key.Name)}}) == 0)
            Exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4")
                     .arg(QString::fromLatin1(key.Table), QString::fromLatin1(key.Name),
                          QString::fromLatin1(key.Column), QString::fromLatin1(key.Target)));
}

void PropertiesDatabase::AddType(const QString& code, const QString& dataType, const QString& allowNull,
                                 const QVariant& defaultValue) {
    Exec(QStringLiteral(
             "INSERT INTO PROPERTY_TYPES (CD_PROPERTY_TYPE, DS_PROPERTY_TYPE, DATA_TYPE, ALLOW_NULL, "
             "MAX_LENGTH, WITH_SIGN, DEFAULT_VALUE) VALUES (:c, :d, :t, :n, 18, 'N', :v)"),
         {{QStringLiteral("c"), code},
          {QStringLiteral("d"), QStringLiteral("TYPE ") + code},
          {QStringLiteral("t"), dataType},
          {QStringLiteral("n"), allowNull},
          {QStringLiteral("v"), defaultValue}});
}

void PropertiesDatabase::AddGroup(const QString& code, const QString& description) {
    Exec(QStringLiteral("INSERT INTO PROPERTY_GROUPS (CD_PROPERTY_GROUP, DS_PROPERTY_GROUP) VALUES (:c, :d)"),
         {{QStringLiteral("c"), code}, {QStringLiteral("d"), description}});
}

void PropertiesDatabase::AddMember(const QString& group, int number, const QString& type) {
    Exec(QStringLiteral(
             "INSERT INTO PROPERTIES (CD_PROPERTY_GROUP, NM_PROPERTY, CD_PROPERTY_TYPE) VALUES (:g, :n, :t)"),
         {{QStringLiteral("g"), group}, {QStringLiteral("n"), number}, {QStringLiteral("t"), type}});
}

void PropertiesDatabase::AddFamily(const QString& code, const QString& group) {
    Exec(
        QStringLiteral("INSERT INTO FAMILIES (CD_FAMILY, DS_FAMILY, CD_PROPERTY_GROUP) VALUES (:c, :c, :g)"),
        {{QStringLiteral("c"), code}, {QStringLiteral("g"), group.isEmpty() ? QVariant() : QVariant(group)}});
}

void PropertiesDatabase::AddItem(const QString& code, const QString& family, bool active) {
    Insert(QStringLiteral("ITEMS"),
           {{QStringLiteral("CD_ITEM"), code},
            {QStringLiteral("CD_FAMILY"), family},
            {QStringLiteral("ACTIVE"), active ? QStringLiteral("Y") : QStringLiteral("N")}});
}

void PropertiesDatabase::AddValue(const QString& item, const QString& type, const QVariant& value) {
    Exec(QStringLiteral(
             "INSERT INTO ITEM_PROPERTIES (CD_ITEM, CD_PROPERTY_TYPE, PROPERTY_VALUE) VALUES (:i, :t, :v)"),
         {{QStringLiteral("i"), item}, {QStringLiteral("t"), type}, {QStringLiteral("v"), value}});
}

QStringList PropertiesDatabase::Values() {
    return Column(
        QStringLiteral("SELECT TRIM(CD_ITEM) || ':' || TRIM(CD_PROPERTY_TYPE) || '=' || "
                       "COALESCE(CAST(PROPERTY_VALUE AS VARCHAR(100)), '<null>') FROM ITEM_PROPERTIES "
                       "ORDER BY CD_ITEM, CD_PROPERTY_TYPE"));
}
