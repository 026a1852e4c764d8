#include "Corvelan.Query.h"

#include "Corvelan.DBController.h"
#include "Corvelan.DamagedDatabase.h"

#include "Corvelan.ConnectionTransaction.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdSession.h"

#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// A statement that only reads (a SELECT, or a WITH that leads to one).
bool IsReading(const QStringList& ASQL) {
    for (const QString& line : ASQL) {
        const QString text = line.trimmed();
        if (text.isEmpty()) continue;
        return text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
               text.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
    }
    return true;
}

QString NormalParamName(const QString& name) {
    return (name.startsWith(QLatin1Char(':')) ? name.mid(1) : name).toUpper();
}

} // namespace

namespace {

// Exact decimals, read forward only.
QSqlQuery NewStatement(const QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    query.setForwardOnly(true);
    return query;
}

} // namespace

// What a statement text reads as, worked out once: the distinct parameter names, and
// per pattern of null parameters the positional text with the parameter of each '?'. A
// statement run for each line of a document parses its text once, not at every run.
struct TQuery::TForm {
    QString Text;
    std::vector<int> Places; // the index in the parsed text's Names of each '?'
};

struct TQuery::TParsedText {
    QStringList Names;
    QHash<QString, int> Index; // by name
    std::mutex FormsGuard;     // a query may run on another thread than the one that parsed
    QHash<QByteArray, std::shared_ptr<const TForm>> Forms;
};

TQuery::TQuery(const QSqlDatabase& db, const QStringList& sql)
    : FDB(db), FSQL(sql), FOnFirebird(db.driverName() == QLatin1String("QIBASE")) {
    TextChanged();
}

TQuery::~TQuery() {
    ReturnStatement();
}

void TQuery::SetSQL(const QStringList& lines) {
    Close();
    FSQL = lines;
    TextChanged();
}

void TQuery::AddSQL(const QString& line) {
    Close();
    FSQL.append(line);
    TextChanged();
}

void TQuery::TextChanged() {
    FText = FSQL.join(QLatin1Char('\n'));
    FReading = IsReading(FSQL);
    if (FParsed) {
        for (qsizetype i = 0; i < FParsed->Names.size(); ++i)
            if (FSet[static_cast<size_t>(i)])
                FOther.insert(FParsed->Names[i], FValues[static_cast<size_t>(i)]);
        FParsed.reset();
        FValues.clear();
        FSet.clear();
    }
    FForm.reset();
    FBindPlan = TBindPlan();
}

QString TQuery::SQLText() const {
    return FText;
}

TQuery::TParsedText& TQuery::Parsed() const {
    if (FParsed) return *FParsed;
    FParsed = ParsedText(FText);
    const auto count = static_cast<size_t>(FParsed->Names.size());
    FValues.assign(count, QVariant());
    FSet.assign(count, false);
    for (auto it = FOther.begin(); it != FOther.end();) {
        const auto found = FParsed->Index.constFind(it.key());
        if (found == FParsed->Index.cend()) {
            ++it;
            continue;
        }
        FValues[static_cast<size_t>(*found)] = std::move(it.value());
        FSet[static_cast<size_t>(*found)] = true;
        it = FOther.erase(it);
    }
    return *FParsed;
}

void TQuery::SetParam(const QString& name, const QVariant& value) {
    const QString key = NormalParamName(name);
    if (FParsed) {
        const auto found = FParsed->Index.constFind(key);
        if (found != FParsed->Index.cend()) {
            SetParam(*found, value);
            return;
        }
    }
    FOther.insert(key, value);
}

void TQuery::SetParam(qsizetype index, const QVariant& value) {
    Parsed();
    const auto at = static_cast<size_t>(index);
    FValues.at(at) = value;
    FSet[at] = true;
}

QVariant TQuery::ParamValue(const QString& name) const {
    if (FParsed) {
        const auto found = FParsed->Index.constFind(name);
        if (found != FParsed->Index.cend()) return FValues[static_cast<size_t>(*found)];
    }
    return FOther.value(name);
}

QMap<QString, QVariant> TQuery::Params() const {
    QMap<QString, QVariant> values = FOther;
    if (FParsed)
        for (qsizetype i = 0; i < FParsed->Names.size(); ++i)
            if (FSet[static_cast<size_t>(i)])
                values.insert(FParsed->Names[i], FValues[static_cast<size_t>(i)]);
    return values;
}

