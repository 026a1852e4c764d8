#include "ControllerSeriesEditor.h"

#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.RecordMime.h"
#include "DocumentTypes.h"
#include "ORMParameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

const QString Code = QStringLiteral("CD_SERIES");
const QString Description = QStringLiteral("DS_SERIES");

} // namespace

TSeriesEditorController::TSeriesEditorController(TSetup& ASetup, const TSeriesEditorKind& AKind)
    : TMasterDataController(ASetup, AKind.Module, TAppGroup::agInvoicing), FKind(AKind),
      FIntlSeries(ASetup.Language()) {}

TMasterRowStyle TSeriesEditorController::RowStyle() const {
    using L = TMasterRowLine;
    const L activeCaption{QStringLiteral("LabelActive"), QString(), QString(), QString(), QString()};
    return {QStringLiteral("SerieStyle"),
            42,
            {294, 39},
            {{77,
              {L::SortCaption(QStringLiteral("Code"), Code),
               L::SortCaption(QStringLiteral("Description"), Description)}},
             {0, {L::ValueOf(Code), L::ValueOf(Description)}},
             {60, {activeCaption, L::ValueOf(QStringLiteral("ACTIVE"))}}}};
}

void TSeriesEditorController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    const TIntlCommon texts(Setup().Language());
    const auto& series = static_cast<const TSeriesOrm&>(ARecord);
    ARow.SetValue(QStringLiteral("textCD_SERIES"), series.FCD_SERIES->AsString());
    ARow.SetValue(QStringLiteral("textDS_SERIES"), series.FDS_SERIES->AsString());
    ARow.SetValue(QStringLiteral("textACTIVE"),
                  series.FACTIVE->AsString() == QLatin1String("Y") ? texts.TextYes : texts.TextNo);
    ARow.SetValue(QStringLiteral("LabelActive"), texts.CheckBoxActive);
    ARow.SetCaption(QStringLiteral("BtnOrderByCode"), texts.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByDescription"), texts.LabelName);
}

void TSeriesEditorController::RegisterEditors() {
    TSeriesEditorView* view = SeriesView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_SERIES, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_SERIES, TMode::fmEdit, mandatory);
    for (QWidget* editor : std::initializer_list<QWidget*>{view->EditCOUNTER, view->EditPRIORITY,
                                                           view->CheckBoxIS_MANUAL, view->CheckBoxACTIVE})
        view->ModeListAdd(editor, TMode::fmEdit);
    Bind(view->EditCD_SERIES, Code);
    Bind(view->EditDS_SERIES, Description);
    Bind(view->EditCOUNTER, QStringLiteral("COUNTER"));
    Bind(view->EditPRIORITY, QStringLiteral("PRIORITY"));
    Bind(view->CheckBoxIS_MANUAL, QStringLiteral("IS_MANUAL"));
    Bind(view->CheckBoxACTIVE, QStringLiteral("ACTIVE"));
    if (TVATRegimeGroup* regime = VATRegimeGroup()) RegisterVATRegime(*regime);
    for (const TTarget& target : Targets())
        RegisterTarget(target);
    if (const TPrintDesign design = PrintDesign(); design.Combo) RegisterPrintDesign(design);
}

QString TSeriesEditorController::Caption() const {
    const TIntlCommon texts(Setup().Language());
    return *FKind.Caption;
}

void TSeriesEditorController::SetLabelTexts() {
    const TIntlCommon texts(Setup().Language());
    FIntlSeries.ChangeLanguage(Setup().Language());
    TSeriesEditorView* view = SeriesView();
    view->LabelCode->setText(texts.LabelCode);
    view->LabelName->setText(texts.LabelName);
    view->LabelLastValueAssigned->setText(FIntlSeries.LabelLastValueAssigned);
    view->LabelPriority->setText(FIntlSeries.LabelPriority);
    view->CheckBoxIS_MANUAL->setText(FIntlSeries.CheckBoxIsManual);
    view->CheckBoxACTIVE->setText(FIntlSeries.CheckBoxActive);
    view->BtnConfirm->setText(QStringLiteral("OK"));
    if (TVATRegimeGroup* regime = VATRegimeGroup()) {
        regime->setTitle(texts.GroupBoxVAT_REGIME);
        regime->RadioBtnNational->setText(texts.RadioBtnNational);
        regime->RadioBtnExport->setText(texts.RadioBtnExport);
        regime->RadioBtnIntraUE->setText(texts.RadioBtnIntraUE);
        regime->RadioBtnIntraVAT->setText(texts.RadioBtnIntraVAT);
        regime->RadioBtnNULL->setText(texts.RadioBtnNULL);
    }
    for (const TTarget& target : Targets())
        target.Label->setText(FIntlSeries.*target.Text);
    if (const TPrintDesign design = PrintDesign(); design.Combo) {
        design.Label->setText(FIntlSeries.LabelDocument);
        design.CopiesLabel->setText(FIntlSeries.LabelNMCopies);
    }
}

