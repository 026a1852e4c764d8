#pragma once

#include "ControllerCustomDocuments.h"
#include "KindDocumentConversion.h"
#include "ModelPricedDocuments.h"
#include "PartyLookups.h"

#include <functional>
#include <memory>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class TPartyModel;
class TPricedLinesController;
class TVATRegimeGroup;

// The party of a priced-document screen as its screens know it: its record and screen,
// its list, the discounts it brings and the lookups the header takes from it.
struct TPartyScreen {
    QString Name;                // "Customer": names "LabelCustomer", "BtnListCustomers", "EditCD_CUSTOMER_H"
    QString RecordClass;         // "TCustomerOrm", taken when dropped
    QString PickerClass;         // "TCustomersController"
    QString ProfileOption;       // "Customers", governing the list buttons
    QStringList DiscountColumns; // the party's discount codes put into the free slots
    QList<TPartyLookupDef> Lookups;
    // The module whose changes the header's list of party types follows.
    TAppModule TypesModule = TAppModule::amCustomer_Types;
    const char* UnknownEnglish = ""; // a code of no party
    const char* UnknownSpanish = "";
    std::function<std::unique_ptr<TPartyModel>(TSetup&)> NewModel;
    // The party of exactly that code; null or an empty record when there is none.
    std::function<std::unique_ptr<TCustomOrm>(TPartyModel&, const QString&)> Find;
    // The enterprise parameter that opens the party's list on a new document ("Y").
    QString ListAutoParameter;
};

// The header's lookups of a party's document: price schema, activity, zone, the party's
// type (given), agent, route, currency, transport and payment form, each governed by the
// profile option of its catalog.
QList<TPartyLookupDef> PartyHeaderLookups(const TPartyLookupDef& APartyType);
// One of them: its code column, description, picker, record, profile option and button.
TPartyLookupDef PartyHeaderLookup(const QString& AName, const QString& AColumn, TPartyLookup AKind,
                                  const QString& ADescription, const QString& APicker, const QString& ARecord,
                                  const QString& AOption, const QString& AButton);

// The screen of a party whose names follow its own ("Customer"): its record "TCustomerOrm",
// picker "TCustomersController", profile option "Customers", the header's lookup of its types
// (CD_CUSTOMER_TYPE, "TCustomerTypesController", ...), the parameter
// "SHOW_CUSTOMER_LIST_AUTO", and the discount codes every party has.
TPartyScreen NamedPartyScreen(const QString& AName, TAppModule ATypesModule, const char* AUnknownEnglish,
                              const char* AUnknownSpanish);
// The same over the party's model, made by ANewModel; a code is found by its GetCurrent.
template <class TModel>
TPartyScreen NamedPartyScreen(const QString& AName, TAppModule ATypesModule, const char* AUnknownEnglish,
                              const char* AUnknownSpanish,
                              std::function<std::unique_ptr<TPartyModel>(TSetup&)> ANewModel) {
    TPartyScreen party = NamedPartyScreen(AName, ATypesModule, AUnknownEnglish, AUnknownSpanish);
    party.NewModel = std::move(ANewModel);
    party.Find = [](TPartyModel& AModel, const QString& ACode) -> std::unique_ptr<TCustomOrm> {
        return static_cast<TModel&>(AModel).GetCurrent(ACode);
    };
    return party;
}

// The document screen of a priced document with a party: the header of series,
// number, dates and party; the party's data and lookups; bank data, tax regime, the
// three discount slots and the tax breakdown; records dropped on it; and the line
// window of its kind. A kind gives its model, its records, its line window and its texts.
class TPricedDocumentsController : public TCustomDocumentsController {
    Q_OBJECT

public:
    TPricedDocumentsController(TSetup& ASetup, const TDocumentKind& AKind, TAppModule AModule,
                               std::unique_ptr<TPricedDocumentsModel> AModel, const TPartyScreen& AParty);
    ~TPricedDocumentsController() override;

    void MessageListener(int ASenderID, int AMessageID) override;

    TPricedDocumentsModel& PricedModel() const { return *FModel; }
    TPartyLookups& Lookups() const { return *FLookups; }
    const TPartyScreen& PartyScreen() const { return FParty; }
    // The line window of the edited document; nullptr before its first use.
    TPricedLinesController* PricedLineWindow() const { return FLineWindow.get(); }

    QLineEdit* EditCD_SERIES = nullptr;
    QPushButton* BtnSelectSeries = nullptr;
    TVATRegimeGroup* GroupBoxVAT_REGIME = nullptr;
    QLineEdit* EditNumber = nullptr;
    QLineEdit* EditDate = nullptr;
    QLineEdit* EditHIS_DOCUMENT = nullptr;
    QLineEdit* EditDTE_HIS_DATE = nullptr;
    QLineEdit* EditDTE_EXPECTED = nullptr;
    QLineEdit* EditPartyH = nullptr;
    QPushButton* BtnListPartiesH = nullptr;
    QPushButton* BtnListParties = nullptr;
    QLineEdit* EditID_FISCAL_H = nullptr;
    QLineEdit* EditPartyNameH = nullptr;
    QPushButton* BtnListDiscounts = nullptr;
    QPushButton* BtnRemoveDiscount = nullptr;

