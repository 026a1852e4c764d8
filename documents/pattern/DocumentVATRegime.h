#pragma once

#include "DocumentKind.h"

// The VAT regime of a document: "N" national, "I" intra-community, "Y" intra-community
// with tax, "E" export, or none (a null text).
namespace DocumentVATRegime {

// Sets the regime of a document being edited and calculates its totals again; false,
// nothing changed, when the document is not being edited.
bool Set(THeaderOrm& ADocument, const TDocumentKind& AKind, const QString& ARegime);

} // namespace DocumentVATRegime
