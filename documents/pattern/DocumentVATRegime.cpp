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
