#include "InvoiceLinesFromNotes.h"

#include "ControllerAgents.h"
#include "ControllerGetLinsDlnSls.h"
#include "ControllerInvoicesSls.h"
#include "ControllerSeries.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "ViewCustomDocuments.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

std::unique_ptr<TFilterDlnSlsOrm> InvoiceNotesFilter(TSetup& ASetup, const TSeriesController& ASeries,
                                                     const THeaderOrm& AInvoice) {
    auto filter = std::make_unique<TFilterDlnSlsOrm>(ASetup.DisplayFormats());
    filter->New();
    const auto value = [&AInvoice](const char* AColumn) {
        return AInvoice.Field(QLatin1String(AColumn)).AsString();
    };
    const auto set = [&filter](const char* AColumn, const QString& AValue) {
        if (!AValue.isEmpty()) filter->Field(QLatin1String(AColumn)).SetAsString(AValue);
    };
    const auto flag = [&set](const char* AColumn, bool AOn) { set(AColumn, AOn ? "Y" : "N"); };
    if (!value("CD_CUSTOMER").isEmpty()) {
        set("CD_CUSTOMER", value("CD_CUSTOMER"));
        set("DS_CUSTOMER", value("DS_CUSTOMER"));
    }
    if (const QString series = value("CD_SERIES"); !series.isEmpty()) {
        set("CD_SERIES", series);
        set("DS_SERIES", ASeries.GetDS_SERIES(series));
    }
    const QString paymentForm = value("CD_PAYMENT_FORM");
    if (!paymentForm.isEmpty()) {
        set("CD_PAYMENT_FORM", paymentForm);
        set("DS_PAYMENT_FORM", value("DS_PAYMENT_FORM"));
    }
    const QString reference = value("HIS_DOCUMENT");
    set("HIS_DOCUMENT", reference);
    set("SURCHARGE", value("SURCHARGE"));
    if (const TOrmField& date = AInvoice.Field(QStringLiteral("DTE_INV_SLS")); !date.IsNull())
        filter->Field(QStringLiteral("DTE_BEFORE")).SetAsDateTime(date.AsDateTime());
    if (const QString agent = value("CD_AGENT"); !agent.isEmpty()) {
        set("CD_AGENT", agent);
        set("DS_AGENT", TAgentsController(ASetup).GetDS_AGENT(agent));
    }
    flag("USE_SERIES", true);
    flag("USE_PAYMENT_FORM", !paymentForm.isEmpty());
    flag("USE_HIS_DOCUMENT", !reference.isEmpty());
    flag("USE_AGENT", false);
    flag("USE_SURCHARGE", true);
    flag("USE_DTE_BEFORE", false);
    flag("USE_ADDRESS", false);
    filter->Post();
    return filter;
}

void TInvoicesSlsController::AddLinesFromDeliveryN() {
    TDocumentView* view = DocumentView();
    BtnLinesFromDeliveryN = new QPushButton(view->TabLines);
    BtnLinesFromDeliveryN->setObjectName(QStringLiteral("BtnLinesFromDeliveryN"));
    SetLinesFromDeliveryNTexts();
    if (auto* bar =
            qobject_cast<QHBoxLayout*>(view->BtnNewLine->parentWidget()->layout()->itemAt(0)->layout()))
        bar->insertWidget(bar->indexOf(view->BtnNewLine) + 1, BtnLinesFromDeliveryN);
    view->ModeListAdd(BtnLinesFromDeliveryN, TMode::fmEdit);
    connect(BtnLinesFromDeliveryN, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_LinesFromDeliveryN(); }); });
}

void TInvoicesSlsController::OnClick_LinesFromDeliveryN() {
    if (!Editing() || !CallerManager()) return;
    // The header's typed values count: the customer, the date, the reference.
    ChangeHeader([](THeaderOrm&) {});
    std::unique_ptr<TFilterDlnSlsOrm> filter = InvoiceNotesFilter(Setup(), Series(), *EditDocument());
    const TConfirmSearchEvent answer(this,
                                     [this](TCustomController&, TCustomOrm*) { OnClick_OK_GetLinsDlnSls(); });
    const int index = CallerManager()->Instantiate(
        TControllerClass::Named(TGetLinsDlnSlsController::ClassName), answer, Setup(), false);
    auto& tool = static_cast<TGetLinsDlnSlsController&>(CallerManager()->Controllers(index));
    tool.SetCurrentDocument([self = QPointer<TInvoicesSlsController>(this)]() -> TDocumentLinesEditing* {
        return self && self->Editing() ? self->LinesEditing() : nullptr;
    });
    tool.SetFilter(std::move(filter));
}

void TInvoicesSlsController::OnClick_OK_GetLinsDlnSls() {
    if (!Editing()) return;
    LinesChanged();
    DocumentView()->BringToFront();
    EditHIS_DOCUMENT->setFocus();
}

void TInvoicesSlsController::SetLinesFromDeliveryNTexts() {
    if (!BtnLinesFromDeliveryN) return;
    BtnLinesFromDeliveryN->setText(Text("Delivery notes...", "Albaranes..."));
    BtnLinesFromDeliveryN->setToolTip(
        Text("Lines of delivery notes still to invoice", "Líneas de albaranes pendientes de facturar"));
}
