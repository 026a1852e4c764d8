#pragma once

#include "ControllerSalesDocuments.h"
#include "ModelInvoicesSls.h"

class TLinInvSlsController;

// The form of the sales invoices' screen: the document screen under the invoice's name.
class TInvoicesSlsView : public TDocumentView {
    Q_OBJECT

public:
    explicit TInvoicesSlsView(QWidget* AOwner = nullptr);
};

// The sales invoices' screen: the sales document screen with the invoice's header (its
// due dates from the receivables' planner and the customer's own code beside the
// customer), texts and list. An issued invoice, with receivables or a journal entry,
// keeps its customer, and a booked one is never deleted. A clone comes from no other
// document. Opened by the name "TInvoicesSlsController", and located by ID_INV_SLS.
class TInvoicesSlsController : public TSalesDocumentsController {
    Q_OBJECT

public:
    explicit TInvoicesSlsController(TSetup& ASetup);
    ~TInvoicesSlsController() override;

    // The line window of the edited invoice; nullptr before its first use.
    TLinInvSlsController* LineWindow() const;
    TInvSlsModel& Model() const { return static_cast<TInvSlsModel&>(PricedModel()); }

    // The due dates of the edited invoice's customer, date and payment form, from the
    // receivables' planner; nothing while none is registered.
    void OnClick_RecalcDueDates();
    // The receivables of the shown invoice from the planner, which moves it to the state
    // of invoices with receivables; the created ones in the target-document window.
    void OnClick_MIGenerateEvents();
    // The shown invoice's journal entry in the accounting database, replacing the old
    // one when the user agrees; its first line kept in ID_BOOK_ENTRY.
    void OnClick_MIGenerateBookEntry();

    // The delivery-note lines still to invoice, for the edited invoice's customer; the
    // lines brought in join the invoice (edit mode only).
    void OnClick_LinesFromDeliveryN();
    // The tool brought lines in: the lines and totals again.
    void OnClick_OK_GetLinsDlnSls();

    QLineEdit*& EditNM_INV_SLS = EditNumber;
    QLineEdit*& EditDTE_INV_SLS = EditDate;
    QLineEdit* EditHIS_CODE_H = nullptr;
    QLineEdit* EditDS_DUE_DATES = nullptr;
    QPushButton* BtnRecalcDS_DUE_DATES = nullptr;
    QPushButton* BtnLinesFromDeliveryN = nullptr;

protected:
    TDocumentView* NewView() const override { return new TInvoicesSlsView; }
    std::unique_ptr<THeaderOrm> NewDocument() const override;
    QList<TDocumentColumn> ListColumns() const override;
    void LoadDocument(const QString& AId, THeaderOrm& ADocument) override;
    void LoadLines(const QString& AId, THeaderOrm& ADocument) override;
    std::unique_ptr<TPricedLinesController> NewLineWindow(THeaderOrm& ADocument, bool AEditing) override;
    QString ExpectedDateColumn() const override { return {}; }
    bool KeepsReferencedParty() const override { return true; }
    QString SeriesScreen() const override { return QStringLiteral("TSeriesInvSlsController"); }
    bool PrintsWithSeriesDesign() const override { return true; }
    // "Generar Eventos" and "Generar Apunte Contable", each disabled while its service
    // is not set.
    std::vector<TConversionCommand> ConversionCommands() override;
    QString ReferencingTable(const QString& AId) override;
    QString DeleteRefusal(const QString& AId) override;
    void CloneTaken(THeaderOrm& ADocument) override;
    void RegisterHeader() override;
    QString Caption() const override;
    void SetKindTexts() override;
    QString CodeLabel() const override;

private:
    // The button of the delivery-note lines beside the new-line button.
    void AddLinesFromDeliveryN();
    void SetLinesFromDeliveryNTexts();
    // The planner's due dates of the invoice, as many whole dates as its column holds;
    // empty without a planner.
    QString PlannedDueDates(const THeaderOrm& AInvoice);
};
