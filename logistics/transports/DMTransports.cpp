#include "DMTransports.h"

#include "ModelMasterTable.h"
#include "ORMTransport.h"

namespace DMTransports {

QStringList QTransports() {
    QStringList columns;
    for (const TRecordColumn& column : TransportColumns())
        columns << SelectItem(column, QStringLiteral("TRA"));
    return {QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")),
            QStringLiteral("FROM TRANSPORTS TRA"),
            QStringLiteral("LEFT JOIN CURRENCIES CUR ON TRA.CD_CURRENCY = CUR.CD_CURRENCY")};
}

TMasterDataSQL Statements() {
    TMasterTable table;
    table.Table = QStringLiteral("TRANSPORTS");
    table.Columns = StoredNames(TransportColumns());
    TMasterDataSQL sql = MasterTableStatements(table);
    sql.Main = QTransports();
    sql.ByKey = QTransports() + QStringList{QStringLiteral("WHERE TRA.CD_TRANSPORT = :prmCD_TRANSPORT")};
    return sql;
}

} // namespace DMTransports
