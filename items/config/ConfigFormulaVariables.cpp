#include "ConfigFormulaVariables.h"

#include "Corvelan.ORMClasses.h"
#include "MathParser.h"

void TFormulaVariables::Set(const QString& AName, TValue AValue) {
    FSigned = false;
    const QString name = AsciiUpperCase(AName);
    const auto found = FIndex.constFind(name);
    if (found != FIndex.constEnd()) {
        FVariables[size_t(*found)].Value = std::move(AValue);
        return;
    }
    FIndex.insert(name, int(FVariables.size()));
    FVariables.push_back({name, std::move(AValue)});
}

void TFormulaVariables::SetFieldsOf(const TCustomOrm& ARecord) {
    FVariables.reserve(FVariables.size() + size_t(ARecord.Fields().size()));
    FIndex.reserve(FIndex.size() + ARecord.Fields().size());
    for (const TOrmField* field : ARecord.Fields()) {
        const TFieldKind kind = field->Kind();
        if (IsTextKind(kind))
            Set(field->FieldName(), field->AsString());
        else if (IsIntegerKind(kind))
            Set(field->FieldName(), field->AsInteger());
        else if (kind == ftCurrency)
            Set(field->FieldName(), field->AsFixed().ToDouble());
        else if (kind == ftFloat || kind == ftFMTBcd)
            Set(field->FieldName(), field->AsFloat());
    }
}

size_t TFormulaVariables::Signature() const {
    if (FSigned) return FSignature;
    FSignature = FVariables.size();
    for (const TVariable& variable : FVariables)
        FSignature = qHashMulti(FSignature, variable.Name, variable.Value.index());
    FSigned = true;
    return FSignature;
}

void TFormulaVariables::LoadInto(TMathParser& AParser) const {
    for (const TVariable& variable : FVariables)
        Assign(AParser, variable);
}

void TFormulaVariables::Assign(TMathParser& AParser, const TVariable& AVariable) {
    std::visit([&](const auto& value) { AParser.SetVar(AVariable.Name, value); }, AVariable.Value);
}
