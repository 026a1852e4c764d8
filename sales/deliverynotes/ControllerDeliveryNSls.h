#pragma once

#include "ControllerSalesDocuments.h"
#include "ModelDeliveryNSls.h"

class TLinDlnSlsController;

// The form of the sales delivery notes' screen: the document screen under the note's name.
class TDeliveryNSlsView : public TDocumentView {
    Q_OBJECT

public:
    explicit TDeliveryNSlsView(QWidget* AOwner = nullptr);
};

// The sales delivery notes' screen: the sales document screen with no expected date, the
// note's texts and list, its list filter, its conversion into an invoice, and printing at
// once with its series' design. Opened by the name "TDeliveryNSlsController", and located
// by ID_DLN_SLS.
class TDeliveryNSlsController : public TSalesDocumentsController {
    Q_OBJECT

public:
    explicit TDeliveryNSlsController(TSetup& ASetup);
    ~TDeliveryNSlsController() override;

    // The line window of the edited note; nullptr before its first use.
    TLinDlnSlsController* LineWindow() const;
    TDlnSlsModel& Model() const { return static_cast<TDlnSlsModel&>(PricedModel()); }

    QLineEdit*& EditNM_DLN_SLS = EditNumber;
    QLineEdit*& EditDTE_DLN_SLS = EditDate;

protected:
    TDocumentView* NewView() const override { return new TDeliveryNSlsView; }
    std::unique_ptr<THeaderOrm> NewDocument() const override;
    QList<TDocumentColumn> ListColumns() const override;
    void LoadDocument(const QString& AId, THeaderOrm& ADocument) override;
    void LoadLines(const QString& AId, THeaderOrm& ADocument) override;
    std::unique_ptr<TPricedLinesController> NewLineWindow(THeaderOrm& ADocument, bool AEditing) override;
    QString ExpectedDateColumn() const override { return {}; }
    QString SeriesScreen() const override { return QStringLiteral("TSeriesDlnSlsController"); }
    bool PrintsWithSeriesDesign() const override { return true; }
    // "Convertir en Factura".
    std::vector<TConversionCommand> ConversionCommands() override;
    QString Caption() const override;
    void SetKindTexts() override;
    QString CodeLabel() const override;
    QList<TOrderMark> OrderMarks() const override { return CardOrderMarks(QStringLiteral("CD_CUSTOMER")); }
    const TFilterPanelItems& FilterItems() const override;
    // Asked without waiting: the answer deletes, unless the screen closed meanwhile.
    void ConfirmDelete(const std::function<void()>& AConfirmed) override;
    bool KeepsPageAfterDelete() const override { return true; }
    // A stored note keeps the series and number modes the last edit left, but a note an
    // invoice line names keeps its series and number.
    void EditStarted(TEditState AState, bool AReferenced) override;
    void EditEnded() override;

private:
    void KeepNumberModes(bool AKeep);

    TMode FNumberMode = TMode::fmEdit;
    TMode FSeriesMode = TMode::fmEdit;
};
