#pragma once

#include <QByteArray>
#include <QString>

class TDBController;

// What an item's stored configuration rows look like, in a few bytes: their count and
// a hash of every stored column of every row, in number order. Two reads give the same
// bytes only when nobody changed, added or removed a row in between. Read in the
// transaction running on the connection, if any.
QByteArray StoredConfigurationFingerprint(TDBController& ADBController, const QString& ACD_PARENT);
