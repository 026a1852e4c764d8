#include "PlaceLine.h"

#include "Corvelan.ORMClasses.h"

QString PlaceLine(const TCustomOrm& ARecord) {
    return RecordLine(PlaceLinePattern, ARecord);
}
