#pragma once

#include "ConfigurationBOM.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Fixed.h"
#include "ORMComponent.h"
#include "ORMConfigMember.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <vector>

class TCmpOrdMnfOrm;

// A node of a tree to deploy for drawing: its record (a configuration member, or a
// manufacturing order's component), its selection mark and the nodes below it.
struct TDeploySource {
    const TCustomOrm* Record = nullptr;
    double TagFloat = 0.0;
    std::vector<TDeploySource> Children;
};
using TDeploySources = std::vector<TDeploySource>;
TDeploySources DeploySourcesOf(const TConfigMemberOrm::TMembers& AMembers);

class EcvRecursiveCompositionNotAllowed : public Exception {
public:
    using Exception::Exception;
    static inline const QString Text = QStringLiteral("Recursive Composition Not Allowed");
};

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
    // Expands the precursor (an item, or a member whose children are wanted) into
    // AComposition: the members level by level, evaluated against their parents, with
    // their stations, destinations, paths, property fields and prices. Each lookup is
    // read at most once per call. Always returns an empty text; errors of a member's
    // formulas are shown and tagged, a recursion or a failing final script is raised.
    QString LoadConfiguration(TCustomOrm& APrecursor, TMembers& AComposition,
                              const QString& AInheritedCD_MNF_STATION,
                              const QString& AInheritedDS_MNF_STATION, const QString& AInheritedMNF_PATH);
    // One member's code, description and formulas (the editor's single evaluation).
    bool EvaluateComponent(TConfigMemberOrm& AComponent, const TCustomOrm& APrecursor);
    // One member's default price and cost, price formulas and final script.
    bool EvaluateEconomic(TConfigMemberOrm& AComponent, const TCustomOrm& APrecursor);
    void GetPricesOfComponent(const QString& AItemCode, const QString& AUnused1, const QString& AUnused2,
                              TFixed& APrice, TFixed& ACost);
    bool QuickExists(const QString& AItemCode);
    // What the bill of materials shows of each component item, read in few statements.
    TBOMFacts BOMFacts(const QStringList& ACodes);
    // The codes whose children are being expanded, outermost first; empty between calls.
    const QStringList& Inheritance() const { return FInheritance; }
    // What the last expansion read and compiled: each lookup and each distinct formula
    // or script once.
    struct TExpansionStats {
        int Queries = 0;
        int Formulas = 0;
        int Scripts = 0;
    };
    const TExpansionStats& LastExpansionStats() const { return FLastStats; }
    // A chain longer than this is refused as a recursion.
    static constexpr int MaxDepth = 50;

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
    // The same stored result, writing only what differs: row n is left alone when it
    // holds member n's values already, else updated (or inserted when missing), and the
    // rows past the last member are deleted; one transaction. When the stored rows'
    // fingerprint is not AExpected nothing is written and the answer is false; AFound is
    // the fingerprint found, or after a store the one of the rows now stored.
    bool StoreConfiguration(const QString& ACD_ITEM, const TMembers& AMembers, const QByteArray& AExpected,
                            QByteArray& AFound);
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
    // The item's price or cost formula as the record holds it, written over the one it
    // read (EcvRecordChangedByAnotherUser when another user changed it meanwhile).
    void UpdateFormulaItemPRICE(const TCustomOrm& AItem);
    void UpdateFormulaItemCOST(const TCustomOrm& AItem);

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
    struct TExpansion;
    struct TItemFacts;
    // The lookups of the running expansion, or of a single evaluation.
    TExpansion& Expansion();
    // Runs ABody with the running expansion's lookups, or with its own for a single call.
    template <class TBody> void WithLookups(TBody ABody);
    void RealLoadConfiguration(TCustomOrm& APrecursor, TMembers& AComposition, const QString& AStation,
                               const QString& AStationDescription, const QString& APath);
    QString ParentCodeOf(TCustomOrm& APrecursor);
    void ExpandRow(const QVariantMap& ARow, TCustomOrm& APrecursor, TMembers& AComposition,
                   const QString& AStation, const QString& AStationDescription, const QString& APath);
    void CompleteMember(TConfigMemberOrm& AMember, TCustomOrm& APrecursor, const QString& AStation,
                        const QString& AStationDescription, const QString& APath);
    void DoEvaluateComponent(TConfigMemberOrm& AComponent, const TCustomOrm& APrecursor);
    void DoEvaluateEconomic(TConfigMemberOrm& AComponent, const TCustomOrm& APrecursor);
    void CheckChain(const QString& ACode) const;
    void AddPropertyFields(TConfigMemberOrm& AComponent, const TCustomOrm& APrecursor);
    const TItemFacts& Facts(const QString& AItemCode);
    const std::vector<QVariantMap>& RowsOf(const QString& AParentCode);
    // Reads, level by level, the rows and item facts of these codes and of the codes
    // their rows name as a quoted text, one statement per level and kind.
    void ReadAhead(QStringList ARowsOf, QStringList AFactsOf);
    // AAlone: one code, whose every row found is its own (as the database compares).
    void ReadRows(const QStringList& AParents, bool AAlone);
    void ReadFacts(const QStringList& AItemCodes, bool AAlone);
    void ReadByCodes(std::unique_ptr<TQuery>& ASlot, const QStringList& ASQL, const QStringList& ACodes,
                     const std::function<void(TQuery&)>& AOnRow);

    // ACD_COLOR is null for the variant that paints nothing.
    void DeployNodes(const TDisplayFormats& ADisplayFormats, TComponentOrm& ADeploy,
                     const TDeploySources& ANodes, const QString* ACD_COLOR, bool AParentSelected);
    std::unique_ptr<TQuery> Statement(const QStringList& ASQL) const;
    void InsertRow(TConfigMemberOrm& AComponent);
    int NextNumberFor(const QString& ACD_PARENT) const;
    static void BindStoredColumns(TQuery& AQuery, const TConfigMemberOrm& AComponent);
    TFixed DefaultAmount(const QString& AItemCode, const QString& AExcluded) const;
    // The expansion's statement for that text, prepared once per call.
    TQuery& Prepared(std::unique_ptr<TQuery>& ASlot, const QStringList& ASQL);
    void ApplyAmount(const QString& ACD_ITEM, TFixed AAmount, const QString& AExcluded);
    void ExecuteWrite(const QStringList& ASQL, const QVariantMap& AParams);
    void UpdateItemFormula(const TCustomOrm& AItem, const QString& AColumn, const QStringList& ASQL);

    std::unique_ptr<TExpansion> FExpansion;
    TExpansionStats FLastStats;
    QStringList FInheritance;
    // The row insert, kept prepared across the inserts of one save.
    std::unique_ptr<TQuery> FQInsert;
    std::unique_ptr<TQuery> FQItems;
    std::unique_ptr<TQuery> FQConfigurations;
    std::unique_ptr<TQuery> FQGetImgDraw1;
    QByteArray FImgDraw1;
    int FEnumComponents = 0;
    // The parent whose rows were deleted last: its numbers need no look-up.
    QString FClearedParent;
    bool FShowSelected = false;
};
