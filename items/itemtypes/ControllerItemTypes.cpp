#include "ControllerItemTypes.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "ManufacturingTypes.h"
#include "ViewItemTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString CodeField = QStringLiteral("CD_ITEM_TYPE");
const QString DescriptionField = QStringLiteral("DS_ITEM_TYPE");

} // namespace

TItemTypesController::TItemTypesController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amItem_Types, TAppGroup::agInvoicing),
      FIntlItemTypes(ASetup.Language()) {
    SetModel(std::make_unique<TItemTypesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TItemTypesController::~TItemTypesController() = default;

TItemTypesView* TItemTypesController::ItemTypesView() const {
    return static_cast<TItemTypesView*>(View());
}

TMasterDataView* TItemTypesController::CreateMasterView() {
    auto* view = new TItemTypesView;
    view->SetAfterChangeMode([this](TMode) { DisableUnregisteredPickers(); });
    return view;
}

TMasterRowStyle TItemTypesController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("ItemTypeStyle"),
            42,
            {400, 40},
            {{77,
              {L::SortCaption(QStringLiteral("Codigo"), CodeField),
               L::SortCaption(QStringLiteral("Descripcion"), DescriptionField)}},
             {0, {L::ValueOf(CodeField), L::ValueOf(DescriptionField)}}}};
}

void TItemTypesController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    const TIntlCommon texts(Setup().Language());
    ARow.SetCaption(QStringLiteral("BtnOrderByCodigo"), texts.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByDescripcion"), texts.LabelDescription);
}

void TItemTypesController::RegisterEditors() {
    TItemTypesView* view = ItemTypesView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_ITEM_TYPE, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_ITEM_TYPE, TMode::fmEdit, mandatory);
    Bind(view->EditCD_ITEM_TYPE, CodeField);
    Bind(view->EditDS_ITEM_TYPE, DescriptionField);
    DefineCatalogues();
    for (auto it = view->Flags().cbegin(); it != view->Flags().cend(); ++it) {
        view->ModeListAdd(it.value(), TMode::fmEdit);
        Bind(it.value(), it.key());
    }
    for (QRadioButton* choice : view->CSGChoice->Choices())
        view->ModeListAdd(choice, TMode::fmEdit);
    Bind(view->CSGChoice, QStringLiteral("CSG_OBJECT"));
}

void TItemTypesController::DefineCatalogues() {
    TItemTypesView* view = ItemTypesView();
    TDataModuleItemTypes& dm = Model().DataModule();
    AddCatalogueLookups(
        {{QStringLiteral("CD_MEASURE_UNIT"), QStringLiteral("DS_MEASURE_UNIT"), dm.QMeasureUnits.get(),
          [this] { Model().RefreshMeasureUnits(); }, QStringLiteral("TMeasureUnitOrm"),
          QStringLiteral("TMeasureUnitsController"), TAppModule::amMeasure_Units, &view->MeasureUnit},
         {QStringLiteral("CD_MNF_STATION"), QStringLiteral("DS_MNF_STATION"), dm.QMnfStations.get(),
          [this] { Model().RefreshMnfStations(); }, QStringLiteral("TMnfStationOrm"),
          QStringLiteral("TMnfStationsController"), TAppModule::amMnfStations, &view->MnfStation},
         {QStringLiteral("CD_PACKAGE_TYPE"), QStringLiteral("DS_PACKAGE_TYPE"), dm.QPackageTypes.get(),
          [this] { Model().RefreshPackageTypes(); }, QStringLiteral("TPackageTypeOrm"),
          QStringLiteral("TPackageTypesController"), TAppModule::amPackageTypes, &view->PackageType},
         {QStringLiteral("CD_WARNING"), QStringLiteral("DS_WARNING"), dm.QWarnings.get(),
          [this] { Model().RefreshWarnings(); }, QStringLiteral("TWarningOrm"),
          QStringLiteral("TWarningsController"), TAppModule::amWarnings, &view->Warning}});
}

