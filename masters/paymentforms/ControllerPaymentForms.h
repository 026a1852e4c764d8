#pragma once

#include "ControllerMasterData.h"
#include "IntlPaymentForms.h"
#include "ModelPaymentForms.h"

class TPaymentFormsView;

// The payment-forms screen.
class TPaymentFormsController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TPaymentFormsController(TSetup& ASetup);

    TPaymentFormsModel& Model() const { return static_cast<TPaymentFormsModel&>(MasterModel()); }
    TPaymentFormsView* PaymentFormsView() const;

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    QString DragClass() const override { return QStringLiteral("TPaymentFormOrm"); }
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;

private:
    TIntlPaymentForms FIntlPaymentForms;
};
