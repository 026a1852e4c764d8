#include "Corvelan.ORMImage.h"

#include <QLabel>
#include <QPixmap>

bool GetBitmap(const TOrmField& AField, QLabel& AImage) {
    QPixmap picture;
    if (AField.IsNull() || !picture.loadFromData(AField.AsBytes())) {
        AImage.clear();
        return false;
    }
    AImage.setPixmap(picture);
    return true;
}