void TQuery::SetKeyParam(const QString& name, const QString& value, int width) {
    SetParam(name, value);
    FKeyWidths.insert(NormalParamName(name), width);
}

void TQuery::SetParams(const QVariantMap& values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        SetParam(it.key(), it.value());
}

void TQuery::ClearParams() {
    std::fill(FValues.begin(), FValues.end(), QVariant());
    std::fill(FSet.begin(), FSet.end(), false);
    FOther.clear();
    FKeyWidths.clear();
}

std::shared_ptr<TQuery::TParsedText> TQuery::ParsedText(const QString& AText) {
    // Per thread, as the connections are; a few hundred texts, then it starts again.
    static constexpr qsizetype Kept = 512;
    thread_local QHash<QString, std::shared_ptr<TQuery::TParsedText>> parsed;
    auto found = parsed.constFind(AText);
    if (found != parsed.cend()) return *found;
    if (parsed.size() >= Kept) parsed.clear();
    auto entry = std::make_shared<TQuery::TParsedText>();
    ToPositionalPlaceholders(AText, &entry->Names);
    entry->Names.removeDuplicates();
    for (qsizetype i = 0; i < entry->Names.size(); ++i)
        entry->Index.insert(entry->Names[i], static_cast<int>(i));
    return *parsed.insert(AText, std::move(entry));
}

const QStringList& TQuery::ParamNames() const {
    return Parsed().Names;
}

void TQuery::Prepare() {
    // A null value is written as the literal NULL: the driver cannot pass NULL through a
    // parameter the engine describes as NOT NULL and would store 0 or '' instead.
    TParsedText& parsed = Parsed();
    QByteArray nulls(parsed.Names.size(), '1');
    for (size_t i = 0; i < FValues.size(); ++i)
        if (FValues[i].isNull()) nulls[static_cast<qsizetype>(i)] = '0';
    if (!FForm || nulls != FFormNulls) {
        const std::lock_guard<std::mutex> lock(parsed.FormsGuard);
        std::shared_ptr<const TForm>& form = parsed.Forms[nulls];
        if (!form) {
            auto made = std::make_shared<TForm>();
            QStringList names;
            made->Text = ToPositionalPlaceholders(FText, &names, [&](const QString& name) {
                return nulls.at(parsed.Index.value(name)) == '0';
            });
            for (const QString& name : std::as_const(names))
                made->Places.push_back(parsed.Index.value(name));
            form = std::move(made);
        }
        FForm = form;
        FFormNulls = nulls;
    }
    if (FOnFirebird) {
        PrepareOnFirebird(FForm->Text);
        return;
    }
    const QString& text = FForm->Text;
    // The driver runs a statement in the transaction it was prepared in: a statement is
    // kept only within one explicit transaction (outside one, each run gets its own and
    // so sees the latest commits).
    const qint64 transaction = ConnectionTransaction(FDB);
    if (transaction == 0 || FStatement.Transaction != transaction || FStatement.Text != text) {
        ReturnStatement();
        if (std::optional<TPreparedStatement> kept = StatementCache::Take(FDB, text, transaction)) {
            FStatement = std::move(*kept);
        } else {
            TPreparedStatement statement;
            statement.Query = NewStatement(FDB);
            statement.Text = text;
            statement.Transaction = transaction;
            if (!statement.Query.prepare(text))
                ThrowDatabaseError(statement.Query.lastError(), QStringLiteral("prepare"), FDB);
            StatementCache::CountPrepare(FDB);
            FStatement = std::move(statement);
        }
    }
}

TFirebirdSession& TQuery::Session() const {
    return TFirebirdSession::OpenOf(FDB);
}

void TQuery::PrepareOnFirebird(const QString& AText) {
    TFirebirdSession& session = Session();
    session.FollowSchema();
    if (FFirebird && FFirebird->Prepared() && FFirebird->Text() == AText &&
        FFirebird->Attachment() == session.Attachment() && !session.Outdated(FFirebird.get()))
        return;
    ReturnStatement();
    bool prepared = false;
    FFirebird = session.Statement(AText, prepared);
    if (prepared) StatementCache::CountPrepare(FDB);
}

