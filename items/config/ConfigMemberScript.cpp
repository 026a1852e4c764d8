#include "ConfigMemberScript.h"

#include "ConfigMemberFields.h"
#include "ConfigPrecursor.h"
#include "Corvelan.ExceptionGuard.h"
#include "ORMConfigMember.h"

#include <typeinfo>

namespace {

using TKind = TScriptOutput::TKind;

const QString Parent = QStringLiteral("PARENT_");
constexpr qint64 NotSetCurrency = -1 * TScriptCurrency::Scale;

std::vector<TScriptOutput> BuildOutputs() {
    std::vector<TScriptOutput> outputs{{QStringLiteral("QTY_QUANTITY"), TKind::Currency},
                                       {QStringLiteral("CD_COMPONENT"), TKind::String}};
    // DIM_X to POS_Z_3, as the formula list names them.
    const QStringList measures = ConfigMemberFormulaFieldNames().mid(2, 21);
    for (const QString& name : measures)
        outputs.push_back({name, TKind::Currency});
    outputs.push_back({QStringLiteral("CD_COLOR"), TKind::String});
    outputs.push_back({QStringLiteral("PACKAGE"), TKind::Integer});
    for (const char* name :
         {"PROGRAM_ID", "MNF_PATH", "CD_MNF_STATION", "DS_MNF_STATION", "CD_DESTINATION", "DS_DESTINATION"})
        outputs.push_back({QString::fromLatin1(name), TKind::String});
    outputs.push_back({QStringLiteral("PRICE"), TKind::Currency});
    outputs.push_back({QStringLiteral("COST"), TKind::Currency});
    outputs.push_back({QStringLiteral("EXPLANATION"), TKind::String});
    return outputs;
}

QString TypeName(TKind kind) {
    switch (kind) {
    case TKind::Currency:
        return QStringLiteral("Currency");
    case TKind::Integer:
        return QStringLiteral("Integer");
    case TKind::String:
        return QStringLiteral("String");
    }
    return {};
}

// The child functions' declarations, verbatim (the padding is part of them).
const char* const ChildFunctions[] = {"function GetQTY_QUANTITY  (Index :Integer):Currency;",
                                      "function GetCD_COMPONENT  (Index :Integer):String;",
                                      "function GetDIM_X         (Index :Integer):Currency;",
                                      "function GetDIM_Y         (Index :Integer):Currency;",
                                      "function GetDIM_Z         (Index :Integer):Currency;",
                                      "function GetROT_X_1       (Index :Integer):Currency;",
                                      "function GetROT_Y_1       (Index :Integer):Currency;",
                                      "function GetROT_Z_1       (Index :Integer):Currency;",
                                      "function GetPOS_X_1       (Index :Integer):Currency;",
                                      "function GetPOS_Y_1       (Index :Integer):Currency;",
                                      "function GetPOS_Z_1       (Index :Integer):Currency;",
                                      "function GetROT_X_2       (Index :Integer):Currency;",
                                      "function GetROT_Y_2       (Index :Integer):Currency;",
                                      "function GetROT_Z_2       (Index :Integer):Currency;",
                                      "function GetPOS_X_2       (Index :Integer):Currency;",
                                      "function GetPOS_Y_2       (Index :Integer):Currency;",
                                      "function GetPOS_Z_2       (Index :Integer):Currency;",
                                      "function GetROT_X_3       (Index :Integer):Currency;",
                                      "function GetROT_Y_3       (Index :Integer):Currency;",
                                      "function GetROT_Z_3       (Index :Integer):Currency;",
                                      "function GetPOS_X_3       (Index :Integer):Currency;",
                                      "function GetPOS_Y_3       (Index :Integer):Currency;",
                                      "function GetPOS_Z_3       (Index :Integer):Currency;",
                                      "function GetCD_COLOR      (Index :Integer):String;",
                                      "function GetPACKAGE       (Index :Integer):Integer;",
                                      "function GetPROGRAM_ID    (Index :Integer):String;",
                                      "function GetMNF_PATH      (Index :Integer):String;",
                                      "function GetCD_MNF_STATION(Index :Integer):String;",
                                      "function GetDS_MNF_STATION(Index :Integer):String;",
                                      "function GetCD_DESTINATION(Index :Integer):String;",
                                      "function GetDS_DESTINATION(index :Integer):String;",
                                      "function GetPRICE         (Index :Integer):Currency;",
                                      "function GetCOST          (Index :Integer):Currency;",
                                      "function GetEXPLANATION   (Index :Integer):String;"};

// The script type of a precursor field; empty for the kinds scripts do not see.
QString InputType(TFieldKind kind) {
    switch (kind) {
    case ftString:
    case ftWideString:
    case ftWideMemo:
        return QStringLiteral("String");
    case ftSmallint:
    case ftInteger:
    case ftAutoInc:
        return QStringLiteral("Integer");
    case ftLargeint:
        return QStringLiteral("Int64");
    case ftFloat:
    case ftCurrency:
    case ftFMTBcd:
        return QStringLiteral("Extended");
    case ftBlob:
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
        return {};
    }
    return {};
}

TScriptValue InputValue(const TOrmField& field) {
    if (IsTextKind(field.Kind())) return field.AsString();
    if (IsIntegerKind(field.Kind())) return field.AsInteger();
    if (field.Kind() == ftFloat) return field.AsFloat();
    return field.AsFixed().ToDouble(); // currency and decimals, with four decimals
}

bool IsItem(const TCustomOrm* APrecursor) {
    return APrecursor && PrecursorKindOf(*APrecursor) == TPrecursorKind::Item;
}

// What makes an item look like a member with quantity 1.
const std::pair<const char*, const char*> ItemInputs[] = {{"PARENT_QTY_QUANTITY", "Extended"},
                                                          {"PARENT_CD_COMPONENT", "String"},
                                                          {"PARENT_PROGRAM_ID", "String"},
                                                          {"PARENT_EXPLANATION", "String"},
                                                          {"PARENT_PACKAGE", "Integer"}};

} // namespace

