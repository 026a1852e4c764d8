#include "MPElements.h"

#include <QStringView>
#include <algorithm>
#include <array>

namespace {

constexpr std::array<QStringView, TccErrorKindCount> ErrorTexts = {
    u"-01 Sin Errores",
    u"-02 Error de Memoria",
    u"-13 Error en la lista durante la evaluación",
    u"-03 Variable no encontrada",
    u"-04 Operador no válido",
    u"-05 Elemento desconocido en la Formula",
    u"-06 Operando esperado",
    u"-07 Operador esperado",
    u"-08 Fórmula no válida",
    u"-09 El nivel de prioridad no acabó en cero",
    u"-10 Carácter de separación de parámetros erroneo",
    u"-11 Función: Número de parámetros insuficiente",
    u"-12 Función: Número de parámetros erróneo",
    u"-14 División por cero",
    u"-15 Operando de Potencia erróneo",
    u"-16 Operando de logaritmo erróneo",
    u"-17 Operando de SQRT erróneo",
    u"-18 Operando de facultad erróneo",
    u"-19 Desbordamiento",
    u"-20 Operando de suma erróneo",
    u"-21 Operando de resta erróneo",
    u"-22 Operando de multiplicación erróneo",
    u"-23 Operando de división erróneo",
    u"-24 Nivel de prioridad por debajo de cero",
    u"-25 Operando de \"MOD\" erróneo",
    u"-26 Operando de negación erróneo",
    u"-27 Operando de \"TRUNC\" erróneo",
    u"-28 Operando de \"ROUND\" erróneo",
    u"-29 Operando de \"FRAC\" erróneo",
    u"-30 Parámetro de \"ABS\" erróneo",
    u"-31 Operando de \"SIN\" erróneo",
    u"-32 Operando de \"COS\" erróneo",
    u"-33 Operando de \"TAN\" erróneo",
    u"-34 Operando de \"ASIN\" erróneo",
    u"-35 Operando de \"ACOS\" erróneo",
    u"-36 Operando de \"ATAN\" erróneo",
    u"-37 Operando de \"sum\" erróneo",
    u"-38 Operando de \"sqrsum\" erróneo",
    u"-39 Operando de \"AVG\" erróneo",
    u"-40 Operando de \"xroot\" erróneo",
    u"-41 La cadena excede los 255 carácteres",
    u"-42 Identificador de variable incorrecto",
    u"-43 Operando de \"compare\" erróneo",
    u"-44 Operando de \"variable\" erróneo",
    u"-45 Operando de \"IFTE\" erróneo",
    u"-46 No existe lista para evaluar",
    u"-47 Error interno importante",
    u"-48 Error generado por el usuario",
    u"-49 Operando OR erróneo",
    u"-50 Operando XOR erróneo",
    u"-51 Operando AND erróneo",
    u"-52 Operando NOT erróneo",
    u"-53 Parámetro de UpperCase erróneo",
    u"-54 Parámetro de LowerCase erróneo",
    u"-55 Parámetro de StrLen erróneo",
    u"-56 Parámetro de \"STRPOS\" erróneo",
    u"-57 Parámetro de \"INSERTSTR\" erróneo",
    u"-58 Parámetro de DeleteStr erróneo",
    u"-59 Parámetro de SubStr erróneo",
    u"-60 Parámetro de Parse erróneo",
    u"-61 Parámetro de Str erróneo",
    u"-62 Asignación no válida",
    u"-63 Variable Redeclarada",
    u"-64 Nombre de Variable no Válido",
    u"-65 Resultado Esperado: Boolean. Conseguido: Integer",
    u"-66 Resultado Esperado: Boolean. Conseguido: String",
    u"-67 Resultado Esperado: Boolean. Conseguido: Float",
    u"-68 Resultado Esperado: Integer. Conseguido: Boolean",
    u"-69 Resultado Esperado: Integer. Conseguido: String",
    u"-70 Resultado Esperado: Integer. Conseguido: Float",
    u"-71 Resultado Esperado: String. Conseguido: Boolean",
    u"-72 Resultado Esperado: String. Conseguido: Integer",
    u"-73 Resultado Esperado: String. Conseguido: Float",
    u"-74 Resultado Esperado: Float. Conseguido: Boolean",
    u"-75 Resultado Esperado: Float. Conseguido: Integer",
    u"-76 Resultado Esperado: Float. Conseguido: String",
};

} // namespace

