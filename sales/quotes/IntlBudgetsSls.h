#pragma once

#include "ControllerCustomDocuments.h"

#include <QList>

// The texts of the quote screen, by control name.
namespace IntlBudgetsSls {

const QList<TControlText>& ViewTexts();
// The grid's columns with their headers.
QList<TDocumentColumn> ListColumns();

} // namespace IntlBudgetsSls
