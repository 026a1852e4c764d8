#pragma once

#include "ControllerCustomDocuments.h"

#include <QList>

// The texts of the quote screen and of its line form, by control name.
namespace IntlBudgetsSls {

const QList<TControlText>& ViewTexts();
const QList<TControlText>& LineViewTexts();
// The grid's columns with their headers.
QList<TDocumentColumn> ListColumns();

} // namespace IntlBudgetsSls
