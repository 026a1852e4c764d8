#pragma once

#include <QHash>
#include <QString>

#include <variant>
#include <vector>

class TCustomOrm;
class TMathParser;

// The variables one evaluation gives a member's formulas, in load order. A name set
// again (in any case) takes the new value and type in its first place, the way a
// precursor field replaces a default.
class TFormulaVariables {
public:
    using TValue = std::variant<qint64, double, QString>;
    struct TVariable {
        QString Name; // upper case, as the parser keeps it
        TValue Value;
    };

    void Set(const QString& AName, TValue AValue);
    // Every field of the record by its kind: texts, integers, floating values
    // (currency with four decimals); other kinds give no variable, null gives "" or 0.
    void SetFieldsOf(const TCustomOrm& ARecord);

    const std::vector<TVariable>& Variables() const { return FVariables; }
    int IndexOf(const QString& AUpperName) const { return FIndex.value(AUpperName, -1); }
    // Names and types, in order: two lists with the same signature load the same way.
    size_t Signature() const;

    void LoadInto(TMathParser& AParser) const;
    static void Assign(TMathParser& AParser, const TVariable& AVariable);

private:
    std::vector<TVariable> FVariables;
    QHash<QString, int> FIndex;
    mutable size_t FSignature = 0;
    mutable bool FSigned = false;
};
