#include "Corvelan.ORMImage.h"

#include <QLabel>
#include <QPixmap>

bool GetBitmap(const TOrmField& AField, QLabel& AImage) {
    return GetBitmap(AField.IsNull() ? QByteArray() : AField.AsBytes(), AImage);
}

bool GetBitmap(const QByteArray& ABytes, QLabel& AImage) {
    QPixmap picture;
    if (ABytes.isEmpty() || !picture.loadFromData(ABytes)) {
        AImage.clear();
        return false;
    }
    AImage.setPixmap(picture);
    return true;
}
