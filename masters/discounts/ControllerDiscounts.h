#pragma once

#include "ControllerMasterData.h"
#include "IntlDiscounts.h"
#include "ModelDiscounts.h"

class TDiscountsView;

// The discounts screen, and without a window the discount lookup of the document
// screens. The form has no design button: while it is shown, the application's
// report-design command designs its list.
class TDiscountsController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TDiscountsController(TSetup& ASetup);

    TDiscountsModel& Model() const { return static_cast<TDiscountsModel&>(MasterModel()); }
    TDiscountsView* DiscountsView() const;
    // The discount of that code as a new record owned by the caller (see TDiscountsModel).
    std::unique_ptr<TDiscountOrm> GetDiscount(const QString& ACode) const {
        return Model().GetDiscount(ACode);
    }

protected:
    bool TakesReportDesignCommand() const override { return true; }
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;

private:
    TIntlDiscounts FIntlDiscounts;
};
