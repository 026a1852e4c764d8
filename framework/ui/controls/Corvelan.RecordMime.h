#pragma once

#include <QString>

#include <functional>

class QEvent;
class QMimeData;
class QPoint;

// A record dragged between screens: its record class name and its key, never a pointer.
namespace RecordMime {

QString MimeType();
// The caller owns the data (a drag takes it over).
QMimeData* Create(const QString& AClassName, const QString& AKey);
// False when the data carries no record.
bool Read(const QMimeData* AData, QString& AClassName, QString& AKey);

using TAccepts = std::function<bool(const QString& AClassName, const QString& AKey, const QPoint& APosition)>;
using TTake = std::function<void(const QString& AClassName, const QString& AKey)>;
// For an event filter: a record dragged over the watched widget is taken as a copy when
// AAccepts answers true, and dropped there it goes to ATake. Answers whether the event
// was a drag or a drop, which the filter has then handled.
bool FilterDrop(QEvent* AEvent, const TAccepts& AAccepts, const TTake& ATake);

} // namespace RecordMime
