#pragma once

#include "EnterpriseTables.h"

#include <QString>
#include <QVariantMap>

// An enterprise database with workers, their files (numbered by the database), the
// categories and contract types they refer to, and the default search definitions.
class WorkersDatabase : public EnterpriseTables {
public:
    WorkersDatabase();

    void AddWorker(const QString& code, const QVariantMap& values = {});
    void AddFile(const QString& worker, const QString& name);
    void AddCategory(const QString& code, const QString& description);
    void AddContractType(const QString& code, const QString& description);
    // Every delete of a worker row fails from now on.
    void RefuseWorkerDeletes();
    QString Stored(const QString& sql, const QVariantMap& params = {}) {
        return Column(sql, params).value(0);
    }
    qint64 Files(const QString& worker);
};
