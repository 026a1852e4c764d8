#include "SearchTexts.h"

#include "Corvelan.DBCustomModel.h"
#include "DMSearchs.h"
#include "ModelSearchs.h"
#include "SearchIndex.h"

#include <QCryptographicHash>

#include <algorithm>
#include <utility>

namespace {

// What the table is marked with once its texts hold the values the triggers compute, and
// its grams are packed as this program packs and reads them.
QString MarkOf(const QList<TSearchTextTrigger>& ATriggers) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const TSearchTextTrigger& trigger : ATriggers)
        hash.addData((trigger.Name + u'\n' + trigger.Body + u'\n').toUtf8());
    hash.addData(DMSearchTexts::RowsProcedureBody().toUtf8());
    hash.addData(QByteArrayLiteral("grams 1"));
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

TSearchTexts::TSearchTexts(TDBController& ADBController, TSearchTextSource ASource)
    : FDBController(ADBController), FSource(std::move(ASource)) {}

QHash<QString, QString> TSearchTexts::StoredTriggers() const {
    auto query = FDBController.GetQuery(
        {QStringLiteral(
             "SELECT RDB$TRIGGER_NAME, RDB$TRIGGER_SOURCE, RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS"),
         QStringLiteral("WHERE RDB$TRIGGER_NAME STARTING WITH :prmPREFIX")});
    query->SetParam(QStringLiteral("prmPREFIX"), DMSearchTexts::TriggerPrefix(FSource));
    QHash<QString, QString> triggers;
    for (query->Open(); !query->Eof(); query->Next()) {
        // An inactive trigger keeps nothing: it counts as a different one.
        const bool active = query->Value(2).toInt() == 0;
        triggers.insert(query->Value(0).toString().trimmed(),
                        active ? query->Value(1).toString().trimmed() : QString());
    }
    return triggers;
}

QString TSearchTexts::Mark() const {
    auto query = FDBController.GetQuery({QStringLiteral("SELECT RDB$DESCRIPTION FROM RDB$RELATIONS"),
                                         QStringLiteral("WHERE RDB$RELATION_NAME = :prmTABLE")});
    query->SetParam(QStringLiteral("prmTABLE"), DMSearchTexts::Table(FSource));
    query->Open();
    return query->Eof() ? QString() : query->Value(0).toString().trimmed();
}

bool TSearchTexts::TableExists(const QString& ATable) const {
    auto query = FDBController.GetQuery(
        {QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :prmTABLE")});
    query->SetParam(QStringLiteral("prmTABLE"), ATable);
    query->Open();
    return !query->Eof();
}

int TSearchTexts::NeededWidth(const QString& AExpression) const {
    auto probe = FDBController.GetQuery(DMSearchTexts::ExpressionProbe(FSource, AExpression));
    probe->Open();
    // The engine gives the length in bytes of UTF-8, four a character.
    const int characters = (probe->FieldLength(0) + 3) / 4;
    return std::clamp(characters, 1, DMSearchTexts::LongestText);
}

int TSearchTexts::StoredWidth() const {
    auto query = FDBController.GetQuery(
        {QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R"),
         QStringLiteral("JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"),
         QStringLiteral("WHERE R.RDB$RELATION_NAME = :prmTABLE AND R.RDB$FIELD_NAME = 'SEARCH_TEXT'")});
    query->SetParam(QStringLiteral("prmTABLE"), DMSearchTexts::Table(FSource));
    query->Open();
    return query->Eof() ? 0 : query->Value(0).toInt();
}

QStringList TSearchTexts::StoredTables() const {
    auto query = FDBController.GetQuery(
        {QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH "
                        ":prmTABLE UNION ALL SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE "
                        "RDB$GENERATOR_NAME STARTING WITH :prmTABLE")});
    query->SetParam(QStringLiteral("prmTABLE"), DMSearchTexts::Table(FSource));
    QStringList names;
    for (query->Open(); !query->Eof(); query->Next())
        names << query->Value(0).toString().trimmed();
    const QStringList ours = DMSearchTexts::TableNames(FSource);
    names.removeIf([&](const QString& AName) { return !ours.contains(AName); });
    return names;
}

bool TSearchTexts::HasRowNumbers() const {
    auto query = FDBController.GetQuery(
        {QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE "
                        "RDB$RELATION_NAME = :prmTABLE AND RDB$FIELD_NAME = 'ROW_NO'")});
    query->SetParam(QStringLiteral("prmTABLE"), DMSearchTexts::Table(FSource));
    query->Open();
    return !query->Eof();
}

void TSearchTexts::CreateTables(int AWidth) {
    // Our triggers name the tables: they go first.
    for (const QString& name : StoredTriggers().keys())
        FDBController.ExecuteDirect(QStringLiteral("DROP TRIGGER %1").arg(name));
    for (const QString& statement : DMSearchTexts::DropTables(FSource, StoredTables()))
        FDBController.ExecuteDirect(statement);
    for (const QString& statement : DMSearchTexts::CreateTables(FSource, AWidth))
        FDBController.ExecuteDirect(statement);
}

void TSearchTexts::CreateRowsProcedure() {
    auto query = FDBController.GetQuery({QStringLiteral(
        "SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :prmPROCEDURE")});
    query->SetParam(QStringLiteral("prmPROCEDURE"), DMSearchTexts::RowsProcedure());
    query->Open();
    // Altered only when it differs: another program's search may be using it.
    const bool current =
        !query->Eof() && query->Value(0).toString().trimmed() == DMSearchTexts::RowsProcedureBody().trimmed();
    query->Close();
    if (!current) FDBController.ExecuteDirect(DMSearchTexts::CreateRowsProcedure());
}

