#pragma once

#include "Corvelan.ReportData.h"

#include <memory>

class TQuery;

// Copies every remaining row of an open query into a report dataset; the fields are the
// query's columns.
std::shared_ptr<TMemoryDataset> DatasetFromQuery(const QString& userName, TQuery& query);
