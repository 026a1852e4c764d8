#pragma once

#include "Corvelan.DBCustomModel.h"

#include <QString>

// One row of VIEW_LAYOUT: the saved layouts of one view for one user.
class TViewLayoutModel : public TDBCustomModel {
public:
    TViewLayoutModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool Initialize);

    void DoInitialize() override { TDBCustomModel::DoInitialize(); }
    void InitializeReports() override {}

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

private:
    void DeleteKey();
    void BindKey(TQuery& AQuery) const;
};