QString TSeriesEditorController::OrderLabel(const QString& AField) const {
    const TIntlCommon texts(Setup().Language());
    return AField == Description ? texts.LabelName : texts.LabelCode;
}

QWidget* TSeriesEditorController::CodeEditor() const {
    return SeriesView()->EditCD_SERIES;
}

QWidget* TSeriesEditorController::DescriptionEditor() const {
    return SeriesView()->EditDS_SERIES;
}

void TSeriesEditorController::RegisterVATRegime(TVATRegimeGroup& ARegime) {
    for (QWidget* radio : std::initializer_list<QWidget*>{ARegime.RadioBtnNational, ARegime.RadioBtnExport,
                                                          ARegime.RadioBtnIntraUE, ARegime.RadioBtnNULL,
                                                          ARegime.RadioBtnIntraVAT})
        SeriesView()->ModeListAdd(radio, TMode::fmEdit);
    Bind(&ARegime, QStringLiteral("VAT_REGIME"));
}

void TSeriesEditorController::RegisterPrintDesign(const TPrintDesign& ADesign) {
    TSeriesEditorView* view = SeriesView();
    if (auto* model = dynamic_cast<TSeriesPrintDesignModel*>(&Model())) {
        const QSignalBlocker blocker(ADesign.Combo);
        ADesign.Combo->clear();
        for (const auto& [code, description] : model->Reports())
            ADesign.Combo->addItem(description, code);
        ADesign.Combo->setCurrentIndex(-1);
    }
    view->ModeListAdd(ADesign.Combo, TMode::fmEdit);
    view->ModeListAdd(ADesign.Copies, TMode::fmEdit);
    Bind(ADesign.Combo, QStringLiteral("CD_REPORT"));
    Bind(ADesign.Copies, QStringLiteral("NCOPIES"));
    ADesign.Combo->installEventFilter(this);
}

void TSeriesEditorController::TakePrintDefaults(TSeriesPrintDesignModel& AModel,
                                                const QString& AGroupParameter) {
    if (!AppConfig || !AppConfig->Parameters()) return;
    const TParametersOrm& parameters = *AppConfig->Parameters();
    AModel.pubCD_REPORTGROUP = parameters.Field(AGroupParameter).AsString().trimmed();
    AModel.pubNCOPIES = parameters.Field(QStringLiteral("NCOPIES_DEFAULT")).AsInteger();
}

void TSeriesEditorController::RegisterTarget(const TTarget& ATarget) {
    TSeriesEditorView* view = SeriesView();
    FillTarget(ATarget);
    view->ModeListAdd(ATarget.Combo, TMode::fmEdit);
    Bind(ATarget.Combo, ATarget.Column);
    ATarget.Combo->installEventFilter(this);
    // Until the target's series screen exists its picker stays off.
    if (TControllerClass::IsRegistered(ATarget.PickerClass))
        view->ModeListAdd(ATarget.Button, TMode::fmEdit);
    else
        ATarget.Button->setEnabled(false);
    GuardedConnect(ATarget.Button, &QToolButton::clicked, [this, ATarget] { OpenPicker(ATarget); });
}

void TSeriesEditorController::FillTarget(const TTarget& ATarget) {
    const QString current = ATarget.Combo->currentData().toString();
    const QSignalBlocker blocker(ATarget.Combo);
    ATarget.Combo->clear();
    for (const auto& [code, description] : Model().SeriesOf(ATarget.Kind))
        ATarget.Combo->addItem(description, code);
    ATarget.Combo->setCurrentIndex(current.isEmpty() ? -1 : ATarget.Combo->findData(current));
}

void TSeriesEditorController::OpenPicker(const TTarget& ATarget) {
    if (!CallerManager() || !TControllerClass::IsRegistered(ATarget.PickerClass)) return;
    const QString column = ATarget.Column;
    const TConfirmSearchEvent pick(this, [this, column](TCustomController&, TCustomOrm* ARecord) {
        if (ARecord)
            Guard([&] { TakeTargetSeries(column, ARecord->Field(QStringLiteral("CD_SERIES")).AsString()); });
    });
    CallerManager()->Instantiate(TControllerClass::Named(ATarget.PickerClass), pick,
                                 QStringLiteral("CD_SERIES"), ATarget.Combo->currentData().toString(),
                                 TLocateOptions(), Setup(), TfwTools::IsShiftKeyPressed());
}

