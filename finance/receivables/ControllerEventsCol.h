#pragma once

#include "ControllerCustomDocuments.h"
#include "ModelEventsCollection.h"
#include "PartyLookups.h"

#include <map>
#include <memory>

class TEventsColView;
class TPartyModel;

// What a record dropped on a part of the receivable's header does there.
enum class TEvtColDrop { None, Customer, BankEnterprise };
// The drops the header takes: a customer over the header panel or the details, an
// enterprise bank over our SWIFT or IBAN; nothing over a lookup's lists (they take their
// own records) or over our bank's edits, nothing while not editing.
TEvtColDrop EvtColDropOf(const QString& ATarget, const QString& AClass, bool AOverLookup, bool AEditing);

// The receivables screen, opened by the name "TEventsColController": the document screen
// for the "EVT_COL" kind, without lines; the header takes a customer (its data copied), an
// agent, a currency, an event type and an enterprise bank (its SWIFT and IBAN copied).
// Without a window, SaveDocument stores one finished receivable.
class TEventsColController : public TCustomDocumentsController {
    Q_OBJECT

public:
    explicit TEventsColController(TSetup& ASetup);
    ~TEventsColController() override;

    TEventsColModel& Model() const { return *FModel; }
    TEventsColView* EventsColView() const;
    TPartyLookups* Lookups() const { return FLookups.get(); }

    // Inserts a complete receivable with the first free number of its series.
    int SaveDocument(TEventCollectionOrm& ADocument) { return FModel->InsertDocument(Series(), ADocument); }

    // While editing: the customer's data into the receivable.
    void SetCustomer(const TCustomOrm& ACustomer);
    // While editing: the bank's SWIFT and IBAN as ours.
    void SetBankEnterprise(const TCustomOrm& ABank);
    void OnClick_ListCustomers();
    void MessageListener(int ASenderID, int AMessageID) override;

protected:
    std::vector<TConversionCommand> ConversionCommands() override;
    std::unique_ptr<THeaderOrm> NewDocument() const override;
    TCustomDocumentsModel& DocumentModel() const override { return *FModel; }
    TQuery& SearchList(const QString& AText) override;
    QList<TDocumentColumn> ListColumns() const override;
    void LoadDocument(const QString& AId, THeaderOrm& ADocument) override;
    void LoadLines(const QString&, THeaderOrm&) override {}
    void SetDefaultValues(THeaderOrm& ADocument) override;
    bool BusinessRulesValidate(THeaderOrm&) override { return true; }
    QString SaveDocument(THeaderOrm& ADocument, bool AIsNew, bool ASeriesChanged) override;
    void DeleteDocument(const QString& AId) override { FModel->DeleteDocument(AId); }
    bool DocumentExists(const QString& AId) override { return FModel->Store().Exists(AId); }
    QString ReferencingTable(const QString& AId) override;
    void CloneFiles(const QString& AOrigin, const QString& ADestiny) override;
    void SetNewSerialNumber(THeaderOrm& ADocument, const QString& ASeries) override;
    std::unique_ptr<TDocumentLinesEditing> NewLinesEditing(THeaderOrm& ADocument) override;

    TDocumentView* NewView() const override;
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
    QString SeriesScreen() const override { return QStringLiteral("TSeriesEvtColController"); }
    TFilterDocsSlsLookups* FilterLookups() const override { return FFilterLookups.get(); }
    const TFilterPanelItems& FilterItems() const override { return ReceivablesFilterPanelItems(); }
    void SetListFilter(std::unique_ptr<TFilterDocsOrm> AFilter) override {
        FModel->SetFilter(std::move(AFilter));
    }
    QString DateColumn() const override { return Kind().DateColumn(); }
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void DefineLookups();
    TQuery& LookupRows(const QString& AKey);
    // The enterprise bank of that column's value; null when none has it.
    std::unique_ptr<TCustomOrm> FindBank(const QString& AColumn, const QString& AValue);
    void SetLookupColumn(const QString& AColumn, const QString& ACode);
    void Dropped(TEvtColDrop ADrop, const QString& AKey);

    std::unique_ptr<TEventsColModel> FModel;
    QHash<QString, QString> FStateDescriptions; // read with each search
    std::unique_ptr<TFilterDocsSlsLookups> FFilterLookups;
    std::unique_ptr<TPartyModel> FCustomers;
    std::unique_ptr<TPartyLookups> FLookups;
    std::map<QString, std::unique_ptr<TQuery>> FLookupRows;
    QList<QWidget*> FDropTargets;
};