    // The party's data and its discounts into the free slots (edit mode only).
    void SetParty(const TCustomOrm& AParty);
    // The picker's choice: the slots emptied first.
    void OnClick_OK_Parties(TCustomOrm* AParty);
    // The typed party code; a code no party has is refused with a message.
    void OnValidate_PartyCode();
    void OnClick_ListParties();
    // The discount of that code into the first free slot; a code no discount has, or
    // three slots taken, changes nothing.
    void SetDiscount(const QString& ACode);
    void RemoveAllDiscounts();
    // Asks, then empties the last filled slot.
    void OnClick_RemoveDiscount();
    void OnClick_ListDiscounts();
    // The schema's code, price type and point value; an unknown code changes nothing.
    void SetPriceSchema(const QString& ACode);

protected:
    // The kind's line window on the edited or the shown document.
    virtual std::unique_ptr<TPricedLinesController> NewLineWindow(THeaderOrm& ADocument, bool AEditing) = 0;
    // The header's column of the expected date; empty: the header has none.
    virtual QString ExpectedDateColumn() const { return QStringLiteral("DTE_EXPECTED"); }
    // Whether a document a later one refers to keeps its party: its code and name
    // editors, both list buttons, drops and picks leave it as it is.
    virtual bool KeepsReferencedParty() const { return false; }
    // Whether the edited document's party is kept as it is.
    bool PartyKept() const { return FPartyKept; }

    TCustomDocumentsModel& DocumentModel() const override { return *FModel; }
    TQuery& SearchList(const QString& AText) override;
    void SetDefaultValues(THeaderOrm& ADocument) override;
    bool BusinessRulesValidate(THeaderOrm& ADocument) override;
    QString SaveDocument(THeaderOrm& ADocument, bool AIsNew, bool ASeriesChanged) override;
    void DeleteDocument(const QString& AId) override;
    bool DocumentExists(const QString& AId) override { return FModel->Store().Exists(AId); }
    void CloneFiles(const QString& AOrigin, const QString& ADestiny) override;
    void SetNewSerialNumber(THeaderOrm& ADocument, const QString& ASeries) override;
    std::unique_ptr<TDocumentLinesEditing> NewLinesEditing(THeaderOrm& ADocument) override;

    void RegisterHeader() override;
    void FillCard(TDocumentCard& ACard, const THeaderOrm& ADocument) const override;
    void HeaderShown(const THeaderOrm* ADocument) override;
    void NewStarted() override;
    QWidget* PartyEditor() const override;
    QWidget* ReferencedFocus() const override;
    QWidget* NumberEditor() const override;
    QWidget* SeriesButton() const override;
    void EditStarted(TEditState AState, bool AReferenced) override;
    void EditEnded() override;
    TFilterDocsSlsLookups* FilterLookups() const override { return &FModel->FilterLookups(); }
    void SetListFilter(std::unique_ptr<TFilterDocsOrm> AFilter) override {
        FModel->SetFilter(std::move(AFilter));
    }
    QString DateColumn() const override { return Kind().DateColumn(); }
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    // The party's own code (HIS_CODE) in the header beside the party, typed there or on
    // the general tab; both show it.
    QLineEdit* AddHisCodeTwin();

    // A convert-menu entry whose conversion is a row of data: its item name and its row.
    struct TKindConversionItem {
        const char* ItemName;
        const TDocumentConversionKind& Kind;
    };
    // The convert menu of those rows, in that order, on this screen's model and workflow.
    std::vector<TConversionCommand> KindConversionCommands(std::initializer_list<TKindConversionItem> AItems);

    // An editor bound to the field in a row of that tab's layout.
    QLineEdit* AddEdit(QFormLayout* ALayout, const QString& ALabel, const QString& AName,
                       const QString& AField, bool AShownOnly = false);

private:
    // The party list buttons' mode by the profile option of the party.
    TMode PartiesButtonMode() const;
    QString PartyColumn(const char* APrefix) const;
    void BuildGeneral();
    void BuildEconomic();
    void BuildDiscountSlots();
    // The discounts' headings and totals and the tax breakdown, shown from the header's totals.
    void BuildDiscountHeadings();
    void BuildDiscountTotals();
    void BuildTaxBreakdown();
    void DefineLookups();
    void WireHeader();
    // Fills the first free slot; false (message box) when none is free.
    bool PutDiscount(THeaderOrm& ADocument, const TCustomOrm& ADiscount);
    void ClearSlot(THeaderOrm& ADocument, int ASlot);
    bool AcceptsDrop(QObject* ATarget, const QString& AClass, const QPoint& APosition) const;
    bool IsLinesTarget(QObject* ATarget) const;
    void Dropped(const QString& AClass, const QString& AKey);
    // A new line of the item in the line window; an unknown code is refused with a message.
    void AddItemLine(const QString& ACode);
    void OpenPicker(const QString& AClass, const QString& AKeyField, const QString& AKey,
                    std::function<void(TCustomOrm*)> APicked);
    // The line window of the edited document, made on first use and dropped when the form
    // is closed by the screen (mode change, Accept, Cancel, another document).
    void OpenLineWindow(TLineFormAction AAction, int ALine, const TItemForLine* AItem = nullptr);

    std::unique_ptr<TPricedDocumentsModel> FModel;
    const TPartyScreen& FParty;
    std::unique_ptr<TPartyModel> FParties;
    std::unique_ptr<TPartyLookups> FLookups;
    QList<QWidget*> FDropTargets;
    std::unique_ptr<TPricedLinesController> FLineWindow;
    bool FPartyKept = false;
};
