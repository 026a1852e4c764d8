// The manufacturing order's component trees turned into the drawing's deployed trees,
// as the configuration members are.
#include "ConfigurationDeploy.h"
#include "ModelConfigurations.h"
#include "ORMOrderMnf.h"

namespace {

TDeploySources SourcesOf(const TCmpOrdMnfList& AComponents) {
    TDeploySources sources;
    sources.reserve(AComponents.size());
    for (const auto& component : AComponents)
        sources.push_back({component.get(), component->TagFloat, SourcesOf(component->Composition())});
    return sources;
}

} // namespace

void TConfigurationsModel::CompositionToDeploy(const TDisplayFormats& ADisplayFormats, TComponentOrm& ADeploy,
                                               const TMnfComposition& AComposition) {
    DeployNodes(ADisplayFormats, ADeploy, SourcesOf(AComposition), nullptr, false);
}

void TConfigurationsModel::CompositionToDeploy(const TDisplayFormats& ADisplayFormats, TComponentOrm& ADeploy,
                                               const TMnfComposition& AComposition, const QString& ACD_COLOR,
                                               bool AParentSelected) {
    DeployNodes(ADisplayFormats, ADeploy, SourcesOf(AComposition), &ACD_COLOR, AParentSelected);
}

void TConfigurationDeploy::SetDeploy(TComponentOrm::TComposition& AComposition,
                                     const TConfigurationsModel::TMnfComposition& AComponents) {
    DeploySources(AComposition, SourcesOf(AComponents), nullptr, false);
}

void TConfigurationDeploy::SetDeploy(TComponentOrm::TComposition& AComposition,
                                     const TConfigurationsModel::TMnfComposition& AComponents,
                                     const QString& ACD_COLOR, bool AParentSelected) {
    DeploySources(AComposition, SourcesOf(AComponents), &ACD_COLOR, AParentSelected);
}
