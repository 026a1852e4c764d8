#include "ControllerPackageTypes.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "ViewPackageTypes.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString Code = QStringLiteral("CD_PACKAGE_TYPE");
const QString Description = QStringLiteral("DS_PACKAGE_TYPE");

} // namespace

TPackageTypesController::TPackageTypesController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amPackageTypes, TAppGroup::agInvoicing),
      FIntlPackageTypes(ASetup.Language()) {
    SetModel(std::make_unique<TPackageTypesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TPackageTypesView* TPackageTypesController::PackageTypesView() const {
    return static_cast<TPackageTypesView*>(View());
}

TMasterDataView* TPackageTypesController::CreateMasterView() {
    return new TPackageTypesView;
}

TMasterRowStyle TPackageTypesController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("PackageTypeStyle"),
            42,
            {400, 40},
            {{90,
              {L::SortCaption(QStringLiteral("Code"), Code),
               L::SortCaption(QStringLiteral("Description"), Description)}},
             {0, {L::ValueOf(Code), L::ValueOf(Description)}}}};
}

void TPackageTypesController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    const TIntlCommon texts(Setup().Language());
    ARow.SetCaption(QStringLiteral("BtnOrderByCode"), texts.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByDescription"), texts.LabelDescription);
}

void TPackageTypesController::RegisterEditors() {
    TPackageTypesView* view = PackageTypesView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_PACKAGE_TYPE, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_PACKAGE_TYPE, TMode::fmEdit);
    for (QWidget* editor : {view->EditDEC_UNITS_PACKAGE, view->EditDEC_EMPTY_WEIGHT, view->EditDEC_VOLUME})
        view->ModeListAdd(editor, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditNOTES, TMode::fmEdit);
    Bind(view->EditCD_PACKAGE_TYPE, Code);
    Bind(view->EditDS_PACKAGE_TYPE, Description);
    Bind(view->EditDEC_UNITS_PACKAGE, QStringLiteral("DEC_UNITS_PACKAGE"));
    Bind(view->EditDEC_EMPTY_WEIGHT, QStringLiteral("DEC_EMPTY_WEIGHT"));
    Bind(view->EditDEC_VOLUME, QStringLiteral("DEC_VOLUME"));
    Bind(view->EditNOTES, QStringLiteral("NOTES"));
}

QString TPackageTypesController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionPackageTypes;
}

void TPackageTypesController::SetLabelTexts() {
    FIntlPackageTypes.ChangeLanguage(Setup().Language());
    const TIntlPackageTypes& texts = FIntlPackageTypes;
    TPackageTypesView* view = PackageTypesView();
    view->LabelCode->setText(texts.LabelCode);
    view->LabelDescription->setText(texts.LabelDescription);
    view->LabelUnits->setText(texts.LabelUnits);
    view->LabelEmptyWeight->setText(texts.LabelEmptyWeight);
    view->LabelValume->setText(texts.LabelValume);
    view->LabelNotes->setText(texts.LabelNotes);
}

QString TPackageTypesController::OrderLabel(const QString& AField) const {
    const TIntlCommon texts(Setup().Language());
    return AField == Description ? texts.LabelDescription : texts.LabelCode;
}

QWidget* TPackageTypesController::CodeEditor() const {
    return PackageTypesView()->EditCD_PACKAGE_TYPE;
}

QWidget* TPackageTypesController::DescriptionEditor() const {
    return PackageTypesView()->EditDS_PACKAGE_TYPE;
}
