#include "Corvelan.LocalTimeZone.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

void ReadLocalTimeZoneOnce() {
    if (qEnvironmentVariableIsSet("TZ")) return;
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
}
