#pragma once

#include "BoundEditors.h"
#include "Corvelan.AppModules.h"
#include "Corvelan.ModuleController.h"
#include "PartyLookups.h"
#include "ViewParty.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class EConvertError;
class QLabel;
class QLineEdit;
class TCustomOrm;
class TPartyModel;
class TReportingController;

// What a party screen is doing with its record.
enum class TPartyEditState { esNone, esEdit, esAppend };

// One radio of the order pop-over: the column it orders by and its texts.
struct TPartyOrderRadio {
    QString Field;
    QString Caption;
    QString Message;
    QString Label;
};

// Where the two party screens differ in their frame.
struct TPartyScreenDef {
    TAppModule Module = TAppModule::amCustomers;
    TAppGroup Group = TAppGroup::agNotSet;
    QString KeyField;    // CD_CUSTOMER
    QString NameField;   // DS_CUSTOMER
    QString RecordClass; // TCustomerOrm, the class its card drags as
    QList<TPartyGridColumn> Columns;
    QList<TPartyOrderRadio> Orders;
    // The card's texts, "{FIELD}" standing for a value; each is named "Card" and its first field.
    QStringList CardFields;
    // How many of them stand on each of the card's lines, from the first; empty: a third.
    QList<int> CardLines;
    // The style the card is drawn with (its "StyleLookup" property); empty for none.
    QString CardStyle = QString();
    // The card's order highlights, by the column they stand for: each behind the text of
    // that first field.
    QStringList CardOrderFields;
    // The model lists that message 1 of a module re-reads.
    QList<QPair<TAppModule, TPartyLookup>> LookupModules;
};

// A text of a party screen by object name: a label's or button's text, a group's or a tab's title.
struct TPartyText {
    const char* Name;
    const char* English;
    const char* Spanish;
};

// A free field of a party's screen: in use, and its label.
using TPartyFreeField = QPair<bool, QString>;

// The common frame of the customer and supplier screens over a party model: the
// list, the card that drags the party, the order pop-over, the edit tabs with New,
// Clone, Modify, Accept, Cancel and Delete with the duplicate and reference checks,
// navigation, picker mode, reports, the saved layout and messages 1 and 2; the
// lookups through TPartyLookups. Modify keeps the stored row's record, so Accept
// writes that row whatever the list shows meanwhile.
class TPartyController : public TModuleController {
    Q_OBJECT

public:
    TPartyController(TSetup& ASetup, const TPartyScreenDef& ADef);
    ~TPartyController() override;

    bool LocateCode(const QString& ACode) override;
    void MessageListener(int ASenderID, int AMessageID) override;

    TPartyView* PartyView() const { return static_cast<TPartyView*>(View()); }
    // The report list while it is open.
    TReportingController* ReportList() const { return FReportList.get(); }
    TPartyEditState State() const { return FState; }
    TCustomOrm* ShowItem() const { return FShowItem.get(); }
    TCustomOrm* EditItem() const { return FEditItem.get(); }
    TPartyListModel* Rows() const { return FRows; }
    TPartyLookups& Lookups() const { return *FLookups; }
    bool Editing() const;
    // The checked order radio's column; empty when none.
    QString CheckedOrder() const;
    void SelectRow(int ARow);

protected:
    virtual TPartyModel& PartyModel() const = 0;
    virtual TPartyView* CreatePartyView() = 0;
    // Registers and binds the edit tabs' editors (the code editor first) and the lookups.
    virtual void RegisterEditors() = 0;
    virtual QString Caption() const = 0;
    virtual void SetLabelTexts() = 0;
    virtual QStringList GridHeaders() const = 0;
    virtual std::unique_ptr<TCustomOrm> NewParty() const = 0;
    virtual void SetDefaults(TCustomOrm& AParty) const = 0;
    virtual std::unique_ptr<TCustomOrm> CurrentParty() const = 0;
    // The shown record changed (null: none); the screen refreshes its detail tabs.
    virtual void Shown(const TCustomOrm* AParty) {}
    // The record's own values that the binding does not show (radio groups).
    virtual void ShowExtras(const TCustomOrm* AParty) {}
    // Writes the edited record: an update of the stored row when modifying, else an insert.
    virtual void Save(TCustomOrm& AEdited, TCustomOrm* AStored);
    // The edit of a clone of AOrigin has started.
    virtual void Cloned(const TCustomOrm& AOrigin) {}
    virtual QWidget* CodeEditor() const = 0;
    virtual QWidget* NameEditor() const = 0;
    // The tab holding the code, fiscal id and name.
    virtual QWidget* GeneralTab() const = 0;

