#pragma once

#include "ControllerMasterData.h"
#include "Corvelan.Setup.h"
#include "IntlCatalogue.h"
#include "ModelCatalogue.h"
#include "ViewCatalogue.h"

// The screen of a code catalogue on the common list-and-edit screen: the list of
// codes and descriptions, and the two editors.
class TCatalogueController : public TMasterDataController {
    Q_OBJECT

public:
    TCatalogueController(TSetup& ASetup, const TCatalogueMember& AMember);

    const TCatalogueMember& Member() const { return FMember; }
    TCatalogueModel& Model() const { return static_cast<TCatalogueModel&>(MasterModel()); }
    TCatalogueView* CatalogueView() const { return static_cast<TCatalogueView*>(View()); }

protected:
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetIntlViewTexts() override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;
    // A refused store says so on the message line and leaves the row in edit.
    bool ShowsSaveFailures() const override { return true; }
    bool TakesReportDesignCommand() const override { return FMember.TakesReportDesignCommand; }

private:
    // The edit buttons of a member that takes them from the profile options.
    void ApplyProfileModes();

    const TCatalogueMember& FMember;
    TIntlCatalogue FTexts;
    bool FProfileModesApplied = false;
};

// The screen of one member with its model and form; the member's controller class
// is a thin name over it.
template <class TModel, class TView> class TCatalogueControllerOf : public TCatalogueController {
public:
    explicit TCatalogueControllerOf(TSetup& ASetup, const TCatalogueMember& AMember)
        : TCatalogueController(ASetup, AMember) {
        SetModel(std::make_unique<TModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
    }
    TModel& Model() const { return static_cast<TModel&>(MasterModel()); }
    TView* View() const { return static_cast<TView*>(CatalogueView()); }

protected:
    TMasterDataView* CreateMasterView() override { return new TView; }
};

#define CORVELAN_CATALOGUE_CONTROLLER(Class, Id, Model, View)                                                \
    class Class final : public TCatalogueControllerOf<Model, View> {                                         \
    public:                                                                                                  \
        explicit Class(TSetup& ASetup) : TCatalogueControllerOf(ASetup, CatalogueMember(Id)) {}              \
    };

CORVELAN_CATALOGUE_CONTROLLER(TCategoriesController, TCatalogue::Categories, TCategoriesModel,
                              TCategoriesView)
CORVELAN_CATALOGUE_CONTROLLER(TContractTypesController, TCatalogue::ContractTypes, TContractTypesModel,
                              TContractTypesView)
CORVELAN_CATALOGUE_CONTROLLER(TActivitiesController, TCatalogue::Activities, TActivitiesModel,
                              TActivitiesView)
CORVELAN_CATALOGUE_CONTROLLER(TMeasureUnitsController, TCatalogue::MeasureUnits, TMeasureUnitsModel,
                              TMeasureUnitsView)
CORVELAN_CATALOGUE_CONTROLLER(TRoutesController, TCatalogue::Routes, TRoutesModel, TRoutesView)
CORVELAN_CATALOGUE_CONTROLLER(TZonesController, TCatalogue::Zones, TZonesModel, TZonesView)
CORVELAN_CATALOGUE_CONTROLLER(TCustomerTypesController, TCatalogue::CustomerTypes, TCustomerTypesModel,
                              TCustomerTypesView)
CORVELAN_CATALOGUE_CONTROLLER(TSupplierTypesController, TCatalogue::SupplierTypes, TSupplierTypesModel,
                              TSupplierTypesView)
CORVELAN_CATALOGUE_CONTROLLER(TAddressTypesController, TCatalogue::AddressTypes, TAddressTypesModel,
                              TAddressTypesView)

#undef CORVELAN_CATALOGUE_CONTROLLER

// Registers the nine screens under their class names, so their menu items open them.
void RegisterCatalogueControllers();
