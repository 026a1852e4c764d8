#include "DB_Invoicing_ColumnGroups.h"

QList<TColumnDef> FreeFieldColumns() {
    QList<TColumnDef> columns;
    for (int n = 1; n <= 10; ++n)
        columns.append({QStringLiteral("FREE_FIELD_%1").arg(n, 2, 10, QLatin1Char('0')), Varchar(100),
                        Nullable, QStringLiteral("Free Field %1").arg(n),
                        QStringLiteral("Campo Libre %1").arg(n)});
    return columns;
}

QList<TColumnDef> FileContentColumns() {
    return {{"DTE_INSERT", Timestamp(), NotNull, "Date Insert", "Fecha Inserción"},
            {"BLOB_FILE", BinaryBlob(), Nullable, "File", "Archivo"}};
}
