#pragma once

#include "DocumentKind.h"

// The VAT regime of a document: "N" national, "I" intra-community, "Y" intra-community
// with tax, "E" export, or none (a null text).
namespace DocumentVATRegime {

// Sets the regime of a document being edited and calculates its totals again; false,
// nothing changed, when the document is not being edited.
bool Set(THeaderOrm& ADocument, const TDocumentKind& AKind, const QString& ARegime);

// The taxes of a line made from another document's line: only under the regime "N" are
// the source's tax code, rates and surcharge flag copied (each when set); under any
// other, an empty one too, the line has no tax and no surcharge.
void TakeLineTaxes(const TCustomOrm& ASource, TCustomOrm& ALine, const QString& ARegime);

} // namespace DocumentVATRegime