bool TSeriesEditorController::TakeTargetSeries(const QString& AColumn, const QString& ACode) {
    if (!Editing()) return false;
    for (const TTarget& target : Targets()) {
        if (target.Column != AColumn) continue;
        const QString kind = Model().KindOf(ACode);
        if (kind != target.Kind) {
            View()->ShowMessage(IntlSeries().TextSeriesOfAnotherKind.arg(ACode, kind, target.Kind));
            return false;
        }
        FillTarget(target);
        target.Combo->setCurrentIndex(target.Combo->findData(ACode));
        return true;
    }
    return false;
}

bool TSeriesEditorController::TargetEvent(const TTarget& ATarget, QEvent* AEvent) {
    switch (AEvent->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(AEvent);
        QString recordClass, key;
        if (Editing() && RecordMime::Read(drag->mimeData(), recordClass, key) &&
            recordClass == QLatin1String("TSeriesOrm")) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(AEvent);
        QString recordClass, key;
        if (!RecordMime::Read(drop->mimeData(), recordClass, key) ||
            recordClass != QLatin1String("TSeriesOrm"))
            return true;
        Guard([&] {
            if (TakeTargetSeries(ATarget.Column, key)) {
                drop->setDropAction(Qt::CopyAction);
                drop->accept();
            }
        });
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(AEvent)->key() != Qt::Key_Delete) return false;
        if (Editing()) ATarget.Combo->setCurrentIndex(-1);
        return true;
    default:
        return false;
    }
}

bool TSeriesEditorController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (const TPrintDesign design = View() ? PrintDesign() : TPrintDesign();
        design.Combo && AWatched == design.Combo && AEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete) {
        if (Editing()) design.Combo->setCurrentIndex(-1);
        return true;
    }
    if (View())
        for (const TTarget& target : Targets())
            if (AWatched == target.Combo) {
                if (TargetEvent(target, AEvent)) return true;
                break;
            }
    return TMasterDataController::eventFilter(AWatched, AEvent);
}

QList<TSeriesEditorController::TTarget>
TSeriesEditorController::SalesTargets(const TSeriesSalesTargetsView& AView) {
    return {{QStringLiteral("CD_SERIES_DELIVERYN"), DocumentTypes::DlnSls,
             QStringLiteral("TSeriesDlnSlsController"), AView.ComboBoxCD_SERIES_DELIVERYN,
             AView.BtnListSeriesDlnSls, AView.LabelRelDeliveryN, &TIntlSeries::LabelRelDeliveryN},
            InvoiceTarget(AView)};
}

TSeriesEditorController::TTarget
TSeriesEditorController::InvoiceTarget(const TSeriesSalesTargetsView& AView) {
    return {QStringLiteral("CD_SERIES_INVOICES"),
            DocumentTypes::InvSls,
            QStringLiteral("TSeriesInvSlsController"),
            AView.ComboBoxCD_SERIES_INVOICES,
            AView.BtnListSeriesInvSls,
            AView.LabelRelInvoices,
            &TIntlSeries::LabelRelInvoices};
}

TMasterRowStyle TSeriesEditorController::TargetsRowStyle(const QString& AName, bool ADeliveryNotes,
                                                         bool AOrders) const {
    using L = TMasterRowLine;
    TMasterRowStyle style = TSeriesEditorController::RowStyle();
    style.Name = AName;
    // Captions wide enough for "Rel. Delivery N." and "Rel. Albaranes".
    constexpr int caption = 125;
    constexpr int width = caption + 45;
    style.Size.setWidth(style.Size.width() + width);
    QList<L> lines{L::CaptionOf(QStringLiteral("LabelRelInvoices")).Sized(caption),
                   L::ValueOf(QStringLiteral("CD_SERIES_INVOICES")).PlacedBeside()};
    if (ADeliveryNotes)
        lines << L::CaptionOf(QStringLiteral("LabelRelDeliveryN")).Sized(caption)
              << L::ValueOf(QStringLiteral("CD_SERIES_DELIVERYN")).PlacedBeside();
    if (AOrders)
        lines << L::CaptionOf(QStringLiteral("LabelRelOrders")).Sized(caption)
              << L::ValueOf(QStringLiteral("CD_SERIES_ORDERS")).PlacedBeside();
    style.Blocks << TMasterRowBlock{width, lines};
    return style;
}

void TSeriesEditorController::FillTargetCodes(TMasterRowWidget& ARow, const TCustomOrm& ARecord,
                                              bool ADeliveryNotes, bool AOrders) const {
    const auto& series = static_cast<const TSeriesOrm&>(ARecord);
    ARow.SetCaption(QStringLiteral("LabelRelInvoices"), IntlSeries().LabelRelInvoices);
    ARow.SetValue(QStringLiteral("textCD_SERIES_INVOICES"), series.FCD_SERIES_INVOICES->AsString());
    if (ADeliveryNotes) {
        ARow.SetCaption(QStringLiteral("LabelRelDeliveryN"), IntlSeries().LabelRelDeliveryN);
        ARow.SetValue(QStringLiteral("textCD_SERIES_DELIVERYN"), series.FCD_SERIES_DELIVERYN->AsString());
    }
    if (!AOrders) return;
    ARow.SetCaption(QStringLiteral("LabelRelOrders"), IntlSeries().LabelRelOrders);
    ARow.SetValue(QStringLiteral("textCD_SERIES_ORDERS"), series.FCD_SERIES_ORDERS->AsString());
}

