#pragma once

#include "Corvelan.AppModules.h"
#include "Corvelan.Fixed.h"

#include <QDateTime>
#include <QString>

// What a conversion created: the document it came from and the one it made, for the
// caller and the target-document window. Nothing but fields; a new one holds empty
// texts, zero numbers and amounts, no date and no module.
struct TIdDocument {
    QString DS_DOCUMENT; // "(" party code ")  " party name
    TAppModule MODULE_ORIGIN = TAppModule::amNotSet;
    QString TYPE_ORIGIN; // the source kind in words, such as "Presupuesto (vta)"
    QString ID_DOC_ORIGIN;
    QString CD_SERIE_ORIGIN;
    qint32 NUMBER_ORIGIN = 0;
    QString TEXT_ORIGIN; // series "/" number, at least seven digits
    QString TYPE_TARGET;
    TAppModule MODULE_TARGET = TAppModule::amNotSet;
    QString ID_DOC_TARGET;
    QString CD_SERIE_TARGET;
    qint32 NUMBER_TARGET = 0;
    QString TEXT_TARGET;
    QDateTime DTE_TARGET;
    TFixed IMP_NET_TARGET;
    TFixed IMP_TOTAL_TARGET;

    // "A/0000042": the series, "/", the number zero-padded to at least seven digits
    // (never cut; a negative number keeps its sign ahead of the digits).
    static QString DocumentText(const QString& ASeries, qint32 ANumber);
    // "(" code ")  " name, a missing code or name counting as empty.
    static QString PartyText(const QString& ACode, const QString& AName);
};
