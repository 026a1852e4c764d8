#pragma once

#include "Corvelan.ORMClasses.h"

#include <QList>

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

// Posts a record whose required columns may be missing (an item that was not found, a
// new row not filled in yet).
inline void PostAllowingMissingValues(TCustomOrm& ARecord) {
    QList<TOrmField*> required;
    for (TOrmField* field : ARecord.Fields())
        if (field->Required()) {
            required << field;
            field->SetRequired(false);
        }
    const auto restore = [&] {
        for (TOrmField* field : required)
            field->SetRequired(true);
    };
    try {
        ARecord.Post();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
