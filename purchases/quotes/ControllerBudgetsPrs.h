#pragma once

#include "ControllerPurchaseDocuments.h"
#include "ModelBudgetsPrs.h"

class TLinBdgPrsController;

// The form of the purchase quotes' screen: the document screen under the quote's name.
class TBudgetsPrsView : public TDocumentView {
    Q_OBJECT

public:
    explicit TBudgetsPrsView(QWidget* AOwner = nullptr);
};

// The purchase quotes' screen: the purchase document screen with the quote's header
// (the supplier's own code beside the supplier), texts and list. Opened by the name
// "TBudgetsPrsController", and located by ID_BDG_PRS.
class TBudgetsPrsController : public TPurchaseDocumentsController {
    Q_OBJECT

public:
    explicit TBudgetsPrsController(TSetup& ASetup);
    ~TBudgetsPrsController() override;

    // The line window of the edited quote; nullptr before its first use.
    TLinBdgPrsController* LineWindow() const;
    TBudgetsPrsModel& Model() const { return static_cast<TBudgetsPrsModel&>(PricedModel()); }

    QLineEdit*& EditNM_BDG_PRS = EditNumber;
    QLineEdit*& EditDTE_BDG_PRS = EditDate;
    QLineEdit* EditHIS_CODE_H = nullptr;

protected:
    TDocumentView* NewView() const override { return new TBudgetsPrsView; }
    std::unique_ptr<THeaderOrm> NewDocument() const override;
    QList<TDocumentColumn> ListColumns() const override;
    void LoadDocument(const QString& AId, THeaderOrm& ADocument) override;
    void LoadLines(const QString& AId, THeaderOrm& ADocument) override;
    std::unique_ptr<TPricedLinesController> NewLineWindow(THeaderOrm& ADocument, bool AEditing) override;
    void RegisterHeader() override;
    // A quote a later document copied keeps the supplier code of the general tab; the
    // header's twin stays editable.
    QWidget* PartyEditor() const override;
    QString Caption() const override;
    std::vector<TConversionCommand> ConversionCommands() override;
    QString SeriesScreen() const override { return QStringLiteral("TSeriesBdgPrsController"); }
};
