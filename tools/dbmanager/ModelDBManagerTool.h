#pragma once

#include "Corvelan.DBCustomModel.h"

#include <QString>

#include <memory>
#include <vector>

// One field of a table of the query manager's tree.
struct TFieldOrm {
    QString FName;
    bool FKey = false;
};

// One table of the tree with its fields.
struct TTableOrm {
    QString FName;
    std::vector<std::unique_ptr<TFieldOrm>> FFields;
};

using TTableList = std::vector<std::unique_ptr<TTableOrm>>;

// The query manager's model. It holds no statement and runs none: the text typed on
// the screen never reaches the database.
class TDBManagerToolModel : public TDBCustomModel {
public:
    TDBManagerToolModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                        bool AInitialize);

    void InitializeReports() override {}
    // Meant to list the database's tables; lists none.
    void FeedTableNames(TTableList& ATables) const;
};
