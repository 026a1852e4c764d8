#pragma once

#include "ControllerCustomDocuments.h"

#include <QList>

// The texts of the invoice screen, by control name.
namespace IntlInvoicesSls {

const QList<TControlText>& ViewTexts();
// The grid's columns with their headers.
QList<TDocumentColumn> ListColumns();

} // namespace IntlInvoicesSls
