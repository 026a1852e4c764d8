#pragma once

#include "ControllerCustomDocuments.h"
#include "ViewDocumentLines.h"

#include <QHash>
#include <QList>

// The texts of the settlement screen and of its line window.
namespace TIntlSettlCommissions {

// The line window's caption, the same in every language.
inline const QString LineCaption = QStringLiteral("Lineas de Liquidación de Comisiones");

QString Caption(TLanguageLocation ALanguage);
const QList<TControlText>& ViewTexts();
QList<TDocumentColumn> ListColumns();
QHash<QString, QString> LineTexts(TLanguageLocation ALanguage);
// The mark of a line whose commission is discounted from the agent.
QString ToDiscountMark(TLanguageLocation ALanguage);

} // namespace TIntlSettlCommissions
