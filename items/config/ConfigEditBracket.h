#pragma once

#include "Corvelan.ORMClasses.h"

#include <exception>

// Runs `body` with the record in edit; a record the call put into edit is posted
// afterwards, also when `body` fails (the body's failure is the one that counts).
template <class TBody> auto WithinEdit(TCustomOrm& ARecord, TBody body) {
    if (ARecord.DataSet().CanModify()) return body();
    ARecord.Edit();
    try {
        auto result = body();
        ARecord.Post();
        return result;
    } catch (...) {
        try {
            ARecord.Post();
        } catch (const std::exception&) { // the evaluation's own failure is reported
        }
        throw;
    }
}
