#include "ControllerPriceSchema.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "ViewPriceSchema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

TPriceSchemaController::TPriceSchemaController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amPriceSchema, TAppGroup::agInvoicing),
      FIntlPriceSchema(ASetup.Language()) {
    auto model = std::make_unique<TPriceSchemaModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false);
    model->Language = ASetup.Language();
    model->SetIntlPriceSchema(FIntlPriceSchema);
    model->DoInitialize();
    SetModel(std::move(model));
}

TPriceSchemaView* TPriceSchemaController::PriceSchemaView() const {
    return static_cast<TPriceSchemaView*>(View());
}

bool TPriceSchemaController::GetCurrentPrice(TOrmField& AUnit, TOrmField& APoints, TOrmField& ATaxIncluded,
                                             const TOrmField& ASchema, const TOrmField& AItem) const {
    if (ASchema.IsNull() || AItem.IsNull()) {
        AUnit.Clear();
        APoints.Clear();
        ATaxIncluded.Clear();
        return false;
    }
    return Model().GetPrice(AUnit, APoints, ATaxIncluded, ASchema.AsString(), AItem.AsString());
}

bool TPriceSchemaController::GetCurrentRawPrice(TOrmField& AUnit, const TOrmField& ASchema,
                                                const TOrmField& AItem) const {
    if (ASchema.IsNull() || AItem.IsNull()) {
        AUnit.Clear();
        return false;
    }
    return Model().GetRawPrice(AUnit, ASchema.AsString(), AItem.AsString());
}

TMasterDataView* TPriceSchemaController::CreateMasterView() {
    auto* view = new TPriceSchemaView;
    FillLists(*view);
    for (QComboBox* list : {view->ComboBoxCD_TAX, view->ComboBoxDS_TAX, view->ComboBoxPRC_TAX})
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] { FollowTax(list); });
    for (QComboBox* list : {view->ComboBoxPRICE_TYPE, view->ComboBoxAPPLY_TO, view->ComboBoxCD_TAX,
                            view->ComboBoxDS_TAX, view->ComboBoxPRC_TAX})
        list->installEventFilter(this);
    return view;
}

void TPriceSchemaController::FillLists(TPriceSchemaView& AView) {
    for (const TChoiceEntry& type : Model().PriceTypeList())
        AView.ComboBoxPRICE_TYPE->addItem(type.Text, type.Code);
    for (const TChoiceEntry& target : Model().ApplyToList())
        AView.ComboBoxAPPLY_TO->addItem(target.Text, target.Code);
    FillTaxLists(AView);
    AView.ComboBoxPRICE_TYPE->setCurrentIndex(0);
    AView.ComboBoxAPPLY_TO->setCurrentIndex(0);
}

// The three lists keep the tax they show when it is still there.
void TPriceSchemaController::FillTaxLists(TPriceSchemaView& AView) {
    const QString shown = AView.ComboBoxCD_TAX->currentData().toString();
    for (QComboBox* list : {AView.ComboBoxCD_TAX, AView.ComboBoxDS_TAX, AView.ComboBoxPRC_TAX}) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    for (const TTaxChoice& tax : Model().Taxes()) {
        AView.ComboBoxCD_TAX->addItem(tax.Code, tax.Code);
        AView.ComboBoxDS_TAX->addItem(tax.Description, tax.Code);
        AView.ComboBoxPRC_TAX->addItem(tax.Percentage, tax.Code);
    }
    const int index = AView.ComboBoxCD_TAX->findData(shown);
    for (QComboBox* list : {AView.ComboBoxCD_TAX, AView.ComboBoxDS_TAX, AView.ComboBoxPRC_TAX}) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
}

void TPriceSchemaController::MessageListener(int ASenderID, int AMessageID) {
    TMasterDataController::MessageListener(ASenderID, AMessageID);
    if (AMessageID != TControllersManager::MsgRowChanged ||
        ASenderID != static_cast<int>(TAppModule::amTaxes))
        return;
    Model().RefreshTaxes();
    if (PriceSchemaView()) FillTaxLists(*PriceSchemaView());
}

void TPriceSchemaController::FollowTax(QComboBox* AChanged) {
    TPriceSchemaView* view = PriceSchemaView();
    if (!view) return;
    for (QComboBox* list : {view->ComboBoxCD_TAX, view->ComboBoxDS_TAX, view->ComboBoxPRC_TAX}) {
        if (list == AChanged) continue;
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(AChanged->currentIndex());
    }
}

TMasterRowStyle TPriceSchemaController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("PriceSchemaStyle"),
            63,
            {294, 60},
            {{128,
              {L::SortCaption(QStringLiteral("Code"), QStringLiteral("CD_SCHEMA")),
               L::SortCaption(QStringLiteral("Description"), QStringLiteral("DS_SCHEMA")),
               L::SortCaption(QStringLiteral("PriPointValue"), QStringLiteral("PRI_POINT_VALUE"))}},
             {0,
              {L::ValueOf(QStringLiteral("CD_SCHEMA")), L::ValueOf(QStringLiteral("DS_SCHEMA")),
               L::ValueOf(QStringLiteral("PRI_POINT_VALUE"))}}}};
}

void TPriceSchemaController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    ARow.SetCaption(QStringLiteral("BtnOrderByCode"), FIntlPriceSchema.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByDescription"), FIntlPriceSchema.LabelDescription);
    ARow.SetCaption(QStringLiteral("BtnOrderByPriPointValue"), FIntlPriceSchema.LabelPriPointValue);
}

