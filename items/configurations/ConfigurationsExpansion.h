#pragma once

#include "ConfigEvaluationContext.h"
#include "ModelConfigurations.h"
#include "ORMItems.h"

#include <QHash>
#include <QSet>
#include <QVariantMap>

// The field names a record of the class is declared with.
inline QSet<QString> DeclaredFieldNames(const TCustomOrm& ARecord) {
    QSet<QString> names;
    for (int i = 0; i < ARecord.DataSet().FieldCount(); ++i)
        names.insert(ARecord.DataSet().Field(i).FieldName());
    return names;
}

struct TConfigurationsModel::TItemFacts {
    bool Read = false;
    bool Exists = false;
    QString Description;
    QString Station;
    QString StationDescription;
    struct TProperty {
        QString Code;
        QString Value;
        QString DataType;
        int MaxLength = 0;
        int Decimals = 0;
    };
    QList<TProperty> Properties;
    TFixed Price;
    TFixed Cost;
};

// What one call reads once: rows per parent, facts per item, and the compiled formulas.
struct TConfigurationsModel::TExpansion {
    explicit TExpansion(const TDisplayFormats& AFormats)
        : ItemColumns(DeclaredFieldNames(TItemOrm(AFormats))),
          MemberColumns(DeclaredFieldNames(TConfigMemberOrm(AFormats))) {}

    TConfigEvaluationContext Context;
    int Queries = 0;
    // Kept prepared for the whole call (which runs in one transaction).
    std::unique_ptr<TQuery> QRows;
    std::unique_ptr<TQuery> QFacts;
    std::unique_ptr<TQuery> QProperties;
    TConfigMemberOrm::TSynonyms Synonyms;
    QHash<QString, std::vector<QVariantMap>> Rows;
    QHash<QString, TItemFacts> Items;
    const QSet<QString> ItemColumns;
    const QSet<QString> MemberColumns;
};
