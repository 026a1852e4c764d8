#include "DB_IntlTables.h"

const TTableDef& IntlTablesTable() {
    static const TTableDef table{
        .Name = "INTL_TABLES",
        .Columns = {{"TABLE_NAME", Varchar(50), NotNull},
                    {"ES_ES", Varchar(120), NotNull},
                    {"EN_GB", Varchar(120), NotNull}},
        .After = {PrimaryKey("PK_INTL_TABLES", {"TABLE_NAME"})},
    };
    return table;
}

const TTableDef& IntlFieldsTable() {
    static const TTableDef table{
        .Name = "INTL_FIELDS",
        .Columns = {{"TABLE_NAME", Varchar(50), NotNull},
                    {"FIELD_NAME", Varchar(50), NotNull},
                    {"ES_ES", Varchar(120), NotNull},
                    {"EN_GB", Varchar(120), NotNull}},
        .After = {PrimaryKey("PK_INTL_FIELDS", {"TABLE_NAME", "FIELD_NAME"}),
                  ForeignKey("FK_TABLES_FIELDS", {"TABLE_NAME"}, "INTL_TABLES", {"TABLE_NAME"})},
    };
    return table;
}
