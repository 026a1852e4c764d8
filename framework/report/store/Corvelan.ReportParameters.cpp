#include "Corvelan.ReportParameters.h"

#include "Corvelan.DBController.h"

QVariantMap TDBReportParameters::Values() {
    auto query =
        FDB.GetQuery({QStringLiteral("SELECT * FROM PARAMETERS"),
                      QStringLiteral("WHERE CD_PARAMETERS = (SELECT MAX(CD_PARAMETERS) FROM PARAMETERS)")});
    query->Open();
    QVariantMap values;
    if (query->Eof()) return values;
    for (int i = 0; i < query->FieldCount(); ++i)
        values.insert(query->FieldName(i).toUpper(), query->Value(i));
    return values;
}
