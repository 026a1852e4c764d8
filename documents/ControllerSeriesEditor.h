#pragma once

#include "ControllerMasterData.h"
#include "Corvelan.Setup.h"
#include "IntlSeries.h"
#include "ModelSeriesEditor.h"
#include "ViewSeriesEditor.h"

// The series screen of one document kind on the common list-and-edit screen: rows
// with code, description and the active flag, the counter, priority and flags on the
// edit page. The series screens of the other kinds derive from it and add their fields
// (RegisterEditors, SetLabelTexts, calling these first).
class TSeriesEditorController : public TMasterDataController {
    Q_OBJECT

public:
    TSeriesEditorController(TSetup& ASetup, const TSeriesEditorKind& AKind);

    const TSeriesEditorKind& Kind() const { return FKind; }
    TSeriesEditorModel& Model() const { return static_cast<TSeriesEditorModel&>(MasterModel()); }
    TSeriesEditorView* SeriesView() const { return static_cast<TSeriesEditorView*>(View()); }

protected:
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;

    const TIntlSeries& IntlSeries() const { return FIntlSeries; }

private:
    const TSeriesEditorKind& FKind;
    TIntlSeries FIntlSeries;
};

// The screen with its model and form classes.
template <class TModel, class TView> class TSeriesEditorControllerOf : public TSeriesEditorController {
public:
    TSeriesEditorControllerOf(TSetup& ASetup, const TSeriesEditorKind& AKind)
        : TSeriesEditorController(ASetup, AKind) {
        SetModel(std::make_unique<TModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
    }

protected:
    TMasterDataView* CreateMasterView() override { return new TView; }
};

// Receivables: the series of the receivables that invoices raise.
class TSeriesEvtColController final
    : public TSeriesEditorControllerOf<TSeriesEvtColModel, TSeriesEvtColView> {
    Q_OBJECT

public:
    explicit TSeriesEvtColController(TSetup& ASetup)
        : TSeriesEditorControllerOf(ASetup, SeriesEvtColKind()) {}
};

// Agents' commission settlements.
class TSeriesSttCmmController final
    : public TSeriesEditorControllerOf<TSeriesSttCmmModel, TSeriesSttCmmView> {
    Q_OBJECT

public:
    explicit TSeriesSttCmmController(TSetup& ASetup)
        : TSeriesEditorControllerOf(ASetup, SeriesSttCmmKind()) {}
};
