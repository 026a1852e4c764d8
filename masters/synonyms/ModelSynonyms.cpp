#include "ModelSynonyms.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "DMSynonyms.h"

#include <QRegularExpression>

namespace {

const QString FieldNameColumn = QStringLiteral("FIELD_NAME");
const QString SynonymNameColumn = QStringLiteral("SYNONYM_NAME");
const QString SynonymTwoColumn = QStringLiteral("SYNONYM_TWO");

QString Trimmed(const TCustomOrm& ARecord, const QString& AField) {
    return ARecord.Field(AField).AsString().trimmed();
}

bool Same(const QString& A, const QString& B) {
    return !A.isEmpty() && A.compare(B, Qt::CaseInsensitive) == 0;
}

// A synonym is a word of the formula language, so that replacing it never rewrites
// other text: the first character that breaks that, or empty.
QString InvalidNameCharacter(const QString& AName) {
    for (qsizetype i = 0; i < AName.size(); ++i) {
        const QChar c = AName.at(i);
        const bool letter = (c >= u'A' && c <= u'Z') || c == u'_';
        if (letter || (i > 0 && c >= u'0' && c <= u'9')) continue;
        return QString(c);
    }
    return QString();
}

} // namespace

TSynonymsModel::TSynonymsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                               bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMSynonyms::Statements, FieldNameColumn) {
    OrderBy() << TOrderField{FieldNameColumn, ftWideString};
    if (AInitialize) DoInitialize();
}

void TSynonymsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    // No table refers to a synonym: the field name may change and a row may always go.
    DBIntegrity()->AddRefOrigin(QStringLiteral("SYNONYMS"), {FieldNameColumn});
    SetStringOfValues(
        SearchedTextExpression(DBController().DBType(), Collate(), DMSynonyms::SearchedColumns));
    ExecuteSearch(QString());
    FeedLists();
}

void TSynonymsModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("SYNONYMS"), MainQuery());
}

std::unique_ptr<TCustomOrm> TSynonymsModel::NewRecord() const {
    return std::make_unique<TSynonymOrm>(DisplayFormats());
}

std::vector<TSynonymsModel::TRow> TSynonymsModel::ReadRows() const {
    auto query = DBController().GetQuery(DMSynonyms::AllRows);
    std::vector<TRow> rows;
    for (query->Open(); !query->Eof(); query->Next())
        rows.push_back(
            {query->AsString(FieldNameColumn).trimmed(),
             {query->AsString(SynonymNameColumn).trimmed(),
              query->IsNull(SynonymTwoColumn) ? QString() : query->AsString(SynonymTwoColumn).trimmed()}});
    return rows;
}

TSynonymDictionary TSynonymsModel::GetSynonyms() const {
    TSynonymDictionary synonyms;
    for (TRow& row : ReadRows()) {
        if (synonyms.contains(row.FieldName))
            throw Exception(QStringLiteral("Duplicates not allowed: ") + row.FieldName);
        synonyms.insert(row.FieldName, std::move(row.Pair));
    }
    return synonyms;
}

void TSynonymsModel::FeedLists() {
    FAssignedSynonyms.clear();
    QStringList used;
    for (const TRow& row : ReadRows()) {
        used << row.FieldName;
        FAssignedSynonyms << row.Pair.SynonymName;
    }
    FFieldNames = ConfigMemberFormulaFieldNames();
    FUnassignedFields.clear();
    // The two sums are always offered, whether a row names them or not.
    const qsizetype sums = FFieldNames.size() - 2;
    for (qsizetype i = 0; i < FFieldNames.size(); ++i)
        if (i >= sums || !used.contains(FFieldNames.at(i), Qt::CaseInsensitive))
            FUnassignedFields << FFieldNames.at(i);
}

// Whether another row already uses the name as its first or second synonym, or the
// record's other synonym is the same name.
bool TSynonymsModel::IsRepeated(const QString& ASynonym, const QString& AOther,
                                const std::vector<TRow>& ARows) const {
    if (Same(ASynonym, AOther)) return true;
    for (const TRow& row : ARows) {
        if (!FEditedRow.isEmpty() && row.FieldName == FEditedRow.trimmed()) continue;
        if (Same(ASynonym, row.Pair.SynonymName) || Same(ASynonym, row.Pair.SynonymTwo)) return true;
    }
    return false;
}

