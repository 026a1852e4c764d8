#pragma once

#include "Corvelan.ModuleController.h"
#include "ModelItemPrices.h"
#include "ModelItems.h"

#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class TComboPair;
struct TEditorBinding;
class TShowItemView;

// The item card: one item, named by its code, in a small window. LoadItem shows it with
// its price in every schema; New, Clone (a copy under another code) and Modify edit the
// code (locked while the item is referenced or has rows of its own), description,
// active flag, lookups, measures and, when modifying, the prices. Accept writes the item
// and its prices in one transaction and closes the card; Cancel closes it too. After
// the card's own work, Accept calls the requester's callback with the saved item and
// Cancel the cancel method, each once. Opened by the name "TShowItemController".
class TShowItemController : public TViewController {
    Q_OBJECT

public:
    using TCancelEvent = std::function<void(TShowItemController& ASender)>;

    explicit TShowItemController(TSetup& ASetup);
    ~TShowItemController() override;

    void Run() override;
    // Refused while an edit is pending: the card comes to the front and says so.
    void LoadItem(const QString& ACode);
    // Nothing is called once ACaller no longer exists.
    void SetCancelMethod(QObject* ACaller, TCancelEvent AMethod);
    void BringToFront() override;
    // Message 1 from a lookup's screen reads its list again; 2 renews the texts.
    void MessageListener(int ASenderID, int AMessageID) override;

    TShowItemView* ShowView() const;
    TItemsModel& Model() const { return *FModel; }
    // 0 viewing, 1 modifying, 2 inserting a new or copied item.
    int State() const { return FState; }
    const TItemOrm* ShownItem() const { return FShowItem.get(); }
    TItemPrices& Prices() { return FListPrices; }

    void OnClick_New();
    void OnClick_Clone();
    void OnClick_Modify();
    void OnClick_Accept();
    void OnClick_Cancel();

protected:
    void ViewClosing() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // A code column chosen from another table's list.
    struct TLookup {
        TComboPair* Pair;
        QString Column;
        QString DescriptionColumn;
        TQuery* List;
        void (TItemsModel::*Refresh)();
        QString RecordClass;
        QString PickerClass;
        TAppModule Module;
        QPushButton* Picker;
    };

    void RegisterControls();
    void DefineLookups();
    void WireLookup(const TLookup& ALookup);
    void RefreshLookup(const TLookup& ALookup);
    void OpenPicker(const TLookup& ALookup);
    void TakeCode(const TLookup& ALookup, const QString& ACode);
    void FillTaxPercentages();
    void ShowTaxPercentage();
    void SetIntlViewTexts();
    void ShowMeasureSynonyms();
    void Show(const TItemOrm* AItem);
    void StartEditing(std::unique_ptr<TItemOrm> AItem, int AState, bool ACodeEditable);
    void EndEditing();
    void ShowPrices();
    bool Editing() const { return FState != 0; }
    bool CodeExists();
    void Write();
    QString FirstAcceptOrCancelText() const;

    std::unique_ptr<TItemsModel> FModel;
    std::unique_ptr<TItemOrm> FShowItem;
    std::unique_ptr<TItemOrm> FEditItem;
    TItemPrices FListPrices;
    std::vector<TLookup> FLookups;
    std::vector<TEditorBinding> FBindings;
    std::vector<TEditorBinding> FShownOnly;
    QPointer<QObject> FCancelCaller;
    TCancelEvent FOnCancelEvent;
    int FState = 0;
};
