#pragma once

#include <QString>

class QMimeData;

// A record dragged between screens: its record class name and its key, never a pointer.
namespace RecordMime {

QString MimeType();
// The caller owns the data (a drag takes it over).
QMimeData* Create(const QString& AClassName, const QString& AKey);
// False when the data carries no record.
bool Read(const QMimeData* AData, QString& AClassName, QString& AKey);

} // namespace RecordMime
