#pragma once

#include "ORMFreeFields.h"
#include "SettingsHistory.h"

// The SQL of the free-fields model.
namespace DMFreeFields {

// FREE_FIELDS as a history, with every column of the record.
inline TSettingsHistory::TDefinition FreeFields() {
    return {QStringLiteral("FREE_FIELDS"), QStringLiteral("CD_FREE_FIELDS"),
            StoredNames(TFreeFieldsOrm::Columns())};
}

} // namespace DMFreeFields
