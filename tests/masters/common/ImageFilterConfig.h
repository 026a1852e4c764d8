#pragma once

#include "Corvelan.ConfigInvoicing.h"
#include "ORMParameters.h"

#include <memory>

// Makes the application's configuration for the settings with enterprise parameters that
// take PNG and JPEG pictures, as the screens with picture drops read them.
inline void ConfigureImageFilter(TSetup& ASetup) {
    AppConfig = std::make_unique<TConfiguration>(ASetup);
    auto parameters = std::make_unique<TParametersOrm>(TDisplayFormats());
    parameters->New();
    parameters->Field(QStringLiteral("FILTER_IMAGES"))
        .SetAsString(QStringLiteral("PNG|*.png|JPG|*.jpg;*.jpeg"));
    AppConfig->AssignExternalParameters(std::move(parameters));
}