QList<TSeriesEditorController::TTarget> TSeriesBdgSlsController::Targets() const {
    const TSeriesBdgSlsView* view = BdgSlsView();
    return QList<TTarget>{{QStringLiteral("CD_SERIES_ORDERS"), DocumentTypes::OrdSls,
                           QStringLiteral("TSeriesOrdSlsController"), view->ComboBoxCD_SERIES_ORDERS,
                           view->BtnListSeriesOrdSls, view->LabelRelOrders, &TIntlSeries::LabelRelOrders}} +
           SalesTargets(*view);
}

QList<TSeriesEditorController::TTarget> TSeriesOrdMnfController::Targets() const {
    return SalesTargets(*OrdMnfView());
}

TMasterRowStyle TSeriesOrdMnfController::RowStyle() const {
    return TargetsRowStyle(QStringLiteral("SerieOrdStyle"), true);
}

void TSeriesOrdMnfController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TSeriesEditorController::FillRow(ARow, ARecord);
    FillTargetCodes(ARow, ARecord, true);
}

TMasterRowStyle TSeriesOrdSlsController::RowStyle() const {
    return TargetsRowStyle(QStringLiteral("SerieOrdStyle"), true);
}

void TSeriesOrdSlsController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TSeriesEditorController::FillRow(ARow, ARecord);
    FillTargetCodes(ARow, ARecord, true);
}

TSeriesDlnSlsController::TSeriesDlnSlsController(TSetup& ASetup)
    : TSeriesEditorControllerOf(ASetup, SeriesDlnSlsKind(), [](TSeriesDlnSlsModel& AModel) {
          TakePrintDefaults(AModel, QStringLiteral("DLN_SLS_CD_REPORTGROUP"));
      }) {}

TMasterRowStyle TSeriesDlnSlsController::RowStyle() const {
    return TargetsRowStyle(QStringLiteral("SerieDlnStyle"), false);
}

void TSeriesDlnSlsController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TSeriesEditorController::FillRow(ARow, ARecord);
    FillTargetCodes(ARow, ARecord, false);
}

TSeriesEditorController::TPrintDesign TSeriesDlnSlsController::PrintDesign() const {
    const TSeriesDlnSlsView* view = DlnSlsView();
    return {view->ComboBoxCD_REPORT, view->EditNCOPIES, view->LabelDocument, view->LabelNCOPIES};
}

TSeriesInvSlsController::TSeriesInvSlsController(TSetup& ASetup)
    : TSeriesEditorControllerOf(ASetup, SeriesInvSlsKind(), [](TSeriesInvSlsModel& AModel) {
          TakePrintDefaults(AModel, QStringLiteral("INV_SLS_CD_REPORTGROUP"));
      }) {}

QList<TSeriesEditorController::TTarget> TSeriesInvSlsController::Targets() const {
    const TSeriesInvSlsView* view = InvSlsView();
    return {{QStringLiteral("CD_SERIES_EVENTS"), DocumentTypes::EvtCol,
             QStringLiteral("TSeriesEvtColController"), view->ComboBoxCD_SERIES_EVT_COL,
             view->BtnListSeriesEvntCo, view->LabelRelEvents, &TIntlSeries::LabelRelEvents}};
}

TSeriesEditorController::TPrintDesign TSeriesInvSlsController::PrintDesign() const {
    const TSeriesInvSlsView* view = InvSlsView();
    return {view->ComboBoxCD_REPORT, view->EditNCOPIES, view->LabelDocument, view->LabelNMCopies};
}

TMasterRowStyle TSeriesInvSlsController::RowStyle() const {
    TMasterRowStyle style = TSeriesEditorController::RowStyle();
    style.Name = QStringLiteral("SerieInvStyle");
    return style;
}

void TSeriesInvSlsController::RegisterEditors() {
    TSeriesEditorController::RegisterEditors();
    TSeriesInvSlsView* view = InvSlsView();
    view->ModeListAdd(view->EditJOURNAL_TYPE, TMode::fmEdit);
    Bind(view->EditJOURNAL_TYPE, QStringLiteral("JOURNAL_TYPE"));
}

void TSeriesInvSlsController::SetLabelTexts() {
    TSeriesEditorController::SetLabelTexts();
    InvSlsView()->LabelJournalType->setText(IntlSeries().LabelJournalType);
}
