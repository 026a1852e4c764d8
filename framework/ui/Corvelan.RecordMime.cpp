#include "Corvelan.RecordMime.h"

#include <QDataStream>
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

} // namespace RecordMime
