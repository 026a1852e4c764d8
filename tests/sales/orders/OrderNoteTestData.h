#pragma once

// What the tests of the order and delivery-note commands share: a stored order or note,
// and a converter that stores a line of its target naming the source, as the service does.
#include "Corvelan.AppModules.h"
#include "Corvelan.DBController.h"
#include "DocumentConversions.h"

#include <QString>
#include <QStringList>

// A sales order (ORD_SLS) or delivery note (DLN_SLS) of customer C1 in that series and
// state, with one line "Table", stored as Accept stores it.
void StoreTestDocument(TDBController& ADB, const QString& ADocType, const QString& AId,
                       const QString& ASeries, int ANumber, const QString& AState);

// Writes line 1 of the target document "T-<n>" in ATargetLines (key column ATargetId),
// naming the source by ASourceId; Fail throws once the line is written.
class TStoringConverter : public TDocumentConverter {
public:
    TStoringConverter(QString ATargetLines, QString ATargetId, QString ASourceId, TAppModule AModule);

    TIdDocument Convert(TDBController& ADB, const QString& AIdSource) override;

    QStringList Called;
    bool Fail = false;

private:
    QString FTargetLines;
    QString FTargetId;
    QString FSourceId;
    TAppModule FModule;
};
