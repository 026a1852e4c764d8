#pragma once

#include "ControllerMasterData.h"
#include "Corvelan.Setup.h"
#include "IntlSeries.h"
#include "ModelSeriesEditor.h"
#include "ViewSeriesEditor.h"

// The series screen of one document kind on the common list-and-edit screen: rows
// with code, description and the active flag, the counter, priority and flags on the
// edit page. The series screens of the other kinds derive from it and add their fields
// (RegisterEditors, SetLabelTexts, calling these first). A kind with a tax regime gives
// its buttons (VATRegimeGroup); a kind whose series name the series of the documents made
// from theirs gives those targets (Targets): each chosen in its combo, through the picker
// of the target kind's series screen (disabled while none is registered) or dropped from
// any series screen, and cleared by Delete while editing.
class TSeriesEditorController : public TMasterDataController {
    Q_OBJECT

public:
    TSeriesEditorController(TSetup& ASetup, const TSeriesEditorKind& AKind);

    const TSeriesEditorKind& Kind() const { return FKind; }
    TSeriesEditorModel& Model() const { return static_cast<TSeriesEditorModel&>(MasterModel()); }
    TSeriesEditorView* SeriesView() const { return static_cast<TSeriesEditorView*>(View()); }
    // Sets the target column (CD_SERIES_ORDERS…) to a series, in edit mode only; a series
    // of another kind is refused with a message. False when nothing was taken.
    bool TakeTargetSeries(const QString& AColumn, const QString& ACode);

protected:
    // A target series: the column naming it, the kind it must number, the class name of
    // that kind's series screen, its combo, button and label, and the label's text.
    struct TTarget {
        QString Column;
        QString Kind;
        QString PickerClass;
        QComboBox* Combo;
        QToolButton* Button;
        QLabel* Label;
        QString TIntlSeries::*Text;
    };
    virtual QList<TTarget> Targets() const { return {}; }
    virtual TVATRegimeGroup* VATRegimeGroup() const { return nullptr; }
    // A kind printed with a design of its own: the combo of the reports of its group
    // (cleared by Delete while editing) and the copies, under their labels.
    struct TPrintDesign {
        QComboBox* Combo = nullptr;
        QLineEdit* Copies = nullptr;
        QLabel* Label = nullptr;
        QLabel* CopiesLabel = nullptr;
    };
    virtual TPrintDesign PrintDesign() const { return {}; }
    // Sets the model's report group and copies from the enterprise's parameters: the
    // group of AGroupParameter ("DLN_SLS_CD_REPORTGROUP") and NCOPIES_DEFAULT.
    static void TakePrintDefaults(TSeriesPrintDesignModel& AModel, const QString& AGroupParameter);
    // The delivery-note and invoice targets of the view.
    static QList<TTarget> SalesTargets(const TSeriesSalesTargetsView& AView);
    static TTarget InvoiceTarget(const TSeriesSalesTargetsView& AView);
    // A row style with the target series' codes at the right: invoices above delivery
    // notes and orders (when the kind has them); and the row's values for it.
    TMasterRowStyle TargetsRowStyle(const QString& AName, bool ADeliveryNotes, bool AOrders = false) const;
    void FillTargetCodes(TMasterRowWidget& ARow, const TCustomOrm& ARecord, bool ADeliveryNotes,
                         bool AOrders = false) const;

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
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    const TIntlSeries& IntlSeries() const { return FIntlSeries; }

private:
    void RegisterVATRegime(TVATRegimeGroup& ARegime);
    void RegisterPrintDesign(const TPrintDesign& ADesign);
    void RegisterTarget(const TTarget& ATarget);
    void FillTarget(const TTarget& ATarget);
    void OpenPicker(const TTarget& ATarget);
    bool TargetEvent(const TTarget& ATarget, QEvent* AEvent);

    const TSeriesEditorKind& FKind;
    TIntlSeries FIntlSeries;
};

