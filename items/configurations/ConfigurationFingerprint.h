#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class TDBController;

// An item's stored configuration rows as the database returns them: every stored
// column of every row, in number order. Read in the transaction running on the
// connection, if any.
struct TStoredConfigurationRows {
    QStringList Columns;
    std::vector<QVariantList> Rows;

    // The rows in a few bytes: their count and a hash of every value. Two reads give the
    // same bytes only when nobody changed, added or removed a row in between.
    QByteArray Fingerprint() const;
    static TStoredConfigurationRows Read(TDBController& ADBController, const QString& ACD_PARENT);
};

QByteArray StoredConfigurationFingerprint(TDBController& ADBController, const QString& ACD_PARENT);
