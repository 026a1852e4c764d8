#include "ConfigurationEditorTexts.h"

#include "ConfigurationBOM.h"
#include "Corvelan.TextFormat.h"
#include "IntlConfigurations.h"
#include "ORMItems.h"

#include <QRegularExpression>

namespace {

// The type a script sees a value with, as the script language names it: an output of the
// script (a number is a Currency there), or a PARENT_ input (a decimal is an Extended).
QString TypeName(TFieldKind AKind, bool AInput) {
    switch (AKind) {
    case ftString:
    case ftWideString:
        return QStringLiteral("String");
    case ftSmallint:
    case ftInteger:
        return QStringLiteral("Integer");
    case ftLargeint:
        return QStringLiteral("Longint");
    case ftFloat:
        return QStringLiteral("Double");
    case ftCurrency:
    case ftFMTBcd:
        return AInput ? QStringLiteral("Extended") : QStringLiteral("Currency");
    default:
        return {};
    }
}

const char* const FinalScriptFunctions[] = {
    "procedure ShowMessage(Value :string);",
    "function ComponentCount:Integer;",
    "function GetQTY_QUANTITY(Index :Integer):Currency;",
    "function GetCD_COMPONENT(Index :Integer):String;",
    "function GetDIM_X(Index :Integer):Integer;",
    "function GetDIM_Y(Index :Integer):Integer;",
    "function GetDIM_Z(Index :Integer):Integer;",
    "function GetCD_COLOR(Index :Integer):String;",
    "function GetPACKAGE(Index :Integer):Integer;",
    "function GetPROGRAM_ID(Index :Integer):String;",
    "function GetPRICE(Index :Integer):Currency;",
    "function GetCOST(Index :Integer):Currency;",
    "function GetEXPLANATION(Index :Integer):String;",
};

} // namespace

TItemHeaderTexts TItemHeaderTexts::Of(const TItemOrm& AItem) {
    const auto text = [&AItem](const char* AField) {
        return AItem.Field(QLatin1String(AField)).DisplayText();
    };
    TItemHeaderTexts texts;
    texts.Code = text("CD_ITEM");
    texts.Description = text("DS_ITEM");
    texts.Dimensions = DimensionsOf(AItem);
    texts.Props = PropsOf(AItem);
    texts.Price = text("PRICE");
    texts.Cost = text("COST");
    const bool rowsInError = AnyMemberInError(AItem.Configuration());
    const auto total = [&](QString& AText, bool& AIncomplete, const char* AField, const char* AFormula,
                           const char* ASum) {
        const QRegularExpression sum(QStringLiteral("\\b%1\\b").arg(QLatin1String(ASum)),
                                     QRegularExpression::CaseInsensitiveOption);
        AIncomplete = rowsInError && AItem.Field(QLatin1String(AFormula)).AsString().contains(sum);
        AText = AIncomplete ? FormatText(TIntlConfigurations::TextIncomplete, {text(AField)}) : text(AField);
    };
    total(texts.CalcPrice, texts.CalcPriceIncomplete, "CALC_PRICE", "FORMULA_CALC_PRICE", "SUM_PRICES");
    total(texts.CalcCost, texts.CalcCostIncomplete, "CALC_COST", "FORMULA_CALC_COST", "SUM_COSTS");
    texts.FormulaPrice = AItem.Field(QStringLiteral("FORMULA_CALC_PRICE")).AsString();
    texts.FormulaCost = AItem.Field(QStringLiteral("FORMULA_CALC_COST")).AsString();
    texts.Unit = u'/' + AItem.Field(QStringLiteral("CD_MEASURE_UNIT")).AsString();
    return texts;
}

QString TItemHeaderTexts::DimensionsOf(const TCustomOrm& AItem) {
    const auto whole = [&AItem](const char* AField) {
        return QString::number(qRound64(AItem.Field(QLatin1String(AField)).AsFloat()));
    };
    return QStringLiteral("%1 x %2 x %3").arg(whole("DIM_X"), whole("DIM_Y"), whole("DIM_Z"));
}

QString TItemHeaderTexts::PropsOf(const TCustomOrm& AItem) {
    const auto value = [&AItem](const char* AField) { return AItem.Field(QLatin1String(AField)).AsString(); };
    return QStringLiteral("F = ") + value("CD_FAMILY") + QStringLiteral(", T = ") + value("CD_ITEM_TYPE") +
           QStringLiteral(", M = ") + value("CD_MEASURE_UNIT") + QStringLiteral(", C = ") +
           value("CD_COLOR") + QStringLiteral(", ");
}

QString TScriptHelpEntry::Text() const {
    QString text = Name;
    if (!Type.isEmpty()) text += QStringLiteral("   ") + Type;
    if (!Mode.isEmpty()) text += u' ' + Mode;
    return text;
}

QList<TScriptHelpEntry> ScriptHelpEntries(bool AFinal, const TDisplayFormats& AFormats) {
    const TConfigMemberOrm empty(AFormats);
    struct TTarget {
        QString Name;
        TFieldKind Kind;
    };
    QList<TTarget> targets;
    const QLatin1String prefix("FORMULA_");
    for (int i = 0; i < empty.DataSet().FieldCount(); ++i) {
        const QString name = empty.DataSet().Field(i).FieldName();
        if (!name.startsWith(prefix)) continue;
        const TOrmField* target = empty.FindField(name.mid(prefix.size()));
        if (!target || TypeName(target->Kind(), false).isEmpty()) continue;
        targets.append({target->FieldName(), target->Kind()});
    }
    QList<TScriptHelpEntry> entries;
    if (AFinal) {
        entries.append({QStringLiteral("function GetDS_COLOR(CD_COLOR :string):string;"), {}, {}});
        for (const char* function : FinalScriptFunctions)
            entries.append({QLatin1String(function), {}, {}});
    }
    const QString upgradable = u'(' + TIntlConfigurations::TextUpgradable + u')';
    const QString readOnly = u'(' + TIntlConfigurations::TextReadOnly + u')';
    for (const TTarget& target : targets)
        entries.append({target.Name, TypeName(target.Kind, false), upgradable});
    for (const TTarget& target : targets)
        entries.append({QStringLiteral("PARENT_") + target.Name, TypeName(target.Kind, true), readOnly});
    return entries;
}

const QStringList& SynonymCaptionFields() {
    static const QStringList fields{"CD_COMPONENT", "QTY_QUANTITY",   "DIM_X",      "DIM_Y",   "DIM_Z",
                                    "POS_X",        "POS_Y",          "POS_Z",      "ROT_X",   "ROT_Y",
                                    "ROT_Z",        "PROGRAM_ID",     "CD_COLOR",   "PACKAGE", "PRICE",
                                    "COST",         "CD_MNF_STATION", "EXPLANATION"};
    return fields;
}

QString SynonymCaption(const QString& AField, const TSynonymDictionary& ASynonyms) {
    const auto pair = ASynonyms.constFind(AField);
    if (pair == ASynonyms.constEnd()) return u'(' + AField + u')';
    const QString second = pair->SynonymTwo.trimmed();
    return u'(' + pair->SynonymName.trimmed().toUpper() +
           (second.isEmpty() ? QString() : u'/' + second.toUpper()) + u')';
}
