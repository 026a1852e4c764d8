#pragma once

#include "ControllerCustomDocuments.h"
#include "ModelBudgetsSls.h"
#include "PartyLookups.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TCustomerOrm;
class TCustomersModel;
class TDiscountOrm;
class TLinBdgSlsController;
class TVATRegimeGroup;

// The sales quotes' screen: the document screen with the quote's header (customer,
// dates, lookups, bank data, the three discount slots and the totals). Opened by the
// name "TBudgetsSlsController".
class TBudgetsSlsController : public TCustomDocumentsController {
    Q_OBJECT

public:
    explicit TBudgetsSlsController(TSetup& ASetup);
    ~TBudgetsSlsController() override;

    void MessageListener(int ASenderID, int AMessageID) override;
    // The line window of the edited quote; nullptr before its first use.
    TLinBdgSlsController* LineWindow() const { return FLineWindow.get(); }

    TBudgetsSlsModel& Model() const { return *FModel; }
    TPartyLookups& Lookups() const { return *FLookups; }

    QLineEdit* EditCD_SERIES = nullptr;
    QPushButton* BtnSelectSeries = nullptr;
    TVATRegimeGroup* GroupBoxVAT_REGIME = nullptr;
    QLineEdit* EditNM_BDG_SLS = nullptr;
    QLineEdit* EditDTE_BDG_SLS = nullptr;
    QLineEdit* EditHIS_DOCUMENT = nullptr;
    QLineEdit* EditDTE_HIS_DATE = nullptr;
    QLineEdit* EditDTE_EXPECTED = nullptr;
    QLineEdit* EditCD_CUSTOMER_H = nullptr;
    QPushButton* BtnListCustomersH = nullptr;
    QPushButton* BtnListCustomers = nullptr;
    QLineEdit* EditID_FISCAL_H = nullptr;
    QLineEdit* EditDS_CUSTOMER_H = nullptr;
    QPushButton* BtnListDiscounts = nullptr;
    QPushButton* BtnRemoveDiscount = nullptr;

    // The customer's data and its discounts into the free slots (edit mode only).
    void SetCustomer(const TCustomerOrm& ACustomer);
    // The picker's choice: the slots emptied first.
    void OnClick_OK_Customers(TCustomOrm* ACustomer);
    // The typed customer code; a code no customer has is refused with a message.
    void OnValidate_CD_CUSTOMER();
    // The discount of that code into the first free slot; a code no discount has, or
    // three slots taken, changes nothing.
    void SetDiscount(const QString& ACode);
    void RemoveAllDiscounts();
    // Asks, then empties the last filled slot.
    void OnClick_RemoveDiscount();
    // The schema's code, price type and point value; an unknown code changes nothing.
    void SetPriceSchema(const QString& ACode);
    void OnClick_ListCustomers();
    void OnClick_ListDiscounts();

protected:
    std::unique_ptr<THeaderOrm> NewDocument() const override;
    TCustomDocumentsModel& DocumentModel() const override { return *FModel; }
    TQuery& SearchList(const QString& AText) override;
    QList<TDocumentColumn> ListColumns() const override;
    void LoadDocument(const QString& AId, THeaderOrm& ADocument) override;
    void LoadLines(const QString& AId, THeaderOrm& ADocument) override;
    void SetDefaultValues(THeaderOrm& ADocument) override;
    bool BusinessRulesValidate(THeaderOrm& ADocument) override;
    QString SaveDocument(THeaderOrm& ADocument, bool AIsNew, bool ASeriesChanged) override;
    void DeleteDocument(const QString& AId) override;
    bool DocumentExists(const QString& AId) override { return FModel->Store().Exists(AId); }
    QString ReferencingTable(const QString& AId) override;
    void CloneFiles(const QString& AOrigin, const QString& ADestiny) override;
    void SetNewSerialNumber(THeaderOrm& ADocument, const QString& ASeries) override;
    std::unique_ptr<TDocumentLinesEditing> NewLinesEditing(THeaderOrm& ADocument) override;

    QString Caption() const override;
    void RegisterHeader() override;
    void SetKindTexts() override;
    void FillCard(TDocumentCard& ACard, const THeaderOrm& ADocument) const override;
    void HeaderShown(const THeaderOrm* ADocument) override;
    void NewStarted() override;
    QWidget* PartyEditor() const override;
    QWidget* ReferencedFocus() const override;
    QWidget* NumberEditor() const override;
    QWidget* SeriesButton() const override;
    QString CodeLabel() const override;
    TFilterDocsSlsLookups* FilterLookups() const override { return &FModel->FilterLookups(); }
    void SetListFilter(std::unique_ptr<TFilterDocsSlsOrm> AFilter) override {
        FModel->SetFilter(std::move(AFilter));
    }
    QString DateColumn() const override { return QStringLiteral("DTE_BDG_SLS"); }
    std::vector<TConversionCommand> ConversionCommands() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    QLineEdit* AddEdit(QFormLayout* ALayout, const char* ALabel, const char* AName, const char* AField,
                       bool AShownOnly = false);
    // The customer list buttons' mode by the profile option "Customers".
    TMode CustomersButtonMode() const;
    void BuildGeneral();
    void BuildEconomic();
    // The discounts' headings and totals and the tax breakdown, shown from the header's totals.
    void BuildDiscountHeadings();
    void BuildDiscountTotals();
    void BuildTaxBreakdown();
    void DefineLookups();
    // Fills the first free slot; false (message box) when none is free.
    bool PutDiscount(THeaderOrm& AQuote, const TDiscountOrm& ADiscount);
    void ClearSlot(THeaderOrm& AQuote, int ASlot);
    bool AcceptsDrop(QObject* ATarget, const QString& AClass, const QPoint& APosition) const;
    bool IsLinesTarget(QObject* ATarget) const;
    void Dropped(const QString& AClass, const QString& AKey);
    // A new line of the item in the line window; an unknown code is refused with a message.
    void AddItemLine(const QString& ACode);
    void OpenPicker(const QString& AClass, const QString& AKeyField, const QString& AKey,
                    std::function<void(TCustomOrm*)> APicked);
    QString EnterpriseParameter(const QString& AName) const;
    // The line window of the edited quote, made on first use and dropped when the form
    // is closed by the screen (mode change, Accept, Cancel, another quote).
    void OpenLineWindow(TLineFormAction AAction, int ALine, const TItemForLine* AItem = nullptr);

    std::unique_ptr<TBudgetsSlsModel> FModel;
    std::unique_ptr<TCustomersModel> FCustomers;
    std::unique_ptr<TPartyLookups> FLookups;
    QList<QWidget*> FDropTargets;
    std::unique_ptr<TLinBdgSlsController> FLineWindow;
};

// Registers the sales documents' screens with the controllers manager.
void RegisterSalesControllers();
