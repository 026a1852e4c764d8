#pragma once

#include "ConfigMemberFields.h"

#include <QString>

#include "Corvelan.ORMClasses.h"

#include <vector>

class TMathParser;

// The formula with every whole-word synonym (any letter case) replaced by its field
// name, the fields taken in name order; texts in double quotes stay as written.
QString ReplaceSynonyms(const TSynonymDictionary& ASynonyms, const QString& AFormula);

// Stores the parser's result into the field by the field's kind: text, integer or
// floating value (currency and decimals).
void StoreParserResult(TOrmField& AField, const TMathParser& AParser);

// One pair per field named "FORMULA_<X>" whose record has a field <X>, in field order.
std::vector<TCalcPair> FormulaPairsOf(TCustomOrm& ARecord);
