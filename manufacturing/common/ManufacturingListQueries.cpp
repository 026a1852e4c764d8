#include "ManufacturingListQueries.h"

#include "ModelOrdersMnf.h"

void RegisterManufacturingListQueries() {
    RegisterOrdersMnfListQuery();
}
