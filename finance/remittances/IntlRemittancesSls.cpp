#include "IntlRemittancesSls.h"

namespace TIntlRemittancesSls {

QString Caption(TLanguageLocation ALanguage) {
    return IsSpanishLanguage(ALanguage) ? QStringLiteral("Remesas") : QStringLiteral("Remittances");
}

QString TextCannotJoin(TLanguageLocation ALanguage, const QString& ASeries, qint64 ANumber) {
    return (IsSpanishLanguage(ALanguage)
                ? QStringLiteral(
                      "El evento de cobro %1 %2 ya está en otra remesa o ya no existe; la remesa no "
                      "se ha guardado.")
                : QStringLiteral("The receivable %1 %2 is already in another remittance or no longer exists; "
                                 "the remittance was not saved."))
        .arg(ASeries)
        .arg(ANumber);
}

QString TextCannotLeave(TLanguageLocation ALanguage, const QString& ASeries, qint64 ANumber) {
    return (IsSpanishLanguage(ALanguage)
                ? QStringLiteral("El evento de cobro %1 %2 ya no está en esta remesa; la remesa no se ha "
                                 "guardado.")
                : QStringLiteral(
                      "The receivable %1 %2 is no longer in this remittance; the remittance was not "
                      "saved."))
        .arg(ASeries)
        .arg(ANumber);
}

QString TextNoInitialState(TLanguageLocation ALanguage) {
    return IsSpanishLanguage(ALanguage) ? QStringLiteral("No existe el estado inicial de las remesas.")
                                        : QStringLiteral("The initial state of remittances does not exist.");
}

QString NumberName(TLanguageLocation ALanguage) {
    return IsSpanishLanguage(ALanguage) ? QStringLiteral("Remesa Nº") : QStringLiteral("Remittance Nº");
}

QString TextLoadingReceivables(TLanguageLocation ALanguage) {
    return IsSpanishLanguage(ALanguage) ? QStringLiteral("Cargando eventos de cobro sin remesa...")
                                        : QStringLiteral("Loading receivables without remittance...");
}

} // namespace TIntlRemittancesSls
