#pragma once

#include "Corvelan.ReportData.h"

#include <functional>
#include <memory>

class TQuery;

// Copies every remaining row of an open query into a report dataset; the fields are the
// query's columns. With keep, only the rows it accepts, asked on the query's current row.
std::shared_ptr<TMemoryDataset> DatasetFromQuery(const QString& userName, TQuery& query,
                                                 const std::function<bool(const TQuery&)>& keep = {});
