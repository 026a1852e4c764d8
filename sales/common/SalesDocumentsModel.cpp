#include "SalesDocumentsModel.h"

#include "SalesDocumentRecords.h"

const TDocumentParty& SalesCustomer() {
    static const TDocumentParty party{QStringLiteral("CUSTOMERS"), QStringLiteral("CD_CUSTOMER"), 15,
                                      QStringLiteral("El código de cliente no existe en la base de datos"),
                                      CustomerCopies()};
    return party;
}

TFilterDocsSlsColumns SalesFilterColumns(const TDocumentKind& AKind, const QString& AAlias) {
    return KindFilterColumns(AKind, AAlias, SalesFilterColumnTable());
}

TSearchTextSource SalesSearchTextSource(const TDocumentKind& AKind,
                                        const TPricedDocumentStatements& AStatements) {
    return KindSearchTextSource(AKind, AStatements);
}

void RegisterSalesListQuery(const TDocumentKind& AKind, const TPricedDocumentStatements& AStatements,
                            const QList<TOrmColumn>& AColumns) {
    RegisterKindListQuery(AKind, AStatements, AColumns);
}
