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
    // Rows dragged out carry the series, for the target series of other screens.
    QString DragClass() const override { return QStringLiteral("TSeriesOrm"); }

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

// Sales quotes: the tax regime and the series of the orders, delivery notes and invoices
// made from the quotes, chosen in their combos, through the pickers of those series
// screens (disabled while none is registered) or dropped from any series screen.
class TSeriesBdgSlsController final
    : public TSeriesEditorControllerOf<TSeriesBdgSlsModel, TSeriesBdgSlsView> {
    Q_OBJECT

public:
    explicit TSeriesBdgSlsController(TSetup& ASetup)
        : TSeriesEditorControllerOf(ASetup, SeriesBdgSlsKind()) {}

    TSeriesBdgSlsModel& BdgSlsModel() const { return static_cast<TSeriesBdgSlsModel&>(Model()); }
    TSeriesBdgSlsView* BdgSlsView() const { return static_cast<TSeriesBdgSlsView*>(View()); }
    // Sets the target column (CD_SERIES_ORDERS…) to a series, in edit mode only; a series
    // of another kind is refused with a message. False when nothing was taken.
    bool TakeTargetSeries(const QString& AColumn, const QString& ACode);

protected:
    void RegisterEditors() override;
    void SetLabelTexts() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    struct TTarget {
        QString Column;
        QString Kind;
        QString PickerClass;
        QComboBox* Combo;
        QToolButton* Button;
    };
    QList<TTarget> Targets() const;
    void FillTarget(const TTarget& ATarget);
    void OpenPicker(const TTarget& ATarget);
    bool TargetEvent(const TTarget& ATarget, QEvent* AEvent);
};
