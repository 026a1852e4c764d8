#include "Corvelan.RecordMime.h"

#include <QDataStream>
#include <QDropEvent>
#include <QIODevice>
#include <QMimeData>

namespace RecordMime {

QString MimeType() {
    return QStringLiteral("application/x-corvelan-record");
}

QMimeData* Create(const QString& AClassName, const QString& AKey) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << AClassName << AKey;
    auto* data = new QMimeData;
    data->setData(MimeType(), bytes);
    return data;
}

bool Read(const QMimeData* AData, QString& AClassName, QString& AKey) {
    if (!AData || !AData->hasFormat(MimeType())) return false;
    QDataStream stream(AData->data(MimeType()));
    stream >> AClassName >> AKey;
    return stream.status() == QDataStream::Ok && !AClassName.isEmpty();
}

bool FilterDrop(QEvent* AEvent, const TAccepts& AAccepts, const TTake& ATake) {
    const QEvent::Type type = AEvent->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(AEvent); // a drag-move event is a drop event
    QString className, key;
    if (!Read(drop->mimeData(), className, key) || !AAccepts(className, key, drop->position().toPoint())) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) ATake(className, key);
    return true;
}

} // namespace RecordMime
