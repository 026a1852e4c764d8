#pragma once

#include "Corvelan.Setup.h"
#include "ModelFreeFields.h"

// The free-field labels for the entity screens, without a window: a screen makes
// one, asks for its fields 1 to 10 and frees it. The labels are read once.
class TFreeFieldsController {
public:
    explicit TFreeFieldsController(TSetup& ASetup);

    // The caller owns the record.
    std::unique_ptr<TFreeFieldsOrm> GetCurrentFreeFields() const;

    // The free field of that number (1 to 10): a null label leaves both arguments as
    // they are but Exists false; otherwise ALabel takes the label as stored and
    // AExists tells whether it holds more than blanks. Other numbers change nothing.
    void GetFreeFValueAgents(bool& AExists, QString& ALabel, int ANumber) const;
    void GetFreeFValueWorkers(bool& AExists, QString& ALabel, int ANumber) const;
    void GetFreeFValueCustomers(bool& AExists, QString& ALabel, int ANumber) const;
    void GetFreeFValueSuppliers(bool& AExists, QString& ALabel, int ANumber) const;
    // Numbers 1 to 5 read ITEM_FIELD_PRS_1 to 5, numbers 6 to 10 ITEM_FIELD_SLS_1 to 5.
    void GetFreeFValueItems(bool& AExists, QString& ALabel, int ANumber) const;

    // The label column of an entity's free field; empty for a number outside 1 to 10.
    static QString AgentsColumn(int ANumber);
    static QString ItemsColumn(int ANumber);

    TFreeFieldsModel& Model() { return FModel; }

private:
    void GetFreeFValue(const QString& AColumn, bool& AExists, QString& ALabel) const;

    TFreeFieldsModel FModel;
};
