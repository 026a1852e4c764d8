#include "SalesDocumentTestData.h"

#include "DocumentsDatabase.h"

TCustomOrm& AddTestSalesLine(THeaderOrm& AHeader, const QString& ADescription, const QString& AQuantity,
                             const QString& APrice) {
    auto line = AHeader.NewLine();
    line->New();
    line->Field(QStringLiteral("DESCRIPTION")).SetAsString(ADescription);
    line->Field(QStringLiteral("QTY_QUANTITY")).SetAsString(AQuantity);
    if (!APrice.isNull()) line->Field(QStringLiteral("PRI_UNIT")).SetAsString(APrice);
    line->Field(QStringLiteral("APPLY_SURCHARGE")).SetAsString(QStringLiteral("N"));
    line->Field(QStringLiteral("CD_TAX")).SetAsString(QStringLiteral("G"));
    line->Field(QStringLiteral("PRC_TAX")).SetAsString(QStringLiteral("21"));
    line->Post();
    line->LineState = rsNew;
    return AHeader.AdoptLine(std::move(line));
}

void CalculateTestDocument(THeaderOrm& AHeader, const TDocumentKind& AKind) {
    for (qsizetype i = 0; i < AHeader.LineCount(); ++i) {
        TCustomOrm& line = AHeader.LineAt(i);
        line.Edit();
        AKind.CalcLine(line, AHeader);
        line.Post();
    }
    AHeader.Edit();
    AKind.CalcDoc(AHeader);
    AHeader.Post();
}

void SetTestText(TCustomOrm& ARecord, const char* AName, const QString& AValue) {
    const bool editing = ARecord.State() != dsBrowse;
    if (!editing) ARecord.Edit();
    if (AValue.isNull())
        ARecord.Field(QLatin1String(AName)).Clear();
    else
        ARecord.Field(QLatin1String(AName)).SetAsString(AValue);
    if (!editing) ARecord.Post();
}

QString TestText(const TCustomOrm& ARecord, const char* AName) {
    const TOrmField& field = ARecord.Field(QLatin1String(AName));
    return field.IsNull() ? QStringLiteral("null") : field.AsString();
}

void AddTestWorkflow(DocumentsDatabase& ADb, const QString& ADocType) {
    ADb.Exec(
        "INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES (:prmT, :prmT, 'IN_COURSE')",
        {{"prmT", ADocType}});
    for (const auto& [state, step] :
         QList<QPair<QString, int>>{{"IN_COURSE", 1}, {"READY", 2}, {"ACCEPTED", 3}})
        ADb.Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES (:prmT, :prmS, :prmN)",
                 {{"prmT", ADocType}, {"prmS", state}, {"prmN", step}});
}
