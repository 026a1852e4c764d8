#include "ControllerCatalogue.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TCatalogueController::TCatalogueController(TSetup& ASetup, const TCatalogueMember& AMember)
    : TMasterDataController(ASetup, AMember.Module, TAppGroup::agInvoicing), FMember(AMember),
      FTexts(AMember, ASetup.Language()) {}

TMasterRowStyle TCatalogueController::RowStyle() const {
    using L = TMasterRowLine;
    return {FMember.Name + QStringLiteral("Style"),
            42,
            {400, 40},
            {{77,
              {L::SortCaption(QStringLiteral("Codigo"), FMember.KeyField, QStringLiteral("Código")),
               L::SortCaption(QStringLiteral("Descripcion"), FMember.DescriptionField,
                              QStringLiteral("Descripción"))}},
             {0, {L::ValueOf(FMember.KeyField), L::ValueOf(FMember.DescriptionField)}}}};
}

void TCatalogueController::RegisterEditors() {
    TCatalogueView* view = CatalogueView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCode, TMode::fmEdit, mandatory);
    if (FMember.DescriptionRequired)
        view->ModeListAdd(view->EditDescription, TMode::fmEdit, mandatory);
    else
        view->ModeListAdd(view->EditDescription, TMode::fmEdit);
    Bind(view->EditCode, FMember.KeyField);
    Bind(view->EditDescription, FMember.DescriptionField);
}

QString TCatalogueController::Caption() const {
    const TIntlCommon texts(Setup().Language());
    return *FMember.Caption;
}

// Runs once the standard buttons are registered and before the form first takes
// its mode, so the profile's modes are in force from the opening.
void TCatalogueController::SetIntlViewTexts() {
    ApplyProfileModes();
    TMasterDataController::SetIntlViewTexts();
}

void TCatalogueController::ApplyProfileModes() {
    if (FProfileModesApplied || !FMember.ButtonsByProfile) return;
    FProfileModesApplied = true;
    TCatalogueView* view = CatalogueView();
    const auto status = [this](const QString& AAction) {
        const QString option = AAction + u'_' + FMember.Name;
        return CallerManager() ? CallerManager()->OptionStatus(option, TMode::fmView) : TMode::fmView;
    };
    const QList<QPair<QObject*, QString>> controls{{view->BtnNew, QStringLiteral("New")},
                                                   {view->BtnModify, QStringLiteral("Modify")},
                                                   {view->BtnDelete, QStringLiteral("Delete")},
                                                   {view->BtnReport, QStringLiteral("Reports")},
                                                   {view->ImageClone, QStringLiteral("New")}};
    for (const auto& [control, action] : controls)
        view->ModeList().ChangeCurrentMode(control, status(action));
}

void TCatalogueController::SetLabelTexts() {
    FTexts.ChangeLanguage(Setup().Language());
    CatalogueView()->LabelCode->setText(FTexts.LabelCode);
    CatalogueView()->LabelDescription->setText(FTexts.LabelDescription);
}

QString TCatalogueController::OrderLabel(const QString& AField) const {
    return AField == FMember.DescriptionField ? FTexts.LabelDescription : FTexts.LabelCode;
}

QWidget* TCatalogueController::CodeEditor() const {
    return CatalogueView()->EditCode;
}

QWidget* TCatalogueController::DescriptionEditor() const {
    return CatalogueView()->EditDescription;
}

void RegisterCatalogueControllers() {
    TControllerClass::Register<TCategoriesController>(QStringLiteral("TCategoriesController"));
    TControllerClass::Register<TContractTypesController>(QStringLiteral("TContractTypesController"));
    TControllerClass::Register<TActivitiesController>(QStringLiteral("TActivitiesController"));
    TControllerClass::Register<TMeasureUnitsController>(QStringLiteral("TMeasureUnitsController"));
    TControllerClass::Register<TRoutesController>(QStringLiteral("TRoutesController"));
    TControllerClass::Register<TZonesController>(QStringLiteral("TZonesController"));
    TControllerClass::Register<TCustomerTypesController>(QStringLiteral("TCustomerTypesController"));
    TControllerClass::Register<TSupplierTypesController>(QStringLiteral("TSupplierTypesController"));
    TControllerClass::Register<TAddressTypesController>(QStringLiteral("TAddressTypesController"));
}
