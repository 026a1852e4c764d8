#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the remittances and of the picker of their receivables.
namespace TIntlRemittancesSls {

QString Caption(TLanguageLocation ALanguage);
// A receivable that cannot join the remittance (it is in another one or gone), or leave it.
QString TextCannotJoin(TLanguageLocation ALanguage, const QString& ASeries, qint64 ANumber);
QString TextCannotLeave(TLanguageLocation ALanguage, const QString& ASeries, qint64 ANumber);
QString TextNoInitialState(TLanguageLocation ALanguage);
// What the number-exists message names.
QString NumberName(TLanguageLocation ALanguage);
// The progress of the picker's loading.
QString TextLoadingReceivables(TLanguageLocation ALanguage);

} // namespace TIntlRemittancesSls
