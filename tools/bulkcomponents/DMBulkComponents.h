#pragma once

#include "Corvelan.DBTypes.h"
#include "Corvelan.LanguageLocation.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class TCustomOrm;

// The SQL texts of the configuration-components bulk tool.
namespace DMBulkComponents {

// The texts the list may be ordered by (the screen's order boxes); nothing else
// reaches ORDER BY.
const QStringList& OrderTexts();
extern const QString DefaultOrder;

struct TSearchStatements {
    QStringList Count;
    QStringList Rows;
    QVariantMap Params;
    // The row query with every bound value written in, for display only.
    QString Memo;
};

// The count and the rows of the configuration rows matching the criteria (a
// TBulkConfigCompSearchOrm), with their parent item and its item type left-joined. A
// criterion that fits no form raises EInvalidCriterion; an order text outside
// OrderTexts() raises Exception.
TSearchStatements SearchStatements(const TCustomOrm& ACriteria, const QString& AOrderBy, TDBType ADBType,
                                   TLanguageLocation ALanguage);

// The lists of the parent-item criteria.
extern const QStringList QItemTypes;
extern const QStringList QFamilies;
extern const QStringList QPackageTypes;
extern const QStringList QWarnings;
extern const QStringList QColors;

extern const QStringList CountItem;
extern const QStringList CountConfigurationRow;
extern const QStringList DeleteConfigurationRow;
extern const QStringList ChangeComponent;
extern const QStringList InsertComponent;
extern const QStringList HighestNumber;
// One stored row's formulas, package and path from the bound values; a null value keeps
// the stored one.
const QStringList& UpdateRowFormulas();
// The columns UpdateRowFormulas binds, each as ":prm<column>".
const QStringList& UpdatedColumns();

} // namespace DMBulkComponents
