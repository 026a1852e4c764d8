#include "ConfigurationItemHeader.h"

#include "ConfigurationEditorTexts.h"
#include "ConfigurationsHost.h"
#include "ConfigurationsWindowUpdates.h"
#include "ConfiguredItem.h"
#include "Corvelan.BindDataSet.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.OwnMessages.h"
#include "IntlConfigurations.h"
#include "ViewConfigurations.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

TConfigurationItemHeader::TConfigurationItemHeader(const TConfigurationsHost& AHost, TConfiguredItem& AItem,
                                                   const TDisplayFormats& AFormats)
    : FHost(AHost), FItem(AItem), FDataSet(std::make_unique<TBindDataSet>()) {
    FDataSet->DefineFieldsFrom(TItemOrm(AFormats));
}

TConfigurationItemHeader::~TConfigurationItemHeader() = default;

void TConfigurationItemHeader::Attach() {
    TConfigurationsView* v = FHost.View();
    const auto show = [this] { Show(); };
    QObject::connect(FDataSet.get(), &QAbstractItemModel::dataChanged, &FHost.Screen, show);
    QObject::connect(FDataSet.get(), &QAbstractItemModel::modelReset, &FHost.Screen, show);
    QObject::connect(FDataSet.get(), &QAbstractItemModel::rowsInserted, &FHost.Screen, show);
    FHost.Connect(v->BtnApplyPRICE, &QAbstractButton::clicked, [this] { ApplyCalculated(true); });
    FHost.Connect(v->BtnApplyCOST, &QAbstractButton::clicked, [this] { ApplyCalculated(false); });
    FHost.Connect(v->BtnExportConfig, &QAbstractButton::clicked, [this] { Export(); });
    FHost.Connect(v->LayoutAAALabelsTop, &QWidget::customContextMenuRequested, [v](const QPoint& APoint) {
        v->PopupMenuItem->popup(v->LayoutAAALabelsTop->mapToGlobal(APoint));
    });
}

void TConfigurationItemHeader::Bind() {
    FItem.Item()->SetBindDataSet(FDataSet.get());
}

void TConfigurationItemHeader::Show() {
    TConfigurationsView* v = FHost.View();
    if (!v) return;
    if (!FItem.Item()) {
        for (QLabel* label : {v->LabelCD_ITEM, v->LabelDS_ITEM, v->LabelITEM_DIMENSIONS, v->LabelITEM_PROPS,
                              v->LabelPRICE_Value, v->LabelCOST_Value, v->LabelCALC_PRICE, v->LabelCALC_COST})
            label->clear();
        v->EditFORMULA_CALC_PRICE->clear();
        v->EditFORMULA_CALC_COST->clear();
        return;
    }
    const TItemHeaderTexts texts = TItemHeaderTexts::Of(*FItem.Item());
    v->LabelCD_ITEM->setText(texts.Code);
    v->LabelDS_ITEM->setText(texts.Description);
    v->LabelITEM_DIMENSIONS->setText(texts.Dimensions);
    v->LabelITEM_PROPS->setText(texts.Props);
    v->LabelPRICE_Value->setText(texts.Price);
    v->LabelCOST_Value->setText(texts.Cost);
    // A total built on the rows' sums says so when rows are in error.
    v->LabelCALC_PRICE->setText(texts.CalcPrice);
    v->LabelCALC_PRICE->setToolTip(texts.CalcPriceIncomplete ? TIntlConfigurations::TextIncompleteHint
                                                             : QString());
    v->LabelCALC_COST->setText(texts.CalcCost);
    v->LabelCALC_COST->setToolTip(texts.CalcCostIncomplete ? TIntlConfigurations::TextIncompleteHint
                                                           : QString());
    // The item's own formulas are read-only here; their dialogs change them.
    v->EditFORMULA_CALC_PRICE->setText(texts.FormulaPrice);
    v->EditFORMULA_CALC_COST->setText(texts.FormulaCost);
    for (QLabel* label : {v->LabelMeasureUnitCost, v->LabelMeasureUnitPrice, v->LabelMeasureUnitSumCosts,
                          v->LabelMeasureUnitSumPrices})
        label->setText(texts.Unit);
}

void TConfigurationItemHeader::EditFormula(bool APrice) {
    TConfigurationsView* v = FHost.View();
    if (!FItem.Item()) return;
    const QString field = APrice ? QStringLiteral("FORMULA_CALC_PRICE") : QStringLiteral("FORMULA_CALC_COST");
    QString formula = FItem.Item()->Field(field).AsString();
    if (!TInputDialogs::Current().InputText(
            v, APrice ? TIntlConfigurations::FormulaPriceItem : TIntlConfigurations::FormulaCostItem,
            TIntlConfigurations::TextInputAFormula, formula))
        return;
    if (const std::optional<QString> refused = FItem.StoreFormula(field, formula)) {
        TMessage::Error(v, *refused);
        return;
    }
    const TUpdatesSuspended suspended(v);
    FItem.TakeFormula(field, formula);
}

void TConfigurationItemHeader::ApplyCalculated(bool APrice) {
    if (!FItem.Item()) return;
    FItem.ApplyCalculated(APrice);
    Show();
}

void TConfigurationItemHeader::Export() {
    if (FItem.Item()) FItem.Item()->SendUpdates();
    Show();
}
