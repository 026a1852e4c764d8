#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// The bytes of a plain red picture in that format ("PNG", "JPG", ...).
inline QByteArray PictureBytes(int AWidth, int AHeight, const char* AFormat) {
    QImage image(AWidth, AHeight, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, AFormat);
    return bytes;
}
