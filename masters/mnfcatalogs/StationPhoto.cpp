#include "StationPhoto.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QScopeGuard>

namespace {

constexpr int AllocationLimitMB = 512;
constexpr qint64 BytesPerPixel = 4;

bool FitsTheLimit(const QSize& ASize) {
    return !ASize.isValid() ||
           qint64(ASize.width()) * ASize.height() * BytesPerPixel <= qint64(AllocationLimitMB) * 1024 * 1024;
}

} // namespace

TPhotoRead ReadPhotoAsPng(const QString& APath, QByteArray& APng) {
    QImageReader reader(APath);
    reader.setAutoTransform(true);
    if (!reader.canRead()) return TPhotoRead::NotAPicture;
    if (!FitsTheLimit(reader.size())) return TPhotoRead::TooLarge;
    const int previous = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(AllocationLimitMB);
    const auto restore = qScopeGuard([previous] { QImageReader::setAllocationLimit(previous); });
    const QImage image = reader.read();
    if (image.isNull()) return TPhotoRead::NotAPicture;
    QBuffer buffer(&APng);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A light compression: a photo is stored once and a large one must not keep the user waiting.
    writer.setQuality(80);
    if (!writer.write(image)) return TPhotoRead::NotAPicture;
    return TPhotoRead::Read;
}
