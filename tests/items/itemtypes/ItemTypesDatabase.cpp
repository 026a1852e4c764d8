#include "ItemTypesDatabase.h"

ItemTypesDatabase::ItemTypesDatabase()
    : EnterpriseTables(
          {QStringLiteral("CONTROL"), QStringLiteral("INTL_TABLES"), QStringLiteral("INTL_FIELDS"),
           QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS"), QStringLiteral("REPORTS_USERS"),
           QStringLiteral("USERS"), QStringLiteral("LAYOUTS"), QStringLiteral("ITEM_TYPES"),
           QStringLiteral("MEASURE_UNITS"), QStringLiteral("MNF_STATIONS"), QStringLiteral("PACKAGE_TYPES"),
           QStringLiteral("WARNINGS"), QStringLiteral("ITEMS")}) {
    DB().Disconnect();
    WriteAsynchronously(Path());
    DB().OpenConnection();
    // The keys the enterprise database has and the schema builder leaves out.
    for (const auto& [table, key] :
         {std::pair{"ITEM_TYPES", "CD_ITEM_TYPE"}, std::pair{"ITEMS", "CD_ITEM"},
          std::pair{"MEASURE_UNITS", "CD_MEASURE_UNIT"}, std::pair{"PACKAGE_TYPES", "CD_PACKAGE_TYPE"},
          std::pair{"WARNINGS", "CD_WARNING"}})
        Exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT PK_%1 PRIMARY KEY (%2)")
                 .arg(QLatin1String(table), QLatin1String(key)));
}

void ItemTypesDatabase::AddType(const QString& code, const QString& description, const QVariantMap& columns) {
    QVariantMap row{{QStringLiteral("CD_ITEM_TYPE"), code},
                    {QStringLiteral("DS_ITEM_TYPE"), description},
                    {QStringLiteral("CSG_OBJECT"), QStringLiteral("00")}};
    row.insert(columns);
    Insert(QStringLiteral("ITEM_TYPES"), row);
}

void ItemTypesDatabase::AddItem(const QString& code, const QVariant& type) {
    Insert(QStringLiteral("ITEMS"), {{QStringLiteral("CD_ITEM"), code},
                                     {QStringLiteral("DS_ITEM"), code},
                                     {QStringLiteral("CD_ITEM_TYPE"), type}});
}

void ItemTypesDatabase::AddMeasureUnit(const QString& code, const QString& description) {
    Insert(QStringLiteral("MEASURE_UNITS"),
           {{QStringLiteral("CD_MEASURE_UNIT"), code}, {QStringLiteral("DS_MEASURE_UNIT"), description}});
}

void ItemTypesDatabase::AddStation(const QString& code, const QString& description) {
    Insert(QStringLiteral("MNF_STATIONS"),
           {{QStringLiteral("CD_MNF_STATION"), code}, {QStringLiteral("DS_MNF_STATION"), description}});
}

void ItemTypesDatabase::AddPackageType(const QString& code, const QString& description) {
    Insert(QStringLiteral("PACKAGE_TYPES"),
           {{QStringLiteral("CD_PACKAGE_TYPE"), code}, {QStringLiteral("DS_PACKAGE_TYPE"), description}});
}

void ItemTypesDatabase::AddWarning(const QString& code, const QString& description) {
    Insert(QStringLiteral("WARNINGS"),
           {{QStringLiteral("CD_WARNING"), code}, {QStringLiteral("DS_WARNING"), description}});
}

QString ItemTypesDatabase::TypeColumn(const QString& code, const QString& column) {
    return Column(QStringLiteral("SELECT %1 FROM ITEM_TYPES WHERE CD_ITEM_TYPE = :c").arg(column),
                  {{QStringLiteral("c"), code}})
        .value(0);
}