const std::vector<TScriptOutput>& ConfigScriptOutputs() {
    static const std::vector<TScriptOutput> outputs = BuildOutputs();
    return outputs;
}

QString TConfigMemberScript::Key(const QString& AText, bool AFinal, const TCustomOrm* APrecursor) {
    size_t fields = 0;
    QString precursor = QStringLiteral("-");
    if (APrecursor) {
        // Independent of the map's order: the same fields give the same key.
        for (const TOrmField* field : APrecursor->Fields())
            fields += qHashMulti(0, field->FieldName(), int(field->Kind()));
        precursor = QString::fromLatin1(typeid(*APrecursor).name()) + u'/' +
                    QString::number(APrecursor->Fields().size());
    }
    return (AFinal ? QStringLiteral("F/") : QStringLiteral("I/")) + precursor + u'/' +
           QString::number(fields) + u'\n' + AText;
}

bool TConfigMemberScript::Compile(const QString& AText, bool AFinal, const TCustomOrm* APrecursor) {
    FInputs.clear();
    FEngine.SetOnCompile(
        [this, AFinal, APrecursor](TScriptEngine& engine) { OnCompile(engine, AFinal, APrecursor); });
    FEngine.SetOnExecute([this](TScriptEngine& engine) { OnExecute(engine); });
    FCompiled = FEngine.Compile(AText);
    for (TInput& input : FInputs)
        input.Slot = FEngine.HostSlot(input.Variable);
    FOutputSlots.clear();
    for (const TScriptOutput& output : ConfigScriptOutputs())
        FOutputSlots.push_back(FEngine.HostSlot(output.Name));
    return FCompiled;
}

