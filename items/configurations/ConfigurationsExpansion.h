#pragma once

#include "ConfigEvaluationContext.h"
#include "ModelConfigurations.h"
#include "ORMItems.h"

#include <QHash>
#include <QSet>
#include <QVariantMap>

#include <unordered_map>

// The field names a record of the class is declared with.
inline QSet<QString> DeclaredFieldNames(const TCustomOrm& ARecord) {
    QSet<QString> names;
    for (int i = 0; i < ARecord.DataSet().FieldCount(); ++i)
        names.insert(ARecord.DataSet().Field(i).FieldName());
    return names;
}

struct TConfigurationsModel::TItemFacts {
    bool Exists = false;
    QString Description;
    QString Station;
    QString StationDescription;
    QString CSGObject;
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
// The rows and facts stay where they are while more are read (the expansion holds
// references to them).
struct TConfigurationsModel::TExpansion {
    explicit TExpansion(const TDisplayFormats& AFormats)
        : Blank(std::make_unique<TConfigMemberOrm>(AFormats)),
          ItemColumns(DeclaredFieldNames(TItemOrm(AFormats))), MemberColumns(DeclaredFieldNames(*Blank)) {}

    // Every member starts as a copy of this new one.
    const std::unique_ptr<const TConfigMemberOrm> Blank;
    TConfigEvaluationContext Context;
    int Queries = 0;
    // Kept prepared for the whole call (which runs in one transaction).
    std::unique_ptr<TQuery> QRows;
    std::unique_ptr<TQuery> QFacts;
    std::unique_ptr<TQuery> QProperties;
    TConfigMemberOrm::TSynonyms Synonyms;
    // An expansion reads ahead level by level; a single evaluation reads what it uses.
    bool ReadAhead = false;
    std::unordered_map<QString, std::vector<QVariantMap>> Rows;
    std::unordered_map<QString, TItemFacts> Items;
    // The codes a read ahead asked for: one it could not answer is read alone later.
    QSet<QString> AskedRows;
    QSet<QString> AskedFacts;
    const QSet<QString> ItemColumns;
    const QSet<QString> MemberColumns;
};
