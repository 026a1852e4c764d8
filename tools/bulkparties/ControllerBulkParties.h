#pragma once

#include "Corvelan.BulkScreenController.h"
#include "Corvelan.IntlCommon.h"
#include "IntlBulkParties.h"
#include "ModelBulkParties.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

class TBulkPartiesView;
class TCancellableProgress;
class TMemTableModel;

// A column of the grid, in the order shown: its header and width in pixels.
struct TBulkPartyGridColumn {
    const char* Name;
    const char* Header;
    int Width;
};

// A column with a value menu: the name the prompts give it, the caption of its new
// value prompt (none: asking for a new value does nothing), and whether a new value
// must be in the column's catalogue.
struct TBulkPartyValueColumn {
    const char* Column;
    const char* Name;
    const char* AskCaption;
    bool Catalogued;
};

// Where the customer and supplier screens differ.
struct TBulkPartyScreenDef {
    QString ViewName;
    TAppModule Module = TAppModule::amBulkCustomers;
    // The window caption among the common texts.
    const QString* Caption = nullptr;
    bool Suppliers = false;
    std::span<const TBulkPartyGridColumn> Grid;
    std::span<const TBulkPartyValueColumn> Values;
    // Cancelling the list asks even when nothing changed.
    bool AlwaysAskCancel = false;
    // The party screen a double click opens as a picker on the row's code.
    QString PartyScreen;
    // The picked party's code, name, his code, fiscal id and contact go into the row.
    bool WritesPickedParty = false;
    // The caption of the second prompt of adding a text to the names.
    QString TIntlBulkParties::*AddTextCaption = nullptr;
};

// The bulk customers or suppliers screen: type criteria, list the matching active
// parties (edit mode), mark and drop rows, change a column of every listed row at once,
// give them new codes, delete them or save the changed rows. Closing is refused while a
// list is shown. One class for both screens, parameterised by their differences.
class TBulkPartiesController : public TBulkScreenController {
    Q_OBJECT

public:
    TBulkPartiesController(TSetup& ASetup, const TBulkPartyScreenDef& ADef,
                           std::unique_ptr<TBulkPartiesModel> AModel);
    ~TBulkPartiesController() override;

    void Run() override;

    TBulkPartiesView* BulkView() const;
    TBulkPartiesModel& Model() const { return *FModel; }
    const QString& OrderBy() const { return FOrderBy; }
    // The column the value actions act on: that of the menu button pressed last.
    QString CurrentColumn() const;

    void SetIntlViewTexts() override;
    void ApplyColumnsPresentation() override;

    void OnClick_SaveToDatabase() override;
    void OnClick_AskForNewValue();
    void OnClick_ConfirmClear();
    void OnClick_RemoveFirstCaseOf();
    void OnClick_ReplaceTextBy();
    void OnClick_AddATextAt();
    void OnClick_CopyToNewCodes();
    void OnClick_DeleteListed();
    void OnDblClick_Grid(int ARow);

private:
    void InitializeView() override;
    std::optional<int> SearchList() override;
    void EmptyList() override { FModel->ClearResults(); }
    QString CancelQuestion() const override;
    void WireView();
    std::unique_ptr<TCustomOrm> CriteriaRecord() const;
    const TBulkPartyValueColumn* ValueColumn(const QString& AColumn) const;
    // Every listed row changed by AChange and written back flagged as modified.
    void ChangeEveryRow(const std::function<void(TCustomOrm&)>& AChange);
    // Every occurrence of AOld in the listed names becomes ANew (nothing: removed).
    void ReplaceInNames(const QString& AOld, const QString& ANew);
    void ShowNameCriterion(const QString& AText);
    // The progress window of the program, when the screen was opened by the manager.
    std::unique_ptr<TCancellableProgress> Progress(const QString& ATitle);
    void PickedParty(int ARow, const QString& ACode, TCustomOrm* AParty);

    TBulkPartyScreenDef FDef;
    std::unique_ptr<TBulkPartiesModel> FModel;
    std::unique_ptr<TMemTableModel> FGridModel;
    TIntlBulkParties FIntl;
};

// Opened by the name "TBulkCustomersController".
class TBulkCustomersController final : public TBulkPartiesController {
    Q_OBJECT

public:
    explicit TBulkCustomersController(TSetup& ASetup);
};

// Opened by the name "TBulkSuppliersController".
class TBulkSuppliersController final : public TBulkPartiesController {
    Q_OBJECT

public:
    explicit TBulkSuppliersController(TSetup& ASetup);
};
