#pragma once

#include "ControllerMasterData.h"
#include "IntlBanksEnterprise.h"
#include "ModelBanksEnterprise.h"

class TBanksEnterpriseView;

// The enterprise banks screen, opened by the name "TBanksEnterpriseController": ordered by
// code or by name from the row legends; the receivables and remittances pick from it and
// take its dragged rows ("TBankEnterpriseOrm" and the code).
class TBanksEnterpriseController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TBanksEnterpriseController(TSetup& ASetup);

    TBanksEnterpriseModel& Model() const { return static_cast<TBanksEnterpriseModel&>(MasterModel()); }
    TBanksEnterpriseView* BanksView() const;

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;
    QString DragClass() const override { return QStringLiteral("TBankEnterpriseOrm"); }

private:
    TIntlBanksEnterprise FIntlBanksEnterprise;
};
