#pragma once

#include "Corvelan.DBCustomModel.h"

#include <memory>

// A stored tooltip: a control's name and its text.
struct TToolTip {
    QString Name;
    QString Tip;
};

// The tooltip texts of the system database (TOOLTIPS), read only: the modules that
// have texts, then the texts of one module, each walked row by row.
class TToolTipsManagementModel : public TDBCustomModel {
public:
    TToolTipsManagementModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                             bool AInitialize);
    ~TToolTipsManagementModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() {}

    // The module names, in ascending order.
    void LoadDataFromDB();
    bool Eof() const { return FEOF; }
    void Next();
    QString GetCurrent() const;

    // The texts of the module, by ascending name.
    void LoadToolTipsFromDB(const QString& AModule);
    bool ToolTipEof() const { return FToolTipEOF; }
    void NextToolTip();
    TToolTip GetCurrentToolTip() const;

private:
    std::unique_ptr<TQuery> FModules;
    std::unique_ptr<TQuery> FToolTips;
    bool FEOF = true;
    bool FToolTipEOF = true;
};
