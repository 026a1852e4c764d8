#include "Corvelan.DBIntegrity.h"

#include "Corvelan.Exceptions.h"

namespace {

// Only the letters a to z: the key texts compare as the engines' plain codes do.
QString AsciiUpper(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    return result;
}

QString ParamName(qsizetype index) {
    return QStringLiteral("prmPARAM%1").arg(index, 2, 10, QLatin1Char('0'));
}

} // namespace

int TReferencesList::Add(const QString& ATableName, const QStringList& AFieldNames) {
    return Add(std::make_unique<TReference>(ATableName, AFieldNames));
}

int TReferencesList::Add(std::unique_ptr<TReference> AObject) {
    FItems.push_back(std::move(AObject));
    return Count() - 1;
}

void TReferencesList::Insert(int AIndex, std::unique_ptr<TReference> AObject) {
    FItems.insert(FItems.begin() + AIndex, std::move(AObject));
}

void TReferencesList::SetObject(int AIndex, std::unique_ptr<TReference> AObject) {
    FItems.at(static_cast<size_t>(AIndex)) = std::move(AObject);
}

TReference& TReferencesList::GetObject(int AIndex) const {
    return *FItems.at(static_cast<size_t>(AIndex));
}

void TDBIntegrity::AddRefOrigin(const QString& ATableName, const QStringList& APrimaryKeyFields) {
    FTableName = ATableName;
    FPrimaryKey.append(APrimaryKeyFields);
}

int TDBIntegrity::AddReference(const QString& ATableName, const QStringList& AFieldNames) {
    return FReferences.Add(ATableName, AFieldNames);
}

int TDBIntegrity::AddReference(std::unique_ptr<TReference> AObject) {
    return FReferences.Add(std::move(AObject));
}

int TDBIntegrity::AddFormulaReference(const QString& ATableName, const QString& AFieldName) {
    return AddReference(
        std::make_unique<TReference>(ATableName, QStringList{AFieldName}, TReferenceMatch::QuotedInFormula));
}

TDBIntegrity::TKeyValue TDBIntegrity::ValueOf(const TOrmField& AField, const QString& ACaller) {
    const TFieldKind kind = AField.Kind();
    if (IsTextKind(kind)) {
        const QString text = AField.AsString().trimmed();
        return {text, kind, text};
    }
    switch (kind) {
    case ftSmallint:
    case ftInteger:
    case ftAutoInc:
    case ftFloat:
    case ftCurrency:
    case ftDate:
    case ftTime:
    case ftDateTime:
        return {AField.AsString(), kind, AField.AsVariant()};
    case ftBlob:
    case ftLargeint:
        throw Exception(
            QStringLiteral("TDBIntegrity.%1: Field DataType not Valid for a Primary Key").arg(ACaller));
    default:
        throw Exception(
            QStringLiteral("TDBIntegrity.%1: Field DataType Unknown but not fkUnknown").arg(ACaller));
    }
}

void TDBIntegrity::AddOriginalValue(const TOrmField* prmField) {
    if (prmField) FOriginalValues.push_back(ValueOf(*prmField, QStringLiteral("AddOriginalValue")));
}

void TDBIntegrity::AddOriginalValue(const QString& prmValue) {
    const QString text = prmValue.trimmed();
    FOriginalValues.push_back({text, ftWideString, text});
}

void TDBIntegrity::AddCurrentValue(const TOrmField* prmField) {
    if (prmField) FCurrentValues.push_back(ValueOf(*prmField, QStringLiteral("AddCurrentValue")));
}

QStringList TDBIntegrity::Texts(const std::vector<TKeyValue>& AValues) {
    QStringList texts;
    for (const TKeyValue& value : AValues)
        texts << value.Text;
    return texts;
}

QStringList TDBIntegrity::OriginalValues() const {
    return Texts(FOriginalValues);
}

QStringList TDBIntegrity::CurrentValues() const {
    return Texts(FCurrentValues);
}

