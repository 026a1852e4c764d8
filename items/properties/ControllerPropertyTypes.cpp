#include "ControllerPropertyTypes.h"

#include "Corvelan.Setup.h"
#include "ViewPropertyTypes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QString DataTypeField = QStringLiteral("DATA_TYPE");

// The fields a data type lets the user change, in the order of the rules' table: minimum,
// maximum, With Sign, Allow Null, maximum length, decimals, value range, default value.
struct TDataTypeRule {
    char16_t Letter;
    bool Editable[8];
};

constexpr TDataTypeRule Rules[] = {
    {PropertyDataType::Boolean, {false, false, false, false, false, false, false, true}},
    {PropertyDataType::Integer, {true, true, true, true, false, false, true, true}},
    {PropertyDataType::Numeric, {true, true, false, true, false, true, true, true}},
    {PropertyDataType::String, {false, false, false, true, true, false, true, true}},
};

} // namespace

TPropertyTypesController::TPropertyTypesController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amPropertyTypes, TAppGroup::agInvoicing),
      FIntl(ASetup.Language()) {
    SetModel(std::make_unique<TPropertyTypesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TPropertyTypesView* TPropertyTypesController::PropertyTypesView() const {
    return static_cast<TPropertyTypesView*>(View());
}

TMasterDataView* TPropertyTypesController::CreateMasterView() {
    auto* view = new TPropertyTypesView;
    const std::pair<QRadioButton*, char16_t> radios[] = {{view->RadioNumeric, PropertyDataType::Numeric},
                                                         {view->RadioInteger, PropertyDataType::Integer},
                                                         {view->RadioString, PropertyDataType::String},
                                                         {view->RadioBoolean, PropertyDataType::Boolean}};
    for (const auto& [radio, letter] : radios)
        GuardedConnect(radio, &QRadioButton::toggled, [this, letter](bool AChecked) {
            if (AChecked) DataTypeChosen(QString(QChar(letter)));
        });
    return view;
}

TMasterRowStyle TPropertyTypesController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("PropertyStyle"),
            22,
            {600, 20},
            {{70, {L::SortCaption(QStringLiteral("Code"), QStringLiteral("CD_PROPERTY_TYPE"))}},
             {140, {L::ValueOf(QStringLiteral("CD_PROPERTY_TYPE"))}},
             {90, {L::SortCaption(QStringLiteral("Description"), QStringLiteral("DS_PROPERTY_TYPE"))}},
             {0, {L::ValueOf(QStringLiteral("DS_PROPERTY_TYPE"))}},
             {80, {L::SortCaption(QStringLiteral("DataType"), DataTypeField)}},
             {80, {L::ValueOf(DataTypeField)}}}};
}

void TPropertyTypesController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    const QString name = FIntl.DataTypeName(ARecord.Field(DataTypeField).AsString());
    if (!name.isEmpty()) ARow.SetValue(QStringLiteral("textDATA_TYPE"), name);
    ARow.SetCaption(QStringLiteral("BtnOrderByCode"), FIntl.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByDescription"), FIntl.LabelDescription);
    ARow.SetCaption(QStringLiteral("BtnOrderByDataType"), FIntl.LabelDataType);
}

void TPropertyTypesController::RegisterEditors() {
    TPropertyTypesView* view = PropertyTypesView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_PROPERTY_TYPE, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_PROPERTY_TYPE, TMode::fmEdit, mandatory);
    for (QWidget* editor : std::initializer_list<QWidget*>{
             view->RadioNumeric, view->RadioInteger, view->RadioString, view->RadioBoolean,
             view->EditMAX_LENGTH, view->EditVALUE_MIN, view->EditVALUE_MAX, view->EditDECIMAL_POSITIONS,
             view->EditVALUE_RANGE, view->EditDEFAULT_VALUE, view->CheckALLOW_NULL, view->CheckWITH_SIGN})
        view->ModeListAdd(editor, TMode::fmEdit);
    const std::pair<QWidget*, const char*> bindings[] = {{view->EditCD_PROPERTY_TYPE, "CD_PROPERTY_TYPE"},
                                                         {view->EditDS_PROPERTY_TYPE, "DS_PROPERTY_TYPE"},
                                                         {view->EditMAX_LENGTH, "MAX_LENGTH"},
                                                         {view->EditVALUE_MIN, "VALUE_MIN"},
                                                         {view->EditVALUE_MAX, "VALUE_MAX"},
                                                         {view->EditDECIMAL_POSITIONS, "DECIMAL_POSITIONS"},
                                                         {view->EditVALUE_RANGE, "VALUE_RANGE"},
                                                         {view->EditDEFAULT_VALUE, "DEFAULT_VALUE"},
                                                         {view->CheckALLOW_NULL, "ALLOW_NULL"},
                                                         {view->CheckWITH_SIGN, "WITH_SIGN"}};
    for (const auto& [editor, field] : bindings)
        Bind(editor, QString::fromLatin1(field));
}

