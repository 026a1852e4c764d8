#pragma once

#include "Corvelan.ORMClasses.h"

// A record with one column of each kind the documents use.
class TSampleOrm final : public TCustomOrm {
public:
    explicit TSampleOrm(const TDisplayFormats& formats = TDisplayFormats()) : TCustomOrm(formats) {
        Construct();
    }

protected:
    void Initialize() override {
        TMemDataSet& data = DataSet();
        RegisterField(CreateWideStringField(data, QStringLiteral("CD_ITEM"), 5, true));
        RegisterField(CreateFMTBCDField(data, QStringLiteral("QTY_UNITS"), 3, false));
        RegisterField(CreateFMTBCDField(data, QStringLiteral("PRI_UNIT"), 7, false));
        RegisterField(CreateFMTBCDField(data, QStringLiteral("IMP_TOTAL"), 3, false));
        RegisterField(CreateFloatField(data, QStringLiteral("DEC_WEIGHT"), 0, false));
        RegisterField(CreateDateTimeField(data, QStringLiteral("DTE_DELIVERY"), 0, false));
        RegisterField(CreateWideStringField(data, QStringLiteral("IS_URGENT"), 1, false));
        RegisterField(CreateIntegerField(data, QStringLiteral("ID"), 0, false));
        data.CreateDataSet();
    }
};