QVariantList TQuery::PositionalValues() const {
    QVariantList values;
    if (!FForm) return values;
    values.reserve(static_cast<qsizetype>(FForm->Places.size()));
    for (const int place : FForm->Places)
        values << FValues[static_cast<size_t>(place)];
    return values;
}

QString TQuery::Plan() {
    CheckParamsSet();
    Prepare();
    return FFirebird ? FFirebird->Plan() : QString();
}

void TQuery::ReturnStatement() {
    Close();
    if (FFirebird) {
        if (TFirebirdSession* session = TFirebirdSession::Of(FDB)) session->Keep(std::move(FFirebird));
        FFirebird.reset();
    }
    StatementCache::Give(FDB, std::exchange(FStatement, TPreparedStatement()));
}

namespace {
const char* const TransactionProperty = "corvelanTransaction";
}

qint64 ConnectionTransaction(const QSqlDatabase& db) {
    const QSqlDriver* driver = db.driver();
    return driver ? driver->property(TransactionProperty).toLongLong() : 0;
}

void SetConnectionTransaction(const QSqlDatabase& db, bool active) {
    static std::atomic<qint64> serial{0};
    // The statements kept were prepared in the transaction that ends here.
    StatementCache::Drop(db);
    if (QSqlDriver* driver = db.driver())
        driver->setProperty(TransactionProperty, active ? ++serial : qint64(0));
}

void TQuery::CheckParamsSet() const {
    const TParsedText& parsed = Parsed();
    for (size_t i = 0; i < FSet.size(); ++i)
        if (!FSet[i])
            throw Exception(
                QStringLiteral("Parameter '%1' has no value.").arg(parsed.Names[static_cast<qsizetype>(i)]));
}

bool TQuery::KeyValueTooLong() const {
    for (auto it = FKeyWidths.cbegin(); it != FKeyWidths.cend(); ++it) {
        // Columns count characters, not UTF-16 units.
        const QVariant value = ParamValue(it.key());
        if (!value.isNull() && value.toString().toUcs4().size() > it.value()) return true;
    }
    return false;
}

bool TQuery::BindAndExec() {
    CheckParamsSet();
    FSkipped = KeyValueTooLong();
    if (FSkipped) return false;
    if (!FReading) RefuseWritesIfDamaged(DamageNameOf(FDB));
    Prepare();
    if (FOnFirebird) return true;
    for (size_t i = 0; i < FForm->Places.size(); ++i)
        FStatement.Query.bindValue(static_cast<int>(i), FValues[static_cast<size_t>(FForm->Places[i])]);
    if (!FStatement.Query.exec()) FailWith(QStringLiteral("execute"));
    return true;
}

void TQuery::FailWith(const QString& action) const {
    ThrowDatabaseError(FStatement.Query.lastError(), action, FDB);
}

void ThrowDatabaseError(const QSqlError& error, const QString& action) {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty()) text = error.text().trimmed();
    if (text.isEmpty()) text = QStringLiteral("Could not %1 the statement.").arg(action);
    throw EDatabaseError(text, error.nativeErrorCode());
}

void ThrowDatabaseError(const QSqlError& error, const QString& action, const QSqlDatabase&) {
    // Statements on Firebird run through the client library, which keeps the engine's codes.
    ThrowDatabaseError(error, action);
}

QString DamageNameOf(const QSqlDatabase& database) {
    const QString host = database.hostName();
    return host.isEmpty() ? database.databaseName() : FirebirdServerPath(host, database.databaseName());
}

void TQuery::Open() {
    Close();
    FRow = 0;
    if (FOnFirebird) {
        TFirebirdSession::Resuming(
            FDB, [this] { FEof = !BindAndExec() || !Session().Open(*FFirebird, PositionalValues()); });
        FActive = true; // once the engine ran it
        return;
    }
    const bool sent = BindAndExec();
    FActive = true;
    if (sent) Describe();
    FEof = !sent || !FetchNext();
}

void TQuery::Describe() {
    if (FStatement.Described) return;
    FStatement.Record = FStatement.Query.record();
    FStatement.Scales.clear();
    for (int i = 0; i < FStatement.Record.count(); ++i) {
        const QSqlField field = FStatement.Record.field(i);
        FStatement.Scales << (field.metaType().id() == QMetaType::Double ? std::max(field.precision(), 0)
                                                                         : 0);
    }
    FStatement.Described = true;
}

