#pragma once

#include "ControllerCustomDocuments.h"

#include <QList>

// The texts of the delivery-note screen, by control name.
namespace IntlDeliveryNSls {

const QList<TControlText>& ViewTexts();
// The grid's columns with their headers.
QList<TDocumentColumn> ListColumns();

} // namespace IntlDeliveryNSls
