#pragma once

#include "ControllerSalesDocuments.h"
#include "ModelOrdersSls.h"

class TLinOrdSlsController;

// The form of the sales orders' screen: the document screen under the order's name.
class TOrdersSlsView : public TDocumentView {
    Q_OBJECT

public:
    explicit TOrdersSlsView(QWidget* AOwner = nullptr);
};

// The sales orders' screen: the sales document screen with the order's header (its
// estimated date and the customer's own code beside the customer), texts, list and
// conversions. Opened by the name "TOrdersSlsController", and located by ID_ORD_SLS.
class TOrdersSlsController : public TSalesDocumentsController {
    Q_OBJECT

public:
    explicit TOrdersSlsController(TSetup& ASetup);
    ~TOrdersSlsController() override;

    // The line window of the edited order; nullptr before its first use.
    TLinOrdSlsController* LineWindow() const;
    TOrdSlsModel& Model() const { return static_cast<TOrdSlsModel&>(PricedModel()); }

    QLineEdit*& EditNM_ORD_SLS = EditNumber;
    QLineEdit*& EditDTE_ORD_SLS = EditDate;
    QLineEdit* EditHIS_CODE_H = nullptr;

protected:
    TDocumentView* NewView() const override { return new TOrdersSlsView; }
    std::unique_ptr<THeaderOrm> NewDocument() const override;
    QList<TDocumentColumn> ListColumns() const override;
    void LoadDocument(const QString& AId, THeaderOrm& ADocument) override;
    void LoadLines(const QString& AId, THeaderOrm& ADocument) override;
    std::unique_ptr<TPricedLinesController> NewLineWindow(THeaderOrm& ADocument, bool AEditing) override;
    QString ExpectedDateColumn() const override { return QStringLiteral("DTE_ESTIMATED"); }
    // The filter popover shows its criteria, but the order list is not narrowed by them.
    void SetListFilter(std::unique_ptr<TFilterDocsOrm>) override {}
    void RegisterHeader() override;
    QString Caption() const override;
    void SetKindTexts() override;
    QString CodeLabel() const override;
    QList<TOrderMark> OrderMarks() const override { return CardOrderMarks(QStringLiteral("CD_CUSTOMER")); }
    // "Convertir en Albarán" and "Convertir en Factura", in that order.
    std::vector<TConversionCommand> ConversionCommands() override;
};
