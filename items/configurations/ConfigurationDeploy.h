#pragma once

#include "ModelConfigurations.h"
#include "ORMComponent.h"

#include <QHash>

#include <memory>

// Builds the deployed tree the 3D viewer draws from an item's configuration members.
// Each node takes the member's values and its item's drawing scripts; a member without
// colour formula is drawn in its item's colour, one without price or cost formula
// carries its item's default price or cost. Each item is read once per call.
class TConfigurationDeploy {
public:
    using TMembers = TConfigMemberOrm::TMembers;

    explicit TConfigurationDeploy(const TConfigurationsModel& AModel);
    ~TConfigurationDeploy();

    // Whether the painting variant paints the selected member and what lies below it.
    bool ShowSelected() const { return FShowSelected; }
    void SetShowSelected(bool AValue) { FShowSelected = AValue; }

    // Appends one node per member, in list order, each with its own members below it.
    void SetDeploy(TComponentOrm::TComposition& AComposition, const TMembers& AConfiguration);
    // The same; while ShowSelected is on, a member marked selected (TagFloat 1) and
    // everything below it, or everything when AParentSelected, gets ACD_COLOR.
    void SetDeploy(TComponentOrm::TComposition& AComposition, const TMembers& AConfiguration,
                   const QString& ACD_COLOR, bool AParentSelected);

    // A manufacturing order's components deploy the same way, their values as they are;
    // a component without colour, price or cost takes its item's. Defined together with
    // the component record.
    void SetDeploy(TComponentOrm::TComposition& AComposition,
                   const TConfigurationsModel::TMnfComposition& AComponents);
    void SetDeploy(TComponentOrm::TComposition& AComposition,
                   const TConfigurationsModel::TMnfComposition& AComponents, const QString& ACD_COLOR,
                   bool AParentSelected);

    // The items the last call found in the database.
    int LastItemReads() const { return FLastItemReads; }

private:
    struct TItemLook;
    struct TCall;
    struct TItemRow;
    // ACD_COLOR is null for the variant that paints nothing.
    void DeploySources(TComponentOrm::TComposition& AComposition, const TDeploySources& ASources,
                       const QString* ACD_COLOR, bool AParentSelected);
    void Deploy(TCall& ACall, TComponentOrm::TComposition& AComposition, const TDeploySources& ASources,
                bool AParentSelected);
    void ReadItems(TCall& ACall, const QStringList& ACodes);
    static void ReadItem(TItemLook& ALook, const TItemRow& ARow);
    static void ReadPrice(TItemLook& ALook, const TItemRow& ARow);
    static void CopyColumns(TCall& ACall, const TCustomOrm& ASource, TComponentOrm& ANode);
    std::unique_ptr<TComponentOrm> NodeOf(TCall& ACall, const TDeploySource& ASource, bool ASelected);

    const TConfigurationsModel& FModel;
    bool FShowSelected = false;
    int FLastItemReads = 0;
};

// The colour code that paints the selected part when the parameters name none.
inline const QString DefaultSelectionColor = QStringLiteral("©©©");
