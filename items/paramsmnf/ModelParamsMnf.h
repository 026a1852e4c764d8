#pragma once

#include "Corvelan.DBCustomModel.h"
#include "ORMParamsMnf.h"
#include "SettingsHistory.h"

#include <memory>

// The manufacturing parameters, kept as versions: the newest row of PARAMS_MNF is in
// force, and saving adds a row that the database numbers. Also the colours (COLORS)
// the parameters choose from.
class TParamsMnfModel : public TDBCustomModel {
public:
    TParamsMnfModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TParamsMnfModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}

    // The version in force; without one every field is empty and CD_PARAMS_MNF is -1.
    std::unique_ptr<TParamsMnfOrm> GetCurrent() const;
    // The raw material's colour; empty when none is set or there is no version.
    QString GetRawColor() const;
    bool TableIsEmpty() const { return FHistory.IsEmpty(); }
    // Adds the record's values as the new version by the user, now. A value that cannot
    // be taken stores nothing.
    void Save(const TCustomOrm& ARecord, const QString& AUser);
    void Refresh();

    void RefreshColors();
    TQuery& Colors() const { return *FColors; }

private:
    TSettingsHistory FHistory;
    std::unique_ptr<TQuery> FColors;
};
