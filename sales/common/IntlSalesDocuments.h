#pragma once

#include "ControllerCustomDocuments.h"
#include "Corvelan.LanguageLocation.h"

#include <QHash>
#include <QList>

// The texts every sales document screen shares, by control name.
namespace IntlSalesDocuments {

const QList<TControlText>& ViewTexts();
// The grid's columns with their headers, on the kind's identifier, number and date.
QList<TDocumentColumn> ListColumns(const TDocumentKind& AKind);
// The texts of the line window of an order or an invoice, by control name, in the user's language.
QHash<QString, QString> LineTexts(TLanguageLocation ALanguage);

} // namespace IntlSalesDocuments
