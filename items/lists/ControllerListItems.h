#pragma once

#include "Corvelan.ModuleController.h"
#include "IntlListItems.h"
#include "ModelListItems.h"
#include "ViewOrderFilterPanels.h"

#include <functional>
#include <memory>

class TListItemsView;

// The item list window, a search-only item picker: the search box, the choice of all
// items, those without or those with a configuration, the order and filter panels of
// the item screen and the grid. Each confirmation (Ok, Enter, a double click) hands
// the requester a new record of the current item and the window stays open. Opened
// by the name "TListItemsController"; no menu entry opens it.
class TListItemsController : public TModelController<TListItemsModel>, public ISearchPanelsTarget {
    Q_OBJECT

public:
    explicit TListItemsController(TSetup& ASetup);
    ~TListItemsController() override;

    // A callback for this window: AOnItem receives each confirmed item as its owner.
    static TConfirmSearchEvent ItemHook(QObject* ACaller,
                                        std::function<void(std::unique_ptr<TItemOrm>)> AOnItem);
    // The record of the confirmation in progress, handed over; null outside one.
    std::unique_ptr<TItemOrm> TakePicked() { return std::move(FPicked); }

    TListItemsView* ListView() const;
    TOrderFilterPanels* Panels() const { return FPanels; }
    // Message 1 from the item screen reads the list again; 2 renews the texts and searches.
    void MessageListener(int ASenderID, int AMessageID) override;
    // The first key value is an item code; an empty one answers nothing.
    void Locate(const QString& KeyFields, const QVariant& KeyValues, TLocateOptions Options) override;
    bool LastLocateFound() const { return FLastLocateFound; }

    // ISearchPanelsTarget
    void SetOrderBy(const QStringList& AColumns) override;
    void SetFilter(const QMap<QString, QString>& AValues) override;
    void Search() override;
    void ShowMessage(const QString& AText) override;

protected:
    TFormModuleView* CreateModuleView() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;
    void Search(const QString& AText) override;
    TCustomOrm* SelectedRecord() override;
    void ApplyViewLayout(TCustomViewLayout& ALayout) override;
    void SaveViewLayout(TCustomViewLayout& ALayout) override;
    QString LinkedWindowGoneText() const override;
    void LinkedWindowGone() override;
    void HookMethodChanged() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void PlacePanels();
    void SetGridColumns();
    void CurrentRowChanged();
    void ShowPicture();
    void OnDblClickGrid();
    // Left and right scroll the grid sideways.
    bool ScrollSideways(int AKey);

    TIntlListItems FIntlListItems;
    TOrderFilterPanels* FPanels = nullptr;
    std::unique_ptr<TItemOrm> FPicked;
    bool FLastLocateFound = false;
};