    // A list writes its choice into the edited record at once, so a stored value that is
    // not among its items stays as it is.
    void Bind(QWidget* AEditor, const QString& AField);
    // Sets the named widgets' texts and the named tabs' titles in the user's language.
    void ApplyTexts(std::span<const TPartyText> ATexts, std::span<const TPartyText> ATabs);
    // The texts of the labels every party screen has: contact, address, bank, currency and payment.
    void ApplyContactTexts();
    // The texts of the named labels, then an empty header for the last column.
    QStringList HeadersOfLabels(std::span<const char* const> ALabels) const;
    // Stacks the free fields in use (label N over edit N) and binds FREE_FIELD_01 to 10.
    void PlaceAndBindFreeFields(const QList<QLabel*>& ALabels, const QList<QLineEdit*>& AEdits,
                                const std::array<TPartyFreeField, 10>& AFields);
    void SetLookups(std::unique_ptr<TPartyLookups> ALookups) { FLookups = std::move(ALookups); }
    TPartyLookups::THost LookupHost();
    // Why a code may not go into a lookup's column; empty accepts.
    virtual QString LookupRefusal(const TPartyLookupDef& ADef, const QString& ACode,
                                  const TCustomOrm* APicked);
    // The record the editors show: the edited one while editing, else the shown one.
    TCustomOrm* Displayed() const;
    void ShowRecord(const TCustomOrm* AParty);
    QString ShownCode() const;

    TFormModuleView* CreateModuleView() final;
    // A copy of the edited record holding the editors' values as Accept reads them; null
    // when not editing.
    std::unique_ptr<TCustomOrm> EditedRecord() const;
    // The code of the stored row being modified; empty unless modifying.
    QString StoredCode() const;
    // The accounting push of the party being modified, with its shown values: APush writes
    // the subaccount and the party's ACCOUNTING and returns the code, which the edited and
    // shown records and the ACCOUNTING box then take. A new party or a changed code is
    // refused with a status message.
    void PushToAccounting(const std::function<QString(const TCustomOrm&)>& APush);

    void RegisterControls() final;
    void SetIntlViewTexts() override;
    void Search(const QString& AText) override;
    TCustomOrm* SelectedRecord() override { return FShowItem.get(); }
    void LinkedWindowGone() override { ForgetLinkedWindow(); }
    void ApplyViewLayout(TCustomViewLayout& ALayout) override;
    void SaveViewLayout(TCustomViewLayout& ALayout) override;

    // Keys typed on the card go into the search box, as on the list.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    void OnClick_New() override;
    void OnClick_Modify() override;
    void OnClick_Delete() override;
    void OnClick_Accept() override;
    void OnClick_Cancel() override;
    void OnClick_Clone();
    void OnClick_Refresh();
    void OpenReportWindow(bool ADesign) override;
    void OnHidden_OrderBy();

    const TPartyScreenDef& Def() const { return FDef; }

private:
    void WireView(TPartyView& AView);
    void SyncListGrid();
    // The checked radio's column becomes the model's only order; no search.
    void ApplyCheckedOrder();
    void MoveModelTo(int ARow);
    // Up to ARows more rows of the list into the grid (every row left for a negative count).
    QList<QStringList> ReadListRows(int ARows);
    void FetchListRows(int ARows);
    void ReadListRowsUpTo(int ACount);
    // The grid's row of the code, the list read further when needed; -1 when none.
    int RowOfCode(const QString& ACode);
    void FillCard();
    void SelectCode(const QString& ACode);
    void StartEditing(std::unique_ptr<TCustomOrm> AItem, TPartyEditState AState, bool ACodeEditable);
    void EndEditing();
    void ShowStoredStateAfter(const QString& ARefusal);
    bool RefuseWhenEmpty();
    bool ValidateEdited();
    void ReadEdits(TCustomOrm& AParty) const;
    void RefuseTyped(const EConvertError& ARefused) const;
    void RunPendingSearch();

    TPartyScreenDef FDef;
    TPartyListModel* FRows = nullptr;
    std::unique_ptr<TPartyLookups> FLookups;
    std::unique_ptr<TCustomOrm> FShowItem;
    std::unique_ptr<TCustomOrm> FEditItem;
    // The stored row's record while modifying: Accept updates that row.
    std::unique_ptr<TCustomOrm> FStoredItem;
    TPartyEditState FState = TPartyEditState::esNone;
    std::vector<TEditorBinding> FBindings;
    std::unique_ptr<TReportingController> FReportList;
    std::unique_ptr<TReportingController> FReportDesign;
    // The list's row the model stands on (-1: to be read again) and the row shown.
    // Whether the list holds rows the grid has not read; the grid's columns in the list.
    bool FListPending = false;
    QList<int> FListColumns;
    int FModelRow = -1;
    int FSelectedRow = -1;
    std::unique_ptr<TCustomOrm> FFirstRow;
    bool FSearchPending = false;
};
