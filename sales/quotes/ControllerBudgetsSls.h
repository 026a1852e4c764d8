#pragma once

#include "ControllerSalesDocuments.h"
#include "ModelBudgetsSls.h"

class TLinBdgSlsController;

// The sales quotes' screen: the sales document screen with the quote's texts, list and
// conversions. Opened by the name "TBudgetsSlsController".
class TBudgetsSlsController : public TSalesDocumentsController {
    Q_OBJECT

public:
    explicit TBudgetsSlsController(TSetup& ASetup);
    ~TBudgetsSlsController() override;

    // The line window of the edited quote; nullptr before its first use.
    TLinBdgSlsController* LineWindow() const;
    TBudgetsSlsModel& Model() const { return static_cast<TBudgetsSlsModel&>(PricedModel()); }

    QLineEdit*& EditNM_BDG_SLS = EditNumber;
    QLineEdit*& EditDTE_BDG_SLS = EditDate;

protected:
    std::unique_ptr<THeaderOrm> NewDocument() const override;
    QList<TDocumentColumn> ListColumns() const override;
    void LoadDocument(const QString& AId, THeaderOrm& ADocument) override;
    void LoadLines(const QString& AId, THeaderOrm& ADocument) override;
    std::unique_ptr<TPricedLinesController> NewLineWindow(THeaderOrm& ADocument, bool AEditing) override;
    QString Caption() const override;
    void SetKindTexts() override;
    QString CodeLabel() const override;
    std::vector<TConversionCommand> ConversionCommands() override;
};

// Registers the sales documents' screens with the controllers manager.
void RegisterSalesControllers();
