#pragma once

#include <QByteArray>
#include <QString>

// How reading a picture file for a station's photo went.
enum class TPhotoRead { Read, NotAPicture, TooLarge };

// The picture of the file as the bytes of a PNG file, whatever format the file holds;
// a picture whose decoded size passes the allocation limit is not decoded.
TPhotoRead ReadPhotoAsPng(const QString& APath, QByteArray& APng);
