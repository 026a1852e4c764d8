#pragma once

#include <QString>

// The cleanup screen speaks Spanish in every user language.
namespace IntlCleanupData {

inline const QString Caption = QStringLiteral("Limpieza de datos");
inline const QString TabExport = QStringLiteral("Exportación");
inline const QString TabImport = QStringLiteral("Importación");
inline const QString LabelSeriesDln = QStringLiteral("Serie de Albaranes");
inline const QString LabelSeriesInv = QStringLiteral("Serie de Facturas");
inline const QString BtnCheckSeries = QStringLiteral("Comprueba Series");
inline const QString BtnShowData = QStringLiteral("Muestra Datos");
inline const QString BtnExportData = QStringLiteral("Exportar Datos");
inline const QString BtnCleanExtractedData = QStringLiteral("Elimina los datos exportados");
inline const QString BtnAccept = QStringLiteral("Aceptar");
inline const QString BtnImportData = QStringLiteral("Importación de Datos");
inline const QString TextBothSeries =
    QStringLiteral("Debe indicar ambas series de documentos antes de proceder");
inline const QString TextNoSeriesDln = QStringLiteral("No existe la serie de Albaranes");
inline const QString TextNoSeriesInv = QStringLiteral("No Existe ninguna Serie de Facturas");
inline const QString TextCrossCheckFound = QStringLiteral("Pon aquí el mensaje del problema");
// The values below the cross-check's message.
inline const QString TextCrossCheckValues =
    QStringLiteral("Albarán %1/%2, línea %5, facturado en la factura %3/%4");
inline const QString TextAskCleanup =
    QStringLiteral("Se eliminarán %1 albaranes de la serie %2 y %3 facturas de "
                   "la serie %4 que están en la base de datos externa. ¿Continuar?");
inline const QString TextKept = QStringLiteral("Se han conservado %1 documentos no exportados.");
inline const QString TextExportDone = QStringLiteral("Exportación terminada en %1");
inline const QString TextImportDone = QStringLiteral("Importación terminada");
inline const QString TextCleanupDone = QStringLiteral("Limpieza terminada");
inline const QString TitleExport = QStringLiteral("Exportación de datos");
inline const QString TitleImport = QStringLiteral("Importación de datos");

} // namespace IntlCleanupData
