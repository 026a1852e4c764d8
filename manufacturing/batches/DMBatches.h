#pragma once

#include <QString>
#include <QStringList>

// The statements of the batches; every value is a parameter.
namespace DMBatches {

// The batches with their state's description and the figures of their orders. The
// search and the order are added after it.
QStringList Batches();
// The same for one batch (:prmID_BATCH).
QStringList Batch();
QStringList Orders();  // the orders of :prmID_BATCH
QStringList States();  // the history of :prmID_BATCH, by time
QString InsertBatch(); // the stored columns as :prm<COLUMN>
QString UpdateBatch(); // the editable columns; :prmID_BATCH
QString UidTaken();    // :prmUID_BATCH

} // namespace DMBatches
