#pragma once

#include "ControllerSeriesEditor.h"
#include "DocumentTypes.h"
#include "ModelSeriesPrs.h"

// The form of a purchase kind's series: the tax regime and, for the kinds that have them,
// the delivery-note and invoice target series, each a combo with its picker button.
class TSeriesPrsTargetsView : public TSeriesEditorView {
    Q_OBJECT

public:
    TSeriesPrsTargetsView(const QString& AName, bool ADeliveryNotes, bool AInvoices);

    TVATRegimeGroup* GroupBoxVAT_REGIME = nullptr;
    QLabel* LabelRelDeliveryN = nullptr;
    QComboBox* ComboBoxCD_SERIES_DELIVERYN = nullptr;
    QToolButton* BtnListSeriesDlnPrs = nullptr;
    QLabel* LabelRelInvoices = nullptr;
    QComboBox* ComboBoxCD_SERIES_INVOICES = nullptr;
    QToolButton* BtnListSeriesInvPrs = nullptr;
};

class TSeriesOrdPrsView final : public TSeriesPrsTargetsView {
    Q_OBJECT

public:
    TSeriesOrdPrsView() : TSeriesPrsTargetsView(QStringLiteral("SeriesOrdPrsView"), true, true) {}
};

class TSeriesDlnPrsView final : public TSeriesPrsTargetsView {
    Q_OBJECT

public:
    TSeriesDlnPrsView() : TSeriesPrsTargetsView(QStringLiteral("SeriesDlnPrsView"), false, true) {}
};

class TSeriesInvPrsView final : public TSeriesPrsTargetsView {
    Q_OBJECT

public:
    TSeriesInvPrsView() : TSeriesPrsTargetsView(QStringLiteral("SeriesInvPrsView"), false, false) {}
};

// A purchase kind's series screen: the tax regime and the targets its view has, whose codes
// the rows show too. As a picker with the key "CD_SERIES" it answers the chosen series.
template <class TModel, class TView>
class TSeriesPrsControllerOf : public TSeriesEditorControllerOf<TModel, TView> {
    using TBase = TSeriesEditorControllerOf<TModel, TView>;

public:
    TSeriesPrsControllerOf(TSetup& ASetup, const TSeriesEditorKind& AKind) : TBase(ASetup, AKind) {}

protected:
    using typename TSeriesEditorController::TTarget;

    QList<TTarget> Targets() const override {
        const TView* view = this->KindView();
        QList<TTarget> targets;
        if (view->ComboBoxCD_SERIES_DELIVERYN)
            targets << TTarget{QStringLiteral("CD_SERIES_DELIVERYN"),
                               DocumentTypes::DlnPrs,
                               QStringLiteral("TSeriesDlnPrsController"),
                               view->ComboBoxCD_SERIES_DELIVERYN,
                               view->BtnListSeriesDlnPrs,
                               view->LabelRelDeliveryN,
                               &TIntlSeries::LabelRelDeliveryN};
        if (view->ComboBoxCD_SERIES_INVOICES)
            targets << TTarget{QStringLiteral("CD_SERIES_INVOICES"),
                               DocumentTypes::InvPrs,
                               QStringLiteral("TSeriesInvPrsController"),
                               view->ComboBoxCD_SERIES_INVOICES,
                               view->BtnListSeriesInvPrs,
                               view->LabelRelInvoices,
                               &TIntlSeries::LabelRelInvoices};
        return targets;
    }
    TVATRegimeGroup* VATRegimeGroup() const override { return this->KindView()->GroupBoxVAT_REGIME; }
    TMasterRowStyle RowStyle() const override {
        if (!HasInvoices()) return TSeriesEditorController::RowStyle();
        return this->TargetsRowStyle(QStringLiteral("SeriePrsStyle"), HasDeliveryNotes());
    }
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override {
        TSeriesEditorController::FillRow(ARow, ARecord);
        if (HasInvoices()) this->FillTargetCodes(ARow, ARecord, HasDeliveryNotes());
    }

private:
    bool HasDeliveryNotes() const {
        return this->KindView() && this->KindView()->ComboBoxCD_SERIES_DELIVERYN;
    }
    bool HasInvoices() const { return this->KindView() && this->KindView()->ComboBoxCD_SERIES_INVOICES; }
};

class TSeriesOrdPrsController final : public TSeriesPrsControllerOf<TSeriesOrdPrsModel, TSeriesOrdPrsView> {
    Q_OBJECT

public:
    explicit TSeriesOrdPrsController(TSetup& ASetup) : TSeriesPrsControllerOf(ASetup, SeriesOrdPrsKind()) {}
};

class TSeriesDlnPrsController final : public TSeriesPrsControllerOf<TSeriesDlnPrsModel, TSeriesDlnPrsView> {
    Q_OBJECT

public:
    explicit TSeriesDlnPrsController(TSetup& ASetup) : TSeriesPrsControllerOf(ASetup, SeriesDlnPrsKind()) {}
};

class TSeriesInvPrsController final : public TSeriesPrsControllerOf<TSeriesInvPrsModel, TSeriesInvPrsView> {
    Q_OBJECT

public:
    explicit TSeriesInvPrsController(TSetup& ASetup) : TSeriesPrsControllerOf(ASetup, SeriesInvPrsKind()) {}
};
