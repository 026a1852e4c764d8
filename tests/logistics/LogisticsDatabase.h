#pragma once

#include "TestTemplates.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// A whole enterprise database without rows but the default search definitions of the
// carriers, with helpers to add carriers, their files, warehouses and the rows that
// name them.
class LogisticsDatabase : public EnterpriseWithoutRowsCopy {
public:
    LogisticsDatabase();

    void AddTransport(const QString& code, const QVariantMap& values = {});
    void AddTransportFile(const QString& transport, const QString& name, const QByteArray& bytes);
    void AddCustomer(const QString& code, const QString& transport);
    void AddCurrency(const QString& code, const QString& name);
    void AddWarehouse(const QString& code, const QVariantMap& values = {});
    void AddWarehouseEntry(const QString& id, const QString& warehouse);
    // Every delete of a carrier row fails from now on.
    void RefuseTransportDeletes();
    qint64 Files(const QString& transport);
    QString Stored(const QString& sql, const QVariantMap& params = {}) {
        return Column(sql, params).value(0);
    }
};
