#pragma once

#include "ControllerCustomDocuments.h"

#include <QList>

// The texts every priced-document screen shares, by control name.
namespace IntlPricedDocuments {

// The shared texts followed by those of the party's own controls.
QList<TControlText> ViewTexts(const QList<TControlText>& AParty);
// The grid's columns with their headers, on the kind's identifier, number and date and
// the party's code and name columns.
QList<TDocumentColumn> ListColumns(const TDocumentKind& AKind, const QString& APartyCode,
                                   const QString& APartyName);

} // namespace IntlPricedDocuments
