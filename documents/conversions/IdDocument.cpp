#include "IdDocument.h"

QString TIdDocument::DocumentText(const QString& ASeries, qint32 ANumber) {
    return ASeries + QLatin1Char('/') + QString::asprintf("%.*d", 7, ANumber);
}

QString TIdDocument::PartyText(const QString& ACode, const QString& AName) {
    return QStringLiteral("(") + ACode + QStringLiteral(")  ") + AName;
}