void TPriceSchemaController::RegisterEditors() {
    TPriceSchemaView* view = PriceSchemaView();
    view->ModeListAdd(view->EditCD_SCHEMA, TMode::fmEdit, {TValidationType::vtNotEmpty});
    for (QWidget* editor : std::initializer_list<QWidget*>{
             view->EditDS_SCHEMA, view->EditPRI_POINT_VALUE, view->ComboBoxPRICE_TYPE, view->ComboBoxAPPLY_TO,
             view->ComboBoxCD_TAX, view->ComboBoxDS_TAX, view->ComboBoxPRC_TAX, view->CheckBoxACTIVE,
             view->CheckBoxIS_DEFAULT})
        view->ModeListAdd(editor, TMode::fmEdit);
    Bind(view->EditCD_SCHEMA, QStringLiteral("CD_SCHEMA"));
    Bind(view->EditDS_SCHEMA, QStringLiteral("DS_SCHEMA"));
    Bind(view->EditPRI_POINT_VALUE, QStringLiteral("PRI_POINT_VALUE"));
    Bind(view->ComboBoxPRICE_TYPE, QStringLiteral("PRICE_TYPE"));
    Bind(view->ComboBoxAPPLY_TO, QStringLiteral("APPLY_TO"));
    Bind(view->ComboBoxCD_TAX, QStringLiteral("CD_TAX"));
    Bind(view->ComboBoxDS_TAX, QStringLiteral("CD_TAX"));
    Bind(view->ComboBoxPRC_TAX, QStringLiteral("CD_TAX"));
    Bind(view->CheckBoxACTIVE, QStringLiteral("ACTIVE"));
    Bind(view->CheckBoxIS_DEFAULT, QStringLiteral("IS_DEFAULT"));
}

QString TPriceSchemaController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionPriceSchema;
}

QString TPriceSchemaController::ReportCaption() const {
    return TIntlCommon(Setup().Language()).LabelPriceSchema;
}

void TPriceSchemaController::SetLabelTexts() {
    FIntlPriceSchema.ChangeLanguage(Setup().Language());
    const TIntlPriceSchema& texts = FIntlPriceSchema;
    TPriceSchemaView* view = PriceSchemaView();
    view->LabelCode->setText(texts.LabelCode);
    view->LabelDescription->setText(texts.LabelDescription);
    view->LabelPriPointValue->setText(texts.LabelPriPointValue);
    view->LabelPriceType->setText(texts.LabelPriceType);
    view->LabelApplyTo->setText(texts.LabelApplyTo);
    view->LabelTAX->setText(texts.LabelTAX);
    view->LabelTaxDescription->setText(texts.LabelTaxDescription);
    view->CheckBoxACTIVE->setText(texts.CheckBoxACTIVE);
    view->CheckBoxIS_DEFAULT->setText(texts.CheckBoxIS_DEFAULT);
}

QString TPriceSchemaController::OrderLabel(const QString& AField) const {
    if (AField == QLatin1String("DS_SCHEMA")) return FIntlPriceSchema.LabelDescription;
    if (AField == QLatin1String("PRI_POINT_VALUE")) return FIntlPriceSchema.LabelPriPointValue;
    return FIntlPriceSchema.LabelCode;
}

QWidget* TPriceSchemaController::CodeEditor() const {
    return PriceSchemaView()->EditCD_SCHEMA;
}

QWidget* TPriceSchemaController::DescriptionEditor() const {
    return PriceSchemaView()->EditDS_SCHEMA;
}

void TPriceSchemaController::Cloned(const TCustomOrm& AOrigin) {
    FOriginCD_SCHEMA = AOrigin.Field(QStringLiteral("CD_SCHEMA")).AsString();
    FClonePriceList = true;
}

void TPriceSchemaController::Save(TCustomOrm& AEdited, TEditState AState) {
    if (!FClonePriceList || AState != TEditState::esAppend) {
        TMasterDataController::Save(AEdited, AState);
        return;
    }
    Model().InsertWithPriceListOf(static_cast<TPriceSchemaOrm&>(AEdited), FOriginCD_SCHEMA);
    Cancelled();
}

void TPriceSchemaController::Cancelled() {
    FClonePriceList = false;
    FOriginCD_SCHEMA.clear();
}

bool TPriceSchemaController::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QComboBox*>(watched);
    if (list && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
        return ClearList(list);
    return TMasterDataController::eventFilter(watched, event);
}

bool TPriceSchemaController::ClearList(QComboBox* AList) {
    TPriceSchemaView* view = PriceSchemaView();
    TCustomOrm* edited = EditItem();
    if (!view || !edited || view->Mode() != TMode::fmEdit) return false;
    Guard([&] {
        try {
            ReadEdits(*edited);
        } catch (const Exception&) {
            // An editor holding an unreadable value keeps it; the list is cleared anyway.
        }
        const QString field = AList == view->ComboBoxPRICE_TYPE ? QStringLiteral("PRICE_TYPE")
                              : AList == view->ComboBoxAPPLY_TO ? QStringLiteral("APPLY_TO")
                                                                : QStringLiteral("CD_TAX");
        edited->Field(field).Clear();
        ShowRecord(edited);
    });
    return true;
}