QString TItemTypesController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionItemTypes;
}

void TItemTypesController::SetLabelTexts() {
    FIntlItemTypes.ChangeLanguage(Setup().Language());
    const TIntlItemTypes& texts = FIntlItemTypes;
    const TIntlCommon common(Setup().Language());
    TItemTypesView* view = ItemTypesView();
    view->LabelCode->setText(common.LabelCode);
    view->LabelDescription->setText(common.LabelDescription);
    view->MeasureUnit.Label->setText(common.LabelMeasureUnit);
    view->MnfStation.Label->setText(common.LabelMnfStation);
    view->PackageType.Label->setText(common.LabelPackageType);
    view->Warning.Label->setText(common.LabelWarning);
    view->GroupPrices->setTitle(texts.GroupPrices);
    view->GroupWarehouses->setTitle(texts.GroupWarehouses);
    view->GroupManufacturing->setTitle(texts.GroupManufacturing);
    const QList<std::pair<const char*, const QString*>> flags{
        {"IS_DIVISIBLE", &texts.CheckIS_DIVISIBLE},
        {"IS_LABOUR", &texts.CheckIS_LABOUR},
        {"NOT_PAYABLE", &texts.CheckNOT_PAYABLE},
        {"USE_MEASURES", &texts.CheckUSE_MEASURES},
        {"USE_SERIAL_NUMBERS", &texts.CheckUSE_SERIAL_NUMBERS},
        {"USE_LOTS", &texts.CheckUSE_LOTS},
        {"UPDATE_STOCK", &texts.CheckUPDATE_STOCK},
        {"HAS_CADUCITY", &texts.CheckHAS_CADUCITY},
        {"COLOR_REQUIRED", &texts.CheckCOLOR_REQUIRED},
        {"COLOR_IN_CODE", &texts.CheckCOLOR_IN_CODE},
        {"AUXILIARY_PART", &texts.CheckAUXILIARY_PART}};
    for (const auto& [column, text] : flags)
        view->Flag(QLatin1String(column))->setText(*text);
    TCSGChoice* choice = view->CSGChoice;
    choice->HeadingNotDrawing->setText(texts.HeadingNotDrawing);
    choice->HeadingMaterial->setText(texts.HeadingMaterial);
    choice->HeadingOperation->setText(texts.HeadingOperation);
    choice->HeadingMitreJoints->setText(texts.HeadingMitreJoints);
    for (auto it = choice->Choices().cbegin(); it != choice->Choices().cend(); ++it)
        it.value()->setText(TManufacturingTools::GetTextCSGObject(Setup().Language(), it.key()));
}

QString TItemTypesController::OrderLabel(const QString& AField) const {
    const TIntlCommon texts(Setup().Language());
    return AField == DescriptionField ? texts.LabelDescription : texts.LabelCode;
}

// The same words in every language.
QString TItemTypesController::OrderMessage(const QString& AField) const {
    return AField == DescriptionField ? QStringLiteral("Ordenado por Descripción")
                                      : QStringLiteral("Ordenado por Código");
}

QString TItemTypesController::ReferencedMessage(const QString&, const QString& ATable) const {
    return FormatText(TIntlCommon(Setup().Language()).TextReferencedValueCanBeDeleted, {ATable});
}

QString TItemTypesController::DeleteQuestion() const {
    return TIntlCommon(Setup().Language()).TextDoYouReallyWantDeleteCurrent;
}

QString TItemTypesController::DeleteFailureText() const {
    return TIntlCommon(Setup().Language()).TextWasImposibleDeleteIt;
}

QWidget* TItemTypesController::CodeEditor() const {
    return ItemTypesView()->EditCD_ITEM_TYPE;
}

QWidget* TItemTypesController::DescriptionEditor() const {
    return ItemTypesView()->EditDS_ITEM_TYPE;
}
