#pragma once

#include "Corvelan.DBTypes.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.MemTable.h"

#include <QStringList>
#include <QVariantMap>

class TCustomOrm;

// The composition query's result table and statements.
class TDataModuleQueryDeployments {
public:
    enum TColumn : int {
        qdCdParent,
        qdNmComponent,
        qdDsParent,
        qdFormulaCdComponent,
        qdCdComponent,
        qdDsComponent,
        qdFormulaQtyQuantity,
        qdQuantity,
        qdFormulaDimX,
        qdDimX,
        qdFormulaDimY,
        qdDimY,
        qdFormulaDimZ,
        qdDimZ,
        qdColumnCount
    };

    TDataModuleQueryDeployments();

    // The columns a list may be ordered by, as the statement reads them.
    static const QStringList& OrderColumns();

    struct TStatements {
        QStringList Count;
        QStringList Rows;
        // The rows' statement with the typed values written in, for display.
        QStringList Memo;
        QVariantMap Params;
    };
    // Every typed value a parameter; a criterion that fits no form raises
    // EInvalidCriterion before any statement is made.
    static TStatements SearchStatements(const TCustomOrm& ACriteria, const QString& AOrderBy, TDBType ADBType,
                                        TLanguageLocation ALanguage);

    TMemTable MQueryDeployments;
};
