#pragma once

// The only writers of INTL_TABLES and INTL_FIELDS, the English and Spanish display
// names of tables and columns. A second registration of a name replaces both texts.

#include "Corvelan.DBController.h"
#include "DB_IntlTables.h"

#include <memory>

void InsertIntlTableName(TDBController& ADB, const QString& ATableName, const QString& Aen_GB,
                         const QString& Aes_ES);
void InsertIntlFieldName(TDBController& ADB, const QString& ATableName, const QString& AFieldName,
                         const QString& Aen_GB, const QString& Aes_ES);

struct TNameStatements;

// The same for many names: on Firebird one statement per name, prepared once for the
// writer's life (inside one transaction, where the connection keeps its statements).
class TIntlNamesWriter {
public:
    explicit TIntlNamesWriter(TDBController& ADB);
    ~TIntlNamesWriter();
    TIntlNamesWriter(const TIntlNamesWriter&) = delete;
    TIntlNamesWriter& operator=(const TIntlNamesWriter&) = delete;

    void TableName(const QString& ATableName, const QString& Aen_GB, const QString& Aes_ES);
    void FieldName(const QString& ATableName, const QString& AFieldName, const QString& Aen_GB,
                   const QString& Aes_ES);

private:
    void Write(std::unique_ptr<TQuery>& AStatement, const TNameStatements& AStatements,
               const QVariantMap& AParams);

    TDBController& FDB;
    std::unique_ptr<TQuery> FTables;
    std::unique_ptr<TQuery> FFields;
};
