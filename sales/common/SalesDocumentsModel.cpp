#include "SalesDocumentsModel.h"

#include "Corvelan.ListQueries.h"
#include "SalesDocumentRecords.h"

const TDocumentParty& SalesCustomer() {
    static const TDocumentParty party{QStringLiteral("CUSTOMERS"), QStringLiteral("CD_CUSTOMER"), 15,
                                      QStringLiteral("El código de cliente no existe en la base de datos"),
                                      CustomerCopies()};
    return party;
}

TFilterDocsSlsColumns SalesFilterColumns(const TDocumentKind& AKind, const QString& AAlias) {
    return {AKind.Code(), AKind.HeaderTable(), AKind.NumberColumn(), AKind.DateColumn(), AAlias};
}

TSearchTextSource SalesSearchTextSource(const TDocumentKind& AKind,
                                        const TPricedDocumentStatements& AStatements) {
    return {AKind.HeaderTable(),       AStatements.ListAlias, AKind.IdColumn(), 32,
            {AStatements.List.last()}, AStatements.List};
}

void RegisterSalesListQuery(const TDocumentKind& AKind, const TPricedDocumentStatements& AStatements,
                            const QList<TOrmColumn>& AColumns) {
    QList<TListQueryField> fields;
    for (const TOrmColumn& column : AColumns)
        fields.append({column.Name, column.Kind});
    RegisterListQuery({AKind.HeaderTable(), {}, AStatements.List, fields});
}
