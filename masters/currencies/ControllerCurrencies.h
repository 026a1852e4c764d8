#pragma once

#include "ControllerMasterData.h"
#include "IntlCurrencies.h"
#include "ModelCurrencies.h"

class TCurrenciesView;

// The currencies screen. A failed save goes to the message line, never to the
// application's failure report, and the edit stays open with the values typed.
class TCurrenciesController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TCurrenciesController(TSetup& ASetup);

    TCurrenciesModel& Model() const { return static_cast<TCurrenciesModel&>(MasterModel()); }
    TCurrenciesView* CurrenciesView() const;

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;
    bool ShowsSaveFailures() const override { return true; }
    // The failure's own text.
    QString RefreshFailureText(const QString& AFailure) const override { return AFailure; }

private:
    TIntlCurrencies FIntlCurrencies;
};