bool TConfigMemberScript::Run(TConfigMemberOrm& AMember) {
    FMember = &AMember;
    return FEngine.Execute();
}

void TConfigMemberScript::OnCompile(TScriptEngine& AEngine, bool AFinal, const TCustomOrm* APrecursor) {
    if (AFinal) RegisterChildFunctions(AEngine);
    if (APrecursor) {
        const auto* precursor = dynamic_cast<const TConfigPrecursor*>(APrecursor);
        if (!precursor)
            throw EcvCompilingWrongInternalType(
                ReadableTypeName(typeid(*APrecursor)) +
                QStringLiteral(": Wrong internal type in OnScriptCompile method"));
        if (precursor->PrecursorKind() == TPrecursorKind::Item)
            for (const auto& [name, type] : ItemInputs)
                AEngine.AddVariable(QString::fromLatin1(name), QString::fromLatin1(type));
        for (const TOrmField* field : APrecursor->Fields()) {
            const QString type = InputType(field->Kind());
            if (type.isEmpty()) continue;
            const QString variable = Parent + field->FieldName();
            if (!AEngine.HasVariable(variable)) AEngine.AddVariable(variable, type);
            FInputs.push_back({field->FieldName(), variable});
        }
    }
    for (const TScriptOutput& output : ConfigScriptOutputs())
        AEngine.AddVariable(output.Name, TypeName(output.Kind));
}

void TConfigMemberScript::OnExecute(TScriptEngine& AEngine) const {
    const TCustomOrm* precursor = FMember->Precursor();
    if (IsItem(precursor)) {
        AEngine.SetValue(QStringLiteral("PARENT_QTY_QUANTITY"), 1.0);
        for (const char* name : {"PARENT_CD_COMPONENT", "PARENT_PROGRAM_ID", "PARENT_EXPLANATION"})
            AEngine.SetValue(QString::fromLatin1(name), QString());
        AEngine.SetValue(QStringLiteral("PARENT_PACKAGE"), -1);
    }
    if (precursor)
        for (const TInput& input : FInputs)
            if (const TOrmField* field = precursor->FindField(input.Field))
                AEngine.SetValueAt(input.Slot, InputValue(*field));
    const auto& outputs = ConfigScriptOutputs();
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (outputs[i].Kind == TKind::Currency)
            AEngine.SetValueAt(FOutputSlots[i], TScriptCurrency::FromScaled(NotSetCurrency));
        else if (outputs[i].Kind == TKind::Integer)
            AEngine.SetValueAt(FOutputSlots[i], -1);
        else
            AEngine.SetValueAt(FOutputSlots[i], QString());
    }
}

void TConfigMemberScript::RegisterChildFunctions(TScriptEngine& AEngine) {
    AEngine.AddFunction(
        QStringLiteral("function ComponentCount:Integer;"),
        [this](const QList<TScriptValue>&) { return TScriptValue(qint64(FMember->Configuration().size())); });
    for (const char* declaration : ChildFunctions) {
        const QString text = QString::fromLatin1(declaration);
        const QString field = text.mid(12, text.indexOf(u'(') - 12).trimmed(); // after "function Get"
        const bool currency = text.endsWith(QLatin1String(":Currency;"));
        const bool integer = text.endsWith(QLatin1String(":Integer;"));
        AEngine.AddFunction(text, [this, field, currency, integer](const QList<TScriptValue>& args) {
            const qint64 index = args.value(0).ToInteger();
            const auto& children = FMember->Configuration();
            if (index < 0 || index >= qint64(children.size()))
                throw Exception(QStringLiteral("List index out of bounds (%1)").arg(index));
            const TOrmField& value = children[size_t(index)]->Field(field);
            if (currency) return TScriptValue(TScriptCurrency::FromScaled(value.AsFixed().Raw()));
            if (integer) return TScriptValue(value.AsInteger());
            return TScriptValue(value.AsString());
        });
    }
}