QString TccEError::GetError(TccErrorKind kind) {
    const auto ordinal = static_cast<size_t>(kind);
    if (ordinal >= ErrorTexts.size()) return QStringLiteral("-77 Error Interno no contemplado");
    return ErrorTexts[ordinal].toString();
}

bool TccElement::IsValue() const {
    return Is<TccEFloat>() || Is<TccEInteger>() || Is<TccEString>() || Is<TccEBoolean>();
}

double TccElement::NumberAsDouble() const {
    if (const auto* f = Get<TccEFloat>()) return f->Value;
    if (const auto* i = Get<TccEInteger>()) return static_cast<double>(i->Value);
    return 0;
}

TccElement ToElement(const TccValue& value, const std::vector<QString>& texts) {
    switch (value.Kind) {
    case TccKind::Float:
        return TccEFloat{value.Float, value.VarIndex};
    case TccKind::Integer:
        return TccEInteger{value.Integer, value.VarIndex};
    case TccKind::String:
        return TccEString{texts[static_cast<size_t>(value.Text)], value.VarIndex};
    case TccKind::Boolean:
        return TccEBoolean{value.Boolean, value.VarIndex};
    case TccKind::Error:
        return TccEError{value.Error};
    case TccKind::Counter:
        break;
    }
    TccECounter counter;
    counter.Value = value.Counter;
    return counter;
}

void Assign(TccElement& element, const TccValue& value, const std::vector<QString>& texts) {
    if (auto* number = element.Get<TccEFloat>(); number && value.Is(TccKind::Float))
        *number = {value.Float, value.VarIndex};
    else if (auto* whole = element.Get<TccEInteger>(); whole && value.Is(TccKind::Integer))
        *whole = {value.Integer, value.VarIndex};
    else if (auto* flag = element.Get<TccEBoolean>(); flag && value.Is(TccKind::Boolean))
        *flag = {value.Boolean, value.VarIndex};
    else
        element = ToElement(value, texts);
}

int TccVariableList::FindName(const QString& name) {
    const bool lower = std::any_of(name.begin(), name.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
    const int index = IndexOf(lower ? AsciiUpperCase(name) : name);
    if (index >= 0) {
        FLastName = name;
        FLastIndex = index;
    }
    return index;
}

int TccVariableList::Append(TccVariable variable) {
    const int index = Count();
    FIndex.insert(variable.ID, index);
    FItems.push_back(std::move(variable));
    return index;
}

void TccVariableList::RemoveAt(int index) {
    FLastIndex = -1;
    FItems.erase(FItems.begin() + index);
    FIndex.clear();
    for (int i = 0; i < Count(); ++i)
        FIndex.insert(FItems[static_cast<size_t>(i)].ID, i);
}

void TccVariableList::Clear() {
    FLastIndex = -1;
    FItems.clear();
    FIndex.clear();
}

namespace {

// Shifts the letters between `from` and `to`; the text is copied only when one is found.
QString ShiftAsciiLetters(QString text, char16_t from, char16_t to, int shift) {
    const auto isLetter = [from, to](QChar c) { return c.unicode() >= from && c.unicode() <= to; };
    const auto first = std::find_if(std::as_const(text).begin(), std::as_const(text).end(), isLetter);
    if (first == std::as_const(text).end()) return text;
    for (qsizetype i = first - std::as_const(text).begin(); i < text.size(); ++i)
        if (isLetter(text[i])) text[i] = QChar(text[i].unicode() + shift);
    return text;
}

} // namespace

QString AsciiUpperCase(QString text) {
    return ShiftAsciiLetters(std::move(text), u'a', u'z', u'A' - u'a');
}

QString AsciiLowerCase(QString text) {
    return ShiftAsciiLetters(std::move(text), u'A', u'Z', u'a' - u'A');
}

bool IsBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c <= u' '; });
}

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] <= u' ')
        ++first;
    while (last > first && text[last - 1] <= u' ')
        --last;
    return text.mid(first, last - first);
}
