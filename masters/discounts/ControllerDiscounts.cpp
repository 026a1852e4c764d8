#include "ControllerDiscounts.h"

#include "Corvelan.Setup.h"
#include "ViewDiscounts.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TDiscountsController::TDiscountsController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amDiscounts, TAppGroup::agInvoicing),
      FIntlDiscounts(ASetup.Language()) {
    SetModel(std::make_unique<TDiscountsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TDiscountsView* TDiscountsController::DiscountsView() const {
    return static_cast<TDiscountsView*>(View());
}

TMasterDataView* TDiscountsController::CreateMasterView() {
    return new TDiscountsView;
}

TMasterRowStyle TDiscountsController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("DiscountStyle"),
            63,
            {450, 60},
            {{77,
              {L::SortCaption(QStringLiteral("Code"), QStringLiteral("CD_DISCOUNT")),
               L::SortCaption(QStringLiteral("Name"), QStringLiteral("DS_DISCOUNT")),
               L::SortCaption(QStringLiteral("Percentage"), QStringLiteral("PRC_DISCOUNT"))}},
             {211,
              {L::ValueOf(QStringLiteral("CD_DISCOUNT")), L::ValueOf(QStringLiteral("DS_DISCOUNT")),
               L::ValueOf(QStringLiteral("PRC_DISCOUNT"))}}}};
}

void TDiscountsController::RegisterEditors() {
    TDiscountsView* view = DiscountsView();
    view->BtnDsgReports->setVisible(false);
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_DISCOUNT, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_DISCOUNT, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditPRC_DISCOUNT, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->CheckBoxOVER_PREVIOUS, TMode::fmEdit);
    view->ModeListAdd(view->CheckBoxFINANCIAL, TMode::fmEdit);
    Bind(view->EditCD_DISCOUNT, QStringLiteral("CD_DISCOUNT"));
    Bind(view->EditDS_DISCOUNT, QStringLiteral("DS_DISCOUNT"));
    Bind(view->EditPRC_DISCOUNT, QStringLiteral("PRC_DISCOUNT"));
    Bind(view->CheckBoxOVER_PREVIOUS, QStringLiteral("OVER_PREVIOUS"));
    Bind(view->CheckBoxFINANCIAL, QStringLiteral("FINANCIAL"));
}

QString TDiscountsController::Caption() const {
    return TIntlDiscounts(Setup().Language()).Caption;
}

void TDiscountsController::SetLabelTexts() {
    FIntlDiscounts.ChangeLanguage(Setup().Language());
    TDiscountsView* view = DiscountsView();
    view->LabelCode->setText(FIntlDiscounts.LabelCode);
    view->LabelName->setText(FIntlDiscounts.LabelName);
    view->LabelPercentage->setText(FIntlDiscounts.LabelPercentage);
    view->CheckBoxOVER_PREVIOUS->setText(FIntlDiscounts.CheckBoxOVER_PREVIOUS);
    view->CheckBoxFINANCIAL->setText(FIntlDiscounts.CheckBoxFINANCIAL);
}

QString TDiscountsController::OrderLabel(const QString& AField) const {
    if (AField == QLatin1String("DS_DISCOUNT")) return FIntlDiscounts.LabelName;
    if (AField == QLatin1String("PRC_DISCOUNT")) return FIntlDiscounts.LabelPercentage;
    return FIntlDiscounts.LabelCode;
}

void TDiscountsController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    ARow.SetCaption(QStringLiteral("BtnOrderByCode"), FIntlDiscounts.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByName"), FIntlDiscounts.LabelName);
    ARow.SetCaption(QStringLiteral("BtnOrderByPercentage"), FIntlDiscounts.LabelPercentage);
}

QWidget* TDiscountsController::CodeEditor() const {
    return DiscountsView()->EditCD_DISCOUNT;
}

QWidget* TDiscountsController::DescriptionEditor() const {
    return DiscountsView()->EditDS_DISCOUNT;
}