QString TPropertyTypesController::Caption() const {
    return TIntlPropertyTypes(Setup().Language()).Caption;
}

void TPropertyTypesController::SetLabelTexts() {
    FIntl.ChangeLanguage(Setup().Language());
    TPropertyTypesView* view = PropertyTypesView();
    view->LabelCode->setText(FIntl.LabelCode);
    view->LabelDescription->setText(FIntl.LabelDescription);
    view->GroupDataType->setTitle(FIntl.LabelDataType);
    view->RadioNumeric->setText(FIntl.RadioNumeric);
    view->RadioInteger->setText(FIntl.RadioInteger);
    view->RadioString->setText(FIntl.RadioString);
    view->RadioBoolean->setText(FIntl.RadioBoolean);
    view->LabelMaxLength->setText(FIntl.LabelMaxLength);
    view->LabelMinValue->setText(FIntl.LabelMinValue);
    view->LabelMaxValue->setText(FIntl.LabelMaxValue);
    view->LabelDecimals->setText(FIntl.LabelDecimals);
    view->LabelValueRange->setText(FIntl.LabelValueRange);
    view->LabelDefaultValue->setText(FIntl.LabelDefaultValue);
    view->CheckALLOW_NULL->setText(FIntl.CheckAllowNull);
    view->CheckWITH_SIGN->setText(FIntl.CheckWithSign);
}

QString TPropertyTypesController::OrderLabel(const QString& AField) const {
    if (AField == QLatin1String("DS_PROPERTY_TYPE")) return FIntl.LabelDescription;
    if (AField == DataTypeField) return FIntl.LabelDataType;
    return FIntl.LabelCode;
}

QWidget* TPropertyTypesController::CodeEditor() const {
    return PropertyTypesView()->EditCD_PROPERTY_TYPE;
}

QWidget* TPropertyTypesController::DescriptionEditor() const {
    return PropertyTypesView()->EditDS_PROPERTY_TYPE;
}

// The radio button of the record's letter; none for another letter or no record.
void TPropertyTypesController::RecordShown(const TCustomOrm* ARecord) {
    TPropertyTypesView* view = PropertyTypesView();
    const QString letter = ARecord ? ARecord->Field(DataTypeField).AsString() : QString();
    const std::pair<QRadioButton*, char16_t> radios[] = {{view->RadioNumeric, PropertyDataType::Numeric},
                                                         {view->RadioInteger, PropertyDataType::Integer},
                                                         {view->RadioString, PropertyDataType::String},
                                                         {view->RadioBoolean, PropertyDataType::Boolean}};
    for (const auto& [radio, radioLetter] : radios) {
        const QSignalBlocker quiet(radio);
        radio->setAutoExclusive(false);
        radio->setChecked(letter == QChar(radioLetter));
        radio->setAutoExclusive(true);
    }
}

void TPropertyTypesController::OnClick_New() {
    TMasterDataController::OnClick_New();
    ApplyDataTypeRules();
}

void TPropertyTypesController::OnClick_Modify() {
    TMasterDataController::OnClick_Modify();
    if (State() != TEditState::esEdit || !EditItem()) return;
    TPropertyTypesView* view = PropertyTypesView();
    if (!Model().IsReferenced(EditItem()->Field(QStringLiteral("CD_PROPERTY_TYPE")).AsString())) return;
    for (QWidget* radio : std::initializer_list<QWidget*>{view->RadioNumeric, view->RadioInteger,
                                                          view->RadioString, view->RadioBoolean})
        view->DeactivateComponent(radio);
}

void TPropertyTypesController::DataTypeChosen(const QString& ALetter) {
    if (PropertyTypesView()->Mode() != TMode::fmEdit || !EditItem()) return;
    EditItem()->Field(DataTypeField).SetAsString(ALetter);
    ApplyDataTypeRules();
}

void TPropertyTypesController::ApplyDataTypeRules() {
    TPropertyTypesView* view = PropertyTypesView();
    if (view->Mode() != TMode::fmEdit || !EditItem()) return;
    const QString letter = EditItem()->Field(DataTypeField).AsString();
    QWidget* const fields[] = {view->EditVALUE_MIN,   view->EditVALUE_MAX,    view->CheckWITH_SIGN,
                               view->CheckALLOW_NULL, view->EditMAX_LENGTH,   view->EditDECIMAL_POSITIONS,
                               view->EditVALUE_RANGE, view->EditDEFAULT_VALUE};
    for (const TDataTypeRule& rule : Rules) {
        if (letter != QChar(rule.Letter)) continue;
        for (int i = 0; i < 8; ++i)
            rule.Editable[i] ? view->ActivateComponent(fields[i]) : view->DeactivateComponent(fields[i]);
        return;
    }
}