TSynonymRule TSynonymsModel::CheckRules(const TCustomOrm& ARecord) const {
    const QString field = Trimmed(ARecord, FieldNameColumn);
    const QString synonym = Trimmed(ARecord, SynonymNameColumn);
    const QString two = Trimmed(ARecord, SynonymTwoColumn);
    if (field.isEmpty()) return TSynonymRule::srFieldNameEmpty;
    if (synonym.isEmpty()) return TSynonymRule::srSynonymEmpty;
    if (!FFieldNames.contains(field, Qt::CaseInsensitive)) return TSynonymRule::srFieldNameNotInList;
    if (FFieldNames.contains(synonym, Qt::CaseInsensitive) ||
        (!two.isEmpty() && FFieldNames.contains(two, Qt::CaseInsensitive)))
        return TSynonymRule::srSynonymIsAField;
    // Read afresh: another screen may have saved synonyms since the lists were filled.
    const std::vector<TRow> rows = ReadRows();
    if (IsRepeated(synonym, two, rows) || (!two.isEmpty() && IsRepeated(two, synonym, rows)))
        return TSynonymRule::srSynonymRepeated;
    const QList<std::pair<QString, QString>> named{
        {synonym, QStringLiteral("Synoym Name contains invalid character: ")},
        {two, QStringLiteral("Synonym Two contains invalid character: ")},
        {field, QStringLiteral("Field Name contains invalid character: ")}};
    for (const auto& [name, text] : named) {
        const QString invalid = InvalidNameCharacter(name);
        if (invalid.isEmpty()) continue;
        ShowMessage(text + invalid);
        return TSynonymRule::srInvalidCharacter;
    }
    return TSynonymRule::srValid;
}

QString TSynonymsModel::RuleText(TSynonymRule ARule) const {
    switch (ARule) {
    case TSynonymRule::srFieldNameEmpty:
        return FTexts.TextFieldNameMustNotBeEmpty;
    case TSynonymRule::srSynonymEmpty:
        return FTexts.TextSynonymMustNotBeEmpty;
    case TSynonymRule::srFieldNameNotInList:
        return FTexts.TextFielNameMustExists;
    case TSynonymRule::srSynonymIsAField:
        return FTexts.TextSynonymMustNotBeAField;
    case TSynonymRule::srSynonymRepeated:
        return FTexts.TextSynonymMustNotBeRepeated;
    case TSynonymRule::srInvalidCharacter:
    case TSynonymRule::srValid:
        break;
    }
    return QString();
}

bool TSynonymsModel::BusinessRulesValidate(TCustomOrm& ARecord) {
    const TSynonymRule rule = CheckRules(ARecord);
    const QString text = RuleText(rule);
    if (!text.isEmpty()) ShowMessage(text);
    return rule == TSynonymRule::srValid;
}

void TSynonymsModel::Insert(TCustomOrm& ARecord) {
    Guarded(
        [&] {
            InsertRecord(SQL().Insert, ARecord);
            FeedLists();
        },
        FailureTexts().Insert);
}

void TSynonymsModel::Update(TCustomOrm& ANew, TCustomOrm& AOld) {
    // Written only over the row as the old record read it.
    ANew.TakeStoredVersionOf(AOld);
    const QVariantMap old{{QStringLiteral("prmOLD_FIELD_NAME"), AOld.Field(FieldNameColumn).SQLValue()}};
    Guarded(
        [&] {
            UpdateRecord(SQL().Update, ANew, old, {}, {KeyField()});
            FeedLists();
        },
        FailureTexts().Update);
}

void TSynonymsModel::Delete(TCustomOrm& ARecord) {
    Guarded(
        [&] {
            DeleteRecord(SQL().Delete, ARecord);
            FeedLists();
        },
        FailureTexts().Delete);
}

TMasterFailureTexts TSynonymsModel::FailureTexts() const {
    return {QStringLiteral("Insert Impossible"), QStringLiteral("Update Impossible"),
            QStringLiteral("Delete Impossible"), QStringLiteral("Record not Found")};
}

TSynonymsService::TSynonymsService(TSetup& ASetup)
    : FModel(*ASetup.DBController(), ASetup.DisplayFormats(), true) {}