const QSqlRecord& TQuery::Columns() const {
    static const QSqlRecord none;
    if (FSkipped) return none;
    if (FOnFirebird) return FFirebird ? FFirebird->Record() : none;
    return !FStatement.Described ? none : FStatement.Record;
}

void TQuery::ExecSQL() {
    Close();
    if (!FOnFirebird) {
        BindAndExec();
        return;
    }
    TFirebirdSession::Resuming(FDB, [this] {
        if (BindAndExec()) Session().Execute(*FFirebird, PositionalValues());
    });
}

void TQuery::Close() {
    if (FFirebird) FFirebird->CloseCursor();
    if (FActive || FStatement.Query.isActive()) FStatement.Query.finish();
    FActive = false;
    FEof = true;
}

void TQuery::Release() {
    // Within an explicit transaction the connection keeps the statement for the next run of
    // the text; outside one nothing stays prepared, so the statement holds nothing back.
    if (ConnectionTransaction(FDB) != 0) {
        ReturnStatement();
        return;
    }
    Close();
    FStatement = TPreparedStatement();
    FFirebird.reset();
}

void TQuery::Next() {
    if (!FActive || FEof) return;
    ++FRow;
    FEof = !FetchNext();
}

bool TQuery::FetchNext() {
    if (FOnFirebird) return FFirebird && FFirebird->Fetch();
    if (FStatement.Query.next()) return true;
    // A refused fetch (a row lock held by another transaction) is no end of data.
    if (FStatement.Query.lastError().isValid()) FailWith(QStringLiteral("fetch"));
    return false;
}

int TQuery::FieldCount() const {
    return Columns().count();
}

QString TQuery::FieldName(int index) const {
    return Columns().fieldName(index);
}

int TQuery::FieldIndex(const QString& name) const {
    // The record's own lookup compares the name with every column, ignoring case.
    if (FOnFirebird && FFirebird && !FSkipped) return FFirebird->ColumnIndex(name);
    return Columns().indexOf(name);
}

int TQuery::RequireField(const QString& name) const {
    const int index = FieldIndex(name);
    if (index < 0) throw Exception(QStringLiteral("Field '%1' not found").arg(name));
    return index;
}

int TQuery::FieldScale(int index) const {
    static const QList<int> none;
    const QList<int>& scales = FOnFirebird ? (FFirebird ? FFirebird->Scales() : none) : FStatement.Scales;
    return !FSkipped && index >= 0 && index < scales.size() ? scales.at(index) : 0;
}

int TQuery::FieldLength(int index) const {
    return Columns().field(index).length();
}

QVariant TQuery::Value(int index) const {
    if (!FActive || FEof) throw Exception(QStringLiteral("The query has no current row."));
    if (FOnFirebird) {
        // Exact already: scaled numbers come as their text.
        const QVariantList& row = FFirebird->Row();
        return index >= 0 && index < row.size() ? row.at(index) : QVariant();
    }
    const QVariant value = FStatement.Query.value(index);
    // The driver passes scaled NUMERIC values through a double: round the text back
    // to the column's scale (exact for the 15-digit columns the schema uses).
    const int scale = FieldScale(index);
    if (scale <= 0 || value.isNull()) return value;
    if (value.metaType().id() == QMetaType::Double) {
        const QString exact = ScaledIntegerText(value.toDouble(), scale);
        if (!exact.isEmpty()) return exact;
    }
    return RoundDecimalText(value.toString(), scale);
}

QVariant TQuery::Value(const QString& name) const {
    return Value(RequireField(name));
}

bool TQuery::IsNull(const QString& name) const {
    return Value(name).isNull();
}

QString TQuery::AsString(const QString& name) const {
    return Value(name).toString();
}

qint64 TQuery::AsInteger(const QString& name) const {
    return Value(name).toLongLong();
}

int TQuery::RowsAffected() const {
    if (FSkipped) return 0;
    if (FOnFirebird) return FFirebird ? FFirebird->RowsAffected() : -1;
    return FStatement.Query.numRowsAffected();
}
