#pragma once

#include "ControllerCustomDocuments.h"

#include <QList>

// The texts of the purchase quote screen, by control name.
namespace IntlBudgetsPrs {

const QList<TControlText>& ViewTexts();
// The grid's columns with their headers.
QList<TDocumentColumn> ListColumns();

} // namespace IntlBudgetsPrs
