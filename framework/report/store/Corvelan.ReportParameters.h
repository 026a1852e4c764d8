#pragma once

#include <QVariantMap>

class TDBController;

// The enterprise parameters in force, as the reports read them (enterprise name, address,
// working date, copies by default, ...). The running configuration can stand behind it;
// until then the enterprise database is read directly.
class TReportParameters {
public:
    virtual ~TReportParameters() = default;
    // The row in force by upper-case column name; empty when there is none.
    virtual QVariantMap Values() = 0;
};

// The PARAMETERS row with the highest CD_PARAMETERS of an enterprise database.
class TDBReportParameters final : public TReportParameters {
public:
    explicit TDBReportParameters(TDBController& ADB) : FDB(ADB) {}
    QVariantMap Values() override;

private:
    TDBController& FDB;
};
