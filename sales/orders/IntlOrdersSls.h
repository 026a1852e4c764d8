#pragma once

#include "ControllerCustomDocuments.h"

#include <QList>

// The texts of the order screen, by control name.
namespace IntlOrdersSls {

const QList<TControlText>& ViewTexts();
// The grid's columns with their headers.
QList<TDocumentColumn> ListColumns();

} // namespace IntlOrdersSls
