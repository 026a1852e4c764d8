#include "ContactRows.h"

#include "Corvelan.ORMClasses.h"
#include "PlaceLine.h"

namespace {

TMasterRowLine Value(const QString& AName, const QString& AField) {
    return {AName, AField, QString(), QString(), QString()};
}

} // namespace

TMasterRowStyle ContactRowStyle(const QString& AStyle, const QString& ACodeField, const QString& ANameField,
                                const QString& ANameElement, const QList<TMasterRowLine>& AExtra) {
    using L = TMasterRowLine;
    return {
        AStyle,
        63,
        {640, 60},
        {{100,
          {L::SortCaption(QStringLiteral("Codigo"), ACodeField),
           L::SortCaption(QStringLiteral("Descripcion"), ANameField)}},
         {220, QList<L>{Value(QStringLiteral("textCODIGO"), ACodeField), Value(ANameElement, ANameField)} +
                   AExtra},
         {160,
          {Value(QStringLiteral("textNIF"), QStringLiteral("ID_FISCAL")),
           Value(QStringLiteral("textTELEFONO"), QStringLiteral("PHONE_1")),
           Value(QStringLiteral("textEMAIL"), QStringLiteral("EMAIL"))}},
         {0,
          {Value(QStringLiteral("textDIRECCION"), QStringLiteral("ADDR_LINE_1")),
           Value(QStringLiteral("textCOD_POSTAL"), QStringLiteral("POSTAL_CODE"))}}}};
}

void FillContactRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) {
    ARow.SetValue(QStringLiteral("textCOD_POSTAL"), PlaceLine(ARecord));
    for (const char* caption : {"BtnOrderByCodigo", "BtnOrderByDescripcion"})
        ARow.SetCaption(QLatin1String(caption), QString());
}
