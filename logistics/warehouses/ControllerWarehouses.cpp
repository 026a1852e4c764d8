#include "ControllerWarehouses.h"

#include "ContactRows.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "ViewWarehouses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString CodeField = QStringLiteral("CD_WAREHOUSE");
const QString NameField = QStringLiteral("DS_WAREHOUSE");
const QString TaxZoneField = QStringLiteral("TAX_ZONE");

} // namespace

TWarehousesController::TWarehousesController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amWarehouses, TAppGroup::agInvoicing),
      FIntlWarehouses(ASetup.Language()) {
    SetModel(std::make_unique<TWarehousesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TWarehousesView* TWarehousesController::WarehousesView() const {
    return static_cast<TWarehousesView*>(View());
}

TMasterDataView* TWarehousesController::CreateMasterView() {
    return new TWarehousesView;
}

TMasterRowStyle TWarehousesController::RowStyle() const {
    return ContactRowStyle(
        QStringLiteral("AlmacenStyle"), CodeField, NameField, QStringLiteral("textDESCRIPCION"),
        {{QStringLiteral("textENCARGADO"), QStringLiteral("RESPONSIBLE"), QString(), QString(), QString()}});
}

void TWarehousesController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    FillContactRow(ARow, ARecord);
}

void TWarehousesController::RegisterEditors() {
    TWarehousesView* view = WarehousesView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->BtnFreightRate, TMode::fmView);
    view->ModeListAdd(view->EditCD_WAREHOUSE, TMode::fmEdit, mandatory);
    Bind(view->EditCD_WAREHOUSE, CodeField);
    view->ModeListAdd(view->CheckBoxACTIVE, TMode::fmEdit);
    BindNullable(view->CheckBoxACTIVE, QStringLiteral("ACTIVE"));
    view->ModeListAdd(view->EditDS_WAREHOUSE, TMode::fmEdit, mandatory);
    Bind(view->EditDS_WAREHOUSE, NameField);
    for (auto it = view->Edits().cbegin(); it != view->Edits().cend(); ++it) {
        if (it.value() == view->EditCD_WAREHOUSE || it.value() == view->EditDS_WAREHOUSE) continue;
        view->ModeListAdd(it.value(), TMode::fmEdit);
        Bind(it.value(), it.key());
    }
    view->ModeListAdd(view->ComboBoxTAX_ZONE, TMode::fmEdit, mandatory);
    Bind(view->ComboBoxTAX_ZONE, TaxZoneField);
    view->ComboBoxTAX_ZONE->installEventFilter(this);
    view->ModeListAdd(view->MemoOBSERVATIONES, TMode::fmEdit);
    Bind(view->MemoOBSERVATIONES, QStringLiteral("OBSERVATIONS"));
}

// The new record holds the default regime; the box asks the user for one all the same.
void TWarehousesController::OnClick_New() {
    TMasterDataController::OnClick_New();
    if (EditItem()) WarehousesView()->ComboBoxTAX_ZONE->setCurrentIndex(-1);
}

bool TWarehousesController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    TWarehousesView* view = WarehousesView();
    if (view && AWatched == view->ComboBoxTAX_ZONE && AEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete && Editing()) {
        EditItem()->Field(TaxZoneField).Clear();
        view->ComboBoxTAX_ZONE->setCurrentIndex(-1);
        return true;
    }
    return TMasterDataController::eventFilter(AWatched, AEvent);
}

// Texts

QString TWarehousesController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionWarehouses;
}

void TWarehousesController::SetLabelTexts() {
    FIntlWarehouses.ChangeLanguage(Setup().Language());
    const TIntlWarehouses& own = FIntlWarehouses;
    const TIntlCommon common(Setup().Language());
    TWarehousesView* view = WarehousesView();
    const QList<std::pair<const char*, const QString*>> labels{
        {"LabelCode", &common.LabelCode},         {"LabelDescription", &common.LabelDescription},
        {"LabelIdFiscal", &own.LabelIdFiscal},    {"LabelResponsible", &own.LabelResponsible},
        {"LabelAddress", &common.LabelAddress},   {"LabelCity", &common.LabelCity},
        {"LabelProvince", &common.LabelProvince}, {"LabelPostalCode", &own.LabelPostalCode},
        {"LabelCountry", &common.LabelCountry},   {"LabelPhones", &common.LabelPhones},
        {"LabelWebPage", &common.LabelWebPage},   {"Labelemail", &own.Labelemail}};
    for (const auto& [name, text] : labels)
        view->Label(QLatin1String(name))->setText(*text);
    view->CheckBoxACTIVE->setText(common.CheckBoxActive);
    view->LabelVatRegime->setText(own.LabelVatRegime);
    view->LabelNotes->setText(own.LabelNotes);
    view->BtnFreightRate->setText(own.BtnFreightRate);
}

QString TWarehousesController::OrderLabel(const QString& AField) const {
    const TIntlCommon texts(Setup().Language());
    return AField == NameField ? texts.LabelDescription : texts.LabelCode;
}

QWidget* TWarehousesController::CodeEditor() const {
    return WarehousesView()->EditCD_WAREHOUSE;
}

QWidget* TWarehousesController::DescriptionEditor() const {
    return WarehousesView()->EditDS_WAREHOUSE;
}