bool TSearchTexts::HoldValuesOf(const QString& AExpression) const {
    if (!Supported() || AExpression.trimmed().isEmpty()) return false;
    const QList<TSearchTextTrigger> expected = DMSearchTexts::Triggers(FSource, AExpression);
    const QHash<QString, QString> stored = StoredTriggers();
    if (stored.size() != expected.size()) return false;
    for (const TSearchTextTrigger& trigger : expected)
        if (stored.value(trigger.Name) != trigger.Body.trimmed()) return false;
    return Mark() == MarkOf(expected);
}

bool TSearchTexts::Stale(const QString& AExpression) const {
    // A database without the table has no list to search.
    return Supported() && !AExpression.trimmed().isEmpty() && TableExists(FSource.Table) &&
           !HoldValuesOf(AExpression);
}

void TSearchTexts::Rebuild(const QString& AExpression) {
    if (!Stale(AExpression)) return;
    const QList<TSearchTextTrigger> triggers = DMSearchTexts::Triggers(FSource, AExpression);
    const QString table = DMSearchTexts::Table(FSource);
    // Each definition is committed before the next statement uses it. The texts are as long
    // as the expression's can be: a longer column costs every row read.
    const int width = NeededWidth(AExpression);
    // Statements prepared on the table as it was would keep its old columns.
    FDBController.ReleaseStatements();
    // Texts kept before they had numbers and grams are made anew.
    if (StoredWidth() == width && HasRowNumbers() &&
        StoredTables().size() == DMSearchTexts::TableNames(FSource).size())
        FDBController.ExecuteDirect(QStringLiteral("COMMENT ON TABLE %1 IS NULL").arg(table));
    else
        CreateTables(width);
    CreateRowsProcedure();
    for (const QString& name : StoredTriggers().keys())
        if (std::none_of(triggers.cbegin(), triggers.cend(),
                         [&](const TSearchTextTrigger& trigger) { return trigger.Name == name; }))
            FDBController.ExecuteDirect(QStringLiteral("DROP TRIGGER %1").arg(name));
    for (const TSearchTextTrigger& trigger : triggers)
        FDBController.ExecuteDirect(trigger.Create);
    TTransaction transaction(FDBController);
    // The texts written again are packed here rather than queued.
    FDBController.GetQuery({DMSearchTexts::RefillingContext(FSource, true)})->Open();
    for (const QString& statement : DMSearchTexts::Refill(FSource, AExpression))
        FDBController.GetQuery({statement})->ExecSQL();
    FDBController.GetQuery({DMSearchTexts::RefillingContext(FSource, false)})->Open();
    TSearchIndex(FDBController, FSource).PackAll();
    transaction.Commit();
    // Marked only once every text is written; from here on the triggers keep them.
    FDBController.ExecuteDirect(QStringLiteral("COMMENT ON TABLE %1 IS '%2'").arg(table, MarkOf(triggers)));
}

QString DefaultSearchExpression(TDBController& ADBController, const QString& ASearchCode) {
    auto query = ADBController.GetQuery(DMSearchs::Definition(ADBController.DBType()));
    query->SetParam(QStringLiteral("prmCD_USER"), QStringLiteral("DEFAULT"));
    query->SetParam(QStringLiteral("prmCD_SEARCH"), ASearchCode);
    QList<TSearchColumn> columns;
    for (query->Open(); !query->Eof(); query->Next())
        columns << TSearchColumn{query->AsString(QStringLiteral("CD_FIELD")).trimmed(),
                                 query->AsString(QStringLiteral("DATA_TYPE")).trimmed(),
                                 query->AsString(QStringLiteral("USE_IN_SEARCH")) == u"Y"};
    return TSearchsModel::StringOfValuesFor(ADBController.DBType(), ASearchCode, columns);
}

void TSearchTexts::ApplyTo(TDBCustomModel& AModel) const {
    if (HoldValuesOf(AModel.StringOfValues()))
        AModel.SetStoredSearchText(DMSearchTexts::SearchQuery(FSource), DMSearchTexts::SearchColumn(),
                                   std::make_shared<TSearchGramsNarrowing>(FDBController, FSource));
    else
        AModel.SetStoredSearchText({}, {});
}

void SynchronizeSearchTexts(TDBController& ADBController, const QList<TSearchTextSource>& ASources) {
    // The checks read in one transaction: with forced writes each transaction's end
    // waits for the disk, and a start reads every list's texts.
    if (ASources.isEmpty() || !TSearchTexts(ADBController, ASources.front()).Supported()) return;
    QList<std::pair<TSearchTextSource, QString>> stale;
    QList<TSearchTextSource> kept;
    TTransaction reading(ADBController);
    for (const TSearchTextSource& source : ASources) {
        const TSearchTexts texts(ADBController, source);
        QString expression = DefaultSearchExpression(ADBController, source.Table);
        if (texts.Stale(expression))
            stale.append({source, std::move(expression)});
        else if (texts.HoldValuesOf(expression))
            kept.append(source);
    }
    reading.Commit();
    for (const auto& [source, expression] : stale)
        TSearchTexts(ADBController, source).Rebuild(expression);
    // A rebuild packed its texts.
    for (const TSearchTextSource& source : kept)
        TSearchIndex(ADBController, source).KeepPacked();
}
