#pragma once

#include "ControllerCustomDocuments.h"

#include <QList>

// The texts every purchase document screen shares, by control name.
namespace IntlPurchaseDocuments {

const QList<TControlText>& ViewTexts();
// The grid's columns with their headers, on the kind's identifier, number and date.
QList<TDocumentColumn> ListColumns(const TDocumentKind& AKind);

} // namespace IntlPurchaseDocuments
