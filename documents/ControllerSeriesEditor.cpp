#include "ControllerSeriesEditor.h"

#include "Corvelan.IntlCommon.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
