#include "LogisticsListQueries.h"

#include "ModelTransports.h"

void RegisterLogisticsListQueries() {
    RegisterTransportsListQuery();
}
