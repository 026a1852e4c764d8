// The configured item in the editor's header: its values, its own price and cost formulas,
// and its calculated price and cost applied to the item.
#include "ControllerConfigurations.h"

#include "ConfigurationsWindowUpdates.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.TextFormat.h"
#include "IntlConfigurations.h"
#include "ViewConfigurations.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

QString TConfigurationsController::ItemDimensionsText(const TCustomOrm& AItem) {
    const auto whole = [&AItem](const char* AField) {
        return QString::number(qRound64(AItem.Field(QLatin1String(AField)).AsFloat()));
    };
    return QStringLiteral("%1 x %2 x %3").arg(whole("DIM_X"), whole("DIM_Y"), whole("DIM_Z"));
}

QString TConfigurationsController::ItemPropsText(const TCustomOrm& AItem) {
    const auto value = [&AItem](const char* AField) { return AItem.Field(QLatin1String(AField)).AsString(); };
    return QStringLiteral("F = ") + value("CD_FAMILY") + QStringLiteral(", T = ") + value("CD_ITEM_TYPE") +
           QStringLiteral(", M = ") + value("CD_MEASURE_UNIT") + QStringLiteral(", C = ") +
           value("CD_COLOR") + QStringLiteral(", ");
}

void TConfigurationsController::ShowItemValues() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v) return;
    if (!FItem) {
        for (QLabel* label : {v->LabelCD_ITEM, v->LabelDS_ITEM, v->LabelITEM_DIMENSIONS, v->LabelITEM_PROPS,
                              v->LabelPRICE_Value, v->LabelCOST_Value, v->LabelCALC_PRICE, v->LabelCALC_COST})
            label->clear();
        v->EditFORMULA_CALC_PRICE->clear();
        v->EditFORMULA_CALC_COST->clear();
        return;
    }
    const TItemOrm& item = *FItem;
    const auto text = [&item](const char* AField) { return item.Field(QLatin1String(AField)).DisplayText(); };
    v->LabelCD_ITEM->setText(text("CD_ITEM"));
    v->LabelDS_ITEM->setText(text("DS_ITEM"));
    v->LabelITEM_DIMENSIONS->setText(ItemDimensionsText(item));
    v->LabelITEM_PROPS->setText(ItemPropsText(item));
    v->LabelPRICE_Value->setText(text("PRICE"));
    v->LabelCOST_Value->setText(text("COST"));
    // A total built on the rows' sums says so when rows are in error.
    const bool rowsInError = AnyMemberInError(item.Configuration());
    const auto total = [&](QLabel* ALabel, const char* AField, const char* AFormula, const char* ASum) {
        const QRegularExpression sum(QStringLiteral("\\b%1\\b").arg(QLatin1String(ASum)),
                                     QRegularExpression::CaseInsensitiveOption);
        const bool incomplete = rowsInError && item.Field(QLatin1String(AFormula)).AsString().contains(sum);
        ALabel->setText(incomplete ? FormatText(TIntlConfigurations::TextIncomplete, {text(AField)})
                                   : text(AField));
        ALabel->setToolTip(incomplete ? TIntlConfigurations::TextIncompleteHint : QString());
    };
    total(v->LabelCALC_PRICE, "CALC_PRICE", "FORMULA_CALC_PRICE", "SUM_PRICES");
    total(v->LabelCALC_COST, "CALC_COST", "FORMULA_CALC_COST", "SUM_COSTS");
    // The item's own formulas are read-only here; their dialogs change them.
    v->EditFORMULA_CALC_PRICE->setText(item.Field(QStringLiteral("FORMULA_CALC_PRICE")).AsString());
    v->EditFORMULA_CALC_COST->setText(item.Field(QStringLiteral("FORMULA_CALC_COST")).AsString());
    const QString unit = u'/' + item.Field(QStringLiteral("CD_MEASURE_UNIT")).AsString();
    for (QLabel* label : {v->LabelMeasureUnitCost, v->LabelMeasureUnitPrice, v->LabelMeasureUnitSumCosts,
                          v->LabelMeasureUnitSumPrices})
        label->setText(unit);
}

// The formula is tried on a copy of the item first: a formula that does not evaluate
// is reported with the parser's message and stored nowhere.
void TConfigurationsController::EditItemFormula(const QString& AField, const QString& ACaption) {
    TConfigurationsView* v = ConfigurationsView();
    if (!FItem) return;
    QString formula = FItem->Field(AField).AsString();
    if (!TInputDialogs::Current().InputText(v, ACaption, TIntlConfigurations::TextInputAFormula, formula))
        return;
    auto trial = FItem->Clone();
    try {
        trial->Edit();
        trial->Field(AField).SetAsString(formula);
        trial->Post();
        EvaluateItem(*trial);
    } catch (const Exception& e) {
        TMessage::Error(v, e.Message());
        return;
    }
    try {
        if (AField == QLatin1String("FORMULA_CALC_PRICE"))
            FModel->UpdateFormulaItemPRICE(*trial);
        else
            FModel->UpdateFormulaItemCOST(*trial);
    } catch (const EcvRecordChangedByAnotherUser& changed) {
        // The item keeps the formula it had; the other user's is the one stored.
        TMessage::Error(v, changed.Message());
        return;
    }
    const TUpdatesSuspended suspended(v);
    FItem->Edit();
    FItem->Field(AField).SetAsString(formula);
    FItem->Post();
    FItem->KeepWrittenValues(*FItem, {AField});
    EvaluateItem(*FItem);
}

void TConfigurationsController::OnDblClick_EditFORMULA_CALC_PRICE() {
    EditItemFormula(QStringLiteral("FORMULA_CALC_PRICE"), TIntlConfigurations::FormulaPriceItem);
}

void TConfigurationsController::OnDblClick_EditFORMULA_CALC_COST() {
    EditItemFormula(QStringLiteral("FORMULA_CALC_COST"), TIntlConfigurations::FormulaCostItem);
}

void TConfigurationsController::ApplyAmountToItem(bool APrice) {
    if (!FItem) return;
    const QString code = FItem->Field(QStringLiteral("CD_ITEM")).AsString();
    const TOrmField& calculated = APrice ? FItem->CALC_PRICE() : FItem->CALC_COST();
    const TFixed amount = calculated.AsFixed();
    if (APrice)
        FModel->ApplyPriceToItem(code, amount);
    else
        FModel->ApplyCostToItem(code, amount);
    FItem->Edit();
    FItem->Field(APrice ? QStringLiteral("PRICE") : QStringLiteral("COST")).SetAsFixed(amount);
    FItem->Post();
    FItem->SendUpdates();
    ShowItemValues();
}

void TConfigurationsController::OnClick_ApplyPriceToItem() {
    ApplyAmountToItem(true);
}

void TConfigurationsController::OnClick_ApplyCostToItem() {
    ApplyAmountToItem(false);
}

void TConfigurationsController::OnClick_ExportConfig() {
    if (FItem) FItem->SendUpdates();
    ShowItemValues();
}
