#include "ControllerSynonyms.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "ViewSynonyms.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString FieldName = QStringLiteral("FIELD_NAME");
const QString SynonymName = QStringLiteral("SYNONYM_NAME");

} // namespace

TSynonymsController::TSynonymsController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amSynonyms, TAppGroup::agInvoicing),
      FIntlSynonyms(ASetup.Language()) {
    SetModel(std::make_unique<TSynonymsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
    Model().SetLanguage(ASetup.Language());
}

TSynonymsView* TSynonymsController::SynonymsView() const {
    return static_cast<TSynonymsView*>(View());
}

TMasterDataView* TSynonymsController::CreateMasterView() {
    return new TSynonymsView;
}

TMasterRowStyle TSynonymsController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("SynonymStyle"),
            42,
            {400, 40},
            {{100,
              {L::SortCaption(QStringLiteral("FieldName"), FieldName),
               L::SortCaption(QStringLiteral("SynonymName"), SynonymName)}},
             {0, {L::ValueOf(FieldName), L::ValueOf(SynonymName)}}}};
}

void TSynonymsController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    const TOrmField& two = ARecord.Field(QStringLiteral("SYNONYM_TWO"));
    if (!two.IsNull())
        ARow.SetValue(QStringLiteral("textSYNONYM_NAME"),
                      ARecord.Field(SynonymName).AsString() + QStringLiteral(" && ") + two.AsString());
    ARow.SetCaption(QStringLiteral("BtnOrderByFieldName"), FIntlSynonyms.LabelFieldName);
    ARow.SetCaption(QStringLiteral("BtnOrderBySynonymName"), FIntlSynonyms.LabelSynonymName);
}

void TSynonymsController::RegisterEditors() {
    TSynonymsView* view = SynonymsView();
    view->ModeListAdd(view->BtnGoEdition, TMode::fmView);
    view->ModeListAdd(view->EditFIELD_NAME, TMode::fmEdit, {TValidationType::vtNotEmpty});
    view->ModeListAdd(view->EditSYNONYM_NAME, TMode::fmEdit);
    view->ModeListAdd(view->EditSYNONYM_TWO, TMode::fmEdit);
    Bind(view->EditFIELD_NAME, FieldName);
    Bind(view->EditSYNONYM_NAME, SynonymName);
    Bind(view->EditSYNONYM_TWO, QStringLiteral("SYNONYM_TWO"));
    SetUnassignedFields();
}

void TSynonymsController::SetUnassignedFields() {
    QListWidget* list = SynonymsView()->ListBoxNotAssignedFields;
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(Model().UnassignedFields());
    list->setUpdatesEnabled(true);
}

QString TSynonymsController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionSynonyms;
}

void TSynonymsController::SetLabelTexts() {
    FIntlSynonyms.ChangeLanguage(Setup().Language());
    Model().SetLanguage(Setup().Language());
    TSynonymsView* view = SynonymsView();
    view->LabelFieldName->setText(FIntlSynonyms.LabelFieldName);
    view->LabelSynonymName->setText(FIntlSynonyms.LabelSynonymName);
    view->LabelSynonymTwo->setText(FIntlSynonyms.LabelSynonymTwo);
    view->LabelNotAssignedFields->setText(FIntlSynonyms.LabelNotAssignedFields);
}

QString TSynonymsController::OrderLabel(const QString& AField) const {
    return AField == SynonymName ? FIntlSynonyms.LabelSynonymName : FIntlSynonyms.LabelFieldName;
}

QWidget* TSynonymsController::CodeEditor() const {
    return SynonymsView()->EditFIELD_NAME;
}

QWidget* TSynonymsController::DescriptionEditor() const {
    return SynonymsView()->EditSYNONYM_NAME;
}

void TSynonymsController::OnClick_New() {
    Model().SetEditedRow(QString());
    TMasterDataController::OnClick_New();
}

void TSynonymsController::Cloned(const TCustomOrm&) {
    Model().SetEditedRow(QString());
}

void TSynonymsController::OnClick_Modify() {
    Model().SetEditedRow(ShowItem() ? ShowItem()->Field(FieldName).AsString() : QString());
    TMasterDataController::OnClick_Modify();
}

void TSynonymsController::Save(TCustomOrm& AEdited, TEditState AState) {
    TMasterDataController::Save(AEdited, AState);
    SetUnassignedFields();
}
