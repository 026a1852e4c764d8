#pragma once

#include "Corvelan.DBController.h"
#include "Corvelan.DisplayFormats.h"

#include <QString>

// One row of VIEW_LAYOUT: the saved layouts of one view for one user.
class TViewLayoutModel {
public:
    TViewLayoutModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats);

    QString UserName;
    QString ViewName;
    QString LayoutMainView;
    QString LayoutLinesView;
    QString LayoutAuxView;

    // Reads the three layouts of the key; without a row they keep their values.
    void LoadViewLayoutFromDB();
    // Replaces the key's row (regardless of case on Firebird and InterBase) in one transaction.
    void SaveViewLayoutToDB();
    void CleanViewLayoutOnDB();

    TDBController& DBController() const { return FDBController; }

private:
    void DeleteKey();
    void BindKey(TQuery& AQuery) const;

    TDBController& FDBController;
};
