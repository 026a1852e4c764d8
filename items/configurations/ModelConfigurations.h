#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Fixed.h"
#include "ORMComponent.h"
#include "ORMConfigMember.h"

#include <QByteArray>

#include <memory>
#include <vector>

class TCmpOrdMnfOrm;

// The configurations of the items: the stored rows of CONFIGURATIONS (one per direct
// component of a parent item), the defaults of a new row, the item lookups of the
// configuration editor and the writing of an item's calculated price and cost.
class TConfigurationsModel : public TDBCustomModel {
public:
    using TMembers = TConfigMemberOrm::TMembers;

    TConfigurationsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                         bool AInitialize);
    ~TConfigurationsModel() override;

    void DoInitialize() override;
    void InitializeReports() override;
    void FinalizeReports() { CustomFinalizeReports(); }

    // The stored row of that key as a new, unevaluated member; none when not stored.
    std::unique_ptr<TConfigMemberOrm> GetConfigComp(const QString& ACD_PARENT, int ANM_COMPONENT);
    // Stores the member as a new row numbered by the model's counter (at least one past
    // the parent's highest stored number); blank scripts are stored as null.
    void Insert(TConfigMemberOrm& AComponent);
    // Rewrites the stored row of the member's key; the key itself never changes.
    void Update(TConfigMemberOrm& AComponent);
    // Deletes every row of the parent and sets the counter back to 0.
    void DeleteChildsOf(const QString& ACD_ITEM);
    // The item's whole configuration, in one transaction: its rows are deleted and the
    // members stored as 0, 1, 2 ... in list order. Any failure leaves the stored rows
    // as they were.
    void SaveConfiguration(const QString& ACD_ITEM, const TMembers& AMembers);
    int EnumComponents() const { return FEnumComponents; }

    // The values a new member starts with before the editor shows it.
    void SetDefaultValues(TConfigMemberOrm& AComponent) const;

    QString GetItemDescription(const QString& AItemCode) const;
    // True when the member's component is a board, edge, profile or specific drawing.
    bool IsMaterial(const TConfigMemberOrm& AConfigMember) const;
    QString GetOriginalColor(const QString& AItemCode) const;
    // The item's price in the default sales / purchase schema; 0 without one.
    TFixed GetDefaultPrice(const QString& AItemCode) const;
    TFixed GetDefaultCost(const QString& AItemCode) const;
    // Reads the first drawing picture of the item; ImgDraw1 holds it afterwards.
    void TryToShowImgDraw1(const QString& ACD_ITEM);
    const QByteArray& ImgDraw1() const { return FImgDraw1; }

    // Writes the price / cost into the item's row of the default sales / purchase schema.
    void ApplyPriceToItem(const QString& ACD_ITEM, TFixed APrice);
    void ApplyCostToItem(const QString& ACD_ITEM, TFixed ACost);
    void UpdateFormulaItemPRICE(const QString& ACD_ITEM, const QString& AFormula);
    void UpdateFormulaItemCOST(const QString& ACD_ITEM, const QString& AFormula);

    // Appends to ADeploy one node per member of AComposition, recursively, with the
    // drawing scripts of the node's item.
    void CompositionToDeploy(const TDisplayFormats& ADisplayFormats, TComponentOrm& ADeploy,
                             const TMembers& AComposition);
    // The same, painting the selected member and everything below it in ACD_COLOR
    // while ShowSelected is on.
    void CompositionToDeploy(const TDisplayFormats& ADisplayFormats, TComponentOrm& ADeploy,
                             const TMembers& AComposition, const QString& ACD_COLOR, bool AParentSelected);
    // The manufacturing-order component trees deploy the same way; these two are
    // defined together with the manufacturing orders' component record.
    using TMnfComposition = std::vector<std::unique_ptr<TCmpOrdMnfOrm>>;
    void CompositionToDeploy(const TDisplayFormats& ADisplayFormats, TComponentOrm& ADeploy,
                             const TMnfComposition& AComposition);
    void CompositionToDeploy(const TDisplayFormats& ADisplayFormats, TComponentOrm& ADeploy,
                             const TMnfComposition& AComposition, const QString& ACD_COLOR,
                             bool AParentSelected);
    // The item's own drawing scripts, only for specific drawings, profiles, caged parts
    // and other operations; both fields end empty for any other item.
    void GetSCRIPTS(const QString& AItemCode, TOrmField& ASCRIPT_DRAWING, TOrmField& ASCRIPT_STL) const;

    bool ShowSelected() const { return FShowSelected; }
    void SetShowSelected(bool AValue) { FShowSelected = AValue; }

private:
    // ACD_COLOR is null for the variant that paints nothing.
    void DeployMembers(const TDisplayFormats& ADisplayFormats, TComponentOrm& ADeploy,
                       const TMembers& AComposition, const QString* ACD_COLOR, bool AParentSelected);
    std::unique_ptr<TQuery> Statement(const QStringList& ASQL) const;
    void InsertRow(TConfigMemberOrm& AComponent);
    int NextNumberFor(const QString& ACD_PARENT) const;
    static void BindStoredColumns(TQuery& AQuery, const TConfigMemberOrm& AComponent);
    TFixed DefaultAmount(const QString& AItemCode, const QString& AExcluded) const;
    void ApplyAmount(const QString& ACD_ITEM, TFixed AAmount, const QString& AExcluded);
    void ExecuteWrite(const QStringList& ASQL, const QVariantMap& AParams);

    std::unique_ptr<TQuery> FQItems;
    std::unique_ptr<TQuery> FQConfigurations;
    std::unique_ptr<TQuery> FQGetImgDraw1;
    QByteArray FImgDraw1;
    int FEnumComponents = 0;
    // The parent whose rows were deleted last: its numbers need no look-up.
    QString FClearedParent;
    bool FShowSelected = false;
};