// A blank original value means there was no key before: the key counts as changed.
bool TDBIntegrity::SameKey() const {
    if (FOriginalValues.size() != FCurrentValues.size()) return false;
    for (size_t i = 0; i < FOriginalValues.size(); ++i) {
        const QString& original = FOriginalValues[i].Text;
        if (original.trimmed().isEmpty() || AsciiUpper(original) != AsciiUpper(FCurrentValues[i].Text))
            return false;
    }
    return true;
}

QStringList TDBIntegrity::CountingQuery(const QString& ATableName, const QStringList& AFieldNames) {
    QStringList sql{QStringLiteral("SELECT COUNT(1) FROM ") + ATableName};
    for (qsizetype i = 0; i < AFieldNames.size(); ++i)
        sql << QStringLiteral("%1%2 = :%3 ")
                   .arg(i == 0 ? QStringLiteral("WHERE ") : QStringLiteral("AND   "), AFieldNames[i],
                        ParamName(i));
    return sql;
}

QStringList TDBIntegrity::FormulaCountingQuery(TDBType ADBType, const QString& ATableName,
                                               const QString& AFieldName) {
    const QString found = ADBType == TDBType::dbtMSSQL ? QStringLiteral("WHERE CHARINDEX(:%1, %2) > 0 ")
                                                       : QStringLiteral("WHERE POSITION(:%1 IN %2) > 0 ");
    return {QStringLiteral("SELECT COUNT(1) FROM ") + ATableName, found.arg(ParamName(0), AFieldName)};
}

QString TDBIntegrity::QuotedKey(const QString& AKey) {
    return u'"' + QString(AKey).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

TDBIntegrity::TCountResult TDBIntegrity::Count(const QString& ATableName, const QStringList& AFieldNames,
                                               const std::vector<TKeyValue>& AValues) const {
    return Count(CountingQuery(ATableName, AFieldNames), AFieldNames, AValues, ATableName);
}

TDBIntegrity::TCountResult TDBIntegrity::Count(const TReference& AReference,
                                               const std::vector<TKeyValue>& AValues) const {
    if (AReference.Match == TReferenceMatch::Equal)
        return Count(AReference.TableName, AReference.FieldNames, AValues);
    const QString& field = AReference.FieldNames.value(0);
    std::vector<TKeyValue> quoted(AValues.begin(), AValues.begin() + qMin<size_t>(AValues.size(), 1));
    for (TKeyValue& value : quoted)
        value.Value = QuotedKey(value.Text);
    return Count(FormulaCountingQuery(FDB.DBType(), AReference.TableName, field), {field}, quoted,
                 AReference.TableName);
}

TDBIntegrity::TCountResult TDBIntegrity::Count(const QStringList& ASQL, const QStringList& AFieldNames,
                                               const std::vector<TKeyValue>& AValues,
                                               const QString& ATableName) const {
    if (AValues.size() < static_cast<size_t>(AFieldNames.size()))
        throw Exception(QStringLiteral("TDBIntegrity: %1 key values for the %2 columns of %3")
                            .arg(AValues.size())
                            .arg(AFieldNames.size())
                            .arg(ATableName));
    auto query = FDB.GetQuery(ASQL);
    for (qsizetype i = 0; i < AFieldNames.size(); ++i)
        query->SetParam(ParamName(i), AValues[static_cast<size_t>(i)].Value);
    try {
        query->Open();
        return query->Value(0).toLongLong() > 0 ? TCountResult::Some : TCountResult::None;
    } catch (const Exception& e) {
        if (FShowMessage)
            FShowMessage(QStringLiteral("Error ccExists. SQL: ") + query->SQLText() + u'\n' + e.Message());
        return TCountResult::Failed;
    }
}

bool TDBIntegrity::Exists() {
    if (SameKey()) return false;
    return Count(FTableName, FPrimaryKey, FCurrentValues) == TCountResult::Some;
}

bool TDBIntegrity::IsReferenced() {
    FLastTableName.clear();
    // One transaction for all the counts: the engine starts and ends it once.
    TTransaction transaction(FDB);
    for (int i = 0; i < FReferences.Count(); ++i) {
        const TReference& reference = FReferences.GetObject(i);
        if (Count(reference, FOriginalValues) != TCountResult::None) {
            FLastTableName = reference.TableName;
            return true;
        }
    }
    return false;
}
