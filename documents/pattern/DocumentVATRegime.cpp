#include "DocumentVATRegime.h"

bool DocumentVATRegime::Set(THeaderOrm& ADocument, const TDocumentKind& AKind, const QString& ARegime) {
    if (ADocument.State() != dsEdit && ADocument.State() != dsInsert) return false;
    TOrmField& regime = ADocument.Field(QStringLiteral("VAT_REGIME"));
    if (ARegime.isEmpty())
        regime.Clear();
    else
        regime.SetAsString(ARegime);
    AKind.CalcDoc(ADocument);
    return true;
}

void DocumentVATRegime::TakeLineTaxes(const TCustomOrm& ASource, TCustomOrm& ALine, const QString& ARegime) {
    if (ARegime == QLatin1String("N")) {
        for (const char* column : {"CD_TAX", "PRC_TAX", "PRC_SURCHARGE", "APPLY_SURCHARGE"}) {
            const TOrmField& from = ASource.Field(QLatin1String(column));
            if (!from.IsNull()) ALine.Field(QLatin1String(column)).Assign(from);
        }
        return;
    }
    for (const char* column : {"CD_TAX", "PRC_TAX", "PRC_SURCHARGE"})
        ALine.Field(QLatin1String(column)).Clear();
    ALine.Field(QStringLiteral("APPLY_SURCHARGE")).SetAsString(QStringLiteral("N"));
}
