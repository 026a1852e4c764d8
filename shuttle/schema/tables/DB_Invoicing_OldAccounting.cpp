#include "DB_Invoicing_TablesB.h"

namespace {

// The one settings row (CD_CONTROL = 1) of the link to the older accounting databases.
const TTableDef ConnectOldAccounting{
    .Name = "CONNECT_OLD_ACCOUNTING",
    .En = "Accounting Connection",
    .Es = "Conexión Contabilidad",
    .Columns =
        {
            {"CD_CONTROL", Integer(), NotNull, "Control Code", "Código Control"},
            {"DTT_UPDATE", Timestamp(), NotNull, "Update Date", "Fecha Actualización"},
            {"INI_ADDRESS", Varchar(220), Nullable, "INI File", "Fichero INI"},
            {"SERVERNAME", Varchar(50), Nullable, "Server Name", "Nombre Servidor"},
            {"DATA_FOLDER", Varchar(220), Nullable, "Data Folder", "Carpeta de Datos"},
            {"ACCT_DB_0_NAME", Varchar(32), Nullable, "Accounting Database 1", "Base de Datos Contable 1"},
            {"CD_SERIES_DB_0", Varchar(3), Nullable, "Series Database 1", "Serie Base de Datos 1"},
            {"ACCT_DB_1_NAME", Varchar(32), Nullable, "Accounting Database 2", "Base de Datos Contable 2"},
            {"CD_SERIES_DB_1", Varchar(3), Nullable, "Series Database 2", "Serie Base de Datos 2"},
            {"ACCT_DB_2_NAME", Varchar(32), Nullable, "Accounting Database 3", "Base de Datos Contable 3"},
            {"CD_SERIES_DB_2", Varchar(3), Nullable, "Series Database 3", "Serie Base de Datos 3"},
        },
    .Keys = {PrimaryKey("PK_CONNECT_OLD_ACCOUNTING", {"CD_CONTROL"})},
};

} // namespace

namespace InvoicingTablesB {

QList<const TTableDef*> ConnectOldAccounting() {
    return {&::ConnectOldAccounting};
}

} // namespace InvoicingTablesB