// The screen with its model and form classes. ABeforeInitialize sets what the model
// needs before it reads the database.
template <class TModel, class TView> class TSeriesEditorControllerOf : public TSeriesEditorController {
public:
    TSeriesEditorControllerOf(TSetup& ASetup, const TSeriesEditorKind& AKind,
                              const std::function<void(TModel&)>& ABeforeInitialize = {})
        : TSeriesEditorController(ASetup, AKind) {
        auto model = std::make_unique<TModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false);
        if (ABeforeInitialize) ABeforeInitialize(*model);
        model->DoInitialize();
        SetModel(std::move(model));
    }

    TModel& KindModel() const { return static_cast<TModel&>(Model()); }
    TView* KindView() const { return static_cast<TView*>(View()); }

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
// made from the quotes.
class TSeriesBdgSlsController final
    : public TSeriesEditorControllerOf<TSeriesBdgSlsModel, TSeriesBdgSlsView> {
    Q_OBJECT

public:
    explicit TSeriesBdgSlsController(TSetup& ASetup)
        : TSeriesEditorControllerOf(ASetup, SeriesBdgSlsKind()) {}

    TSeriesBdgSlsModel& BdgSlsModel() const { return KindModel(); }
    TSeriesBdgSlsView* BdgSlsView() const { return KindView(); }

protected:
    QList<TTarget> Targets() const override;
    TVATRegimeGroup* VATRegimeGroup() const override { return BdgSlsView()->GroupBoxVAT_REGIME; }
};

// Manufacturing orders: the tax regime and the series of the sales delivery notes and
// invoices made from the orders, whose codes the rows show too. The commission-settlement
// wizard opens it as a picker.
class TSeriesOrdMnfController final
    : public TSeriesEditorControllerOf<TSeriesOrdMnfModel, TSeriesOrdMnfView> {
    Q_OBJECT

public:
    explicit TSeriesOrdMnfController(TSetup& ASetup)
        : TSeriesEditorControllerOf(ASetup, SeriesOrdMnfKind()) {}

    TSeriesOrdMnfModel& OrdMnfModel() const { return KindModel(); }
    TSeriesOrdMnfView* OrdMnfView() const { return KindView(); }

protected:
    QList<TTarget> Targets() const override;
    TVATRegimeGroup* VATRegimeGroup() const override { return OrdMnfView()->GroupBoxVAT_REGIME; }
    TMasterRowStyle RowStyle() const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
};

// Sales orders: the tax regime and the series of the delivery notes and invoices made from
// the orders, whose codes the rows show too.
class TSeriesOrdSlsController final
    : public TSeriesEditorControllerOf<TSeriesOrdSlsModel, TSeriesOrdSlsView> {
    Q_OBJECT

public:
    explicit TSeriesOrdSlsController(TSetup& ASetup)
        : TSeriesEditorControllerOf(ASetup, SeriesOrdSlsKind()) {}

    TSeriesOrdSlsView* OrdSlsView() const { return KindView(); }

protected:
    QList<TTarget> Targets() const override { return SalesTargets(*OrdSlsView()); }
    TVATRegimeGroup* VATRegimeGroup() const override { return OrdSlsView()->GroupBoxVAT_REGIME; }
    TMasterRowStyle RowStyle() const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
};

// Sales delivery notes: the tax regime, the series of the invoices made from the notes
// (shown in the rows) and the print design: a report of the enterprise's delivery-note
// report group, cleared by Delete, and the copies. A new series takes the group and the
// copies of the enterprise's parameters.
class TSeriesDlnSlsController final
    : public TSeriesEditorControllerOf<TSeriesDlnSlsModel, TSeriesDlnSlsView> {
    Q_OBJECT

public:
    explicit TSeriesDlnSlsController(TSetup& ASetup);

    TSeriesDlnSlsModel& DlnSlsModel() const { return KindModel(); }
    TSeriesDlnSlsView* DlnSlsView() const { return KindView(); }

protected:
    QList<TTarget> Targets() const override { return {InvoiceTarget(*DlnSlsView())}; }
    TVATRegimeGroup* VATRegimeGroup() const override { return DlnSlsView()->GroupBoxVAT_REGIME; }
    TMasterRowStyle RowStyle() const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    TPrintDesign PrintDesign() const override;
};

// Sales invoices: the tax regime, the series of the receivables the invoices raise
// (picked from the receivables' series screen or dropped, of that kind only), the journal
// type of their entries and the print design with its copies. As a picker it answers the
// chosen series; it is the invoice series picker of the other screens.
class TSeriesInvSlsController final
    : public TSeriesEditorControllerOf<TSeriesInvSlsModel, TSeriesInvSlsView> {
    Q_OBJECT

public:
    explicit TSeriesInvSlsController(TSetup& ASetup);

    TSeriesInvSlsModel& InvSlsModel() const { return KindModel(); }
    TSeriesInvSlsView* InvSlsView() const { return KindView(); }

protected:
    QList<TTarget> Targets() const override;
    TVATRegimeGroup* VATRegimeGroup() const override { return InvSlsView()->GroupBoxVAT_REGIME; }
    TPrintDesign PrintDesign() const override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    void SetLabelTexts() override;
};
