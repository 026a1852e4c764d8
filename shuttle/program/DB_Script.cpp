#include "DB_Script.h"

#include "Corvelan.Exceptions.h"

namespace {

bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Scans a script, tracking quotes, comments and block depth.
class TStatementSplitter {
public:
    explicit TStatementSplitter(const QString& script) : FText(script) {}

    QStringList Split() {
        while (FPos < FText.size())
            ScanNext();
        Flush(FText.size());
        return FStatements;
    }

private:
    QChar At(qsizetype i) const { return i < FText.size() ? FText[i] : QChar(); }

    void ScanNext() {
        const QChar c = FText[FPos];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            SkipPast(c, FPos + 1);
        else if (c == QLatin1Char('-') && At(FPos + 1) == QLatin1Char('-'))
            SkipPast(QLatin1Char('\n'), FPos + 2);
        else if (c == QLatin1Char('/') && At(FPos + 1) == QLatin1Char('*'))
            SkipPastBlockComment();
        else if (IsWordChar(c))
            ReadWord();
        else {
            if (c == QLatin1Char(';') && FDepth == 0) Flush(FPos);
            ++FPos;
        }
    }

    void SkipPast(QChar end, qsizetype from) {
        const qsizetype found = FText.indexOf(end, from);
        FPos = found < 0 ? FText.size() : found + 1;
    }

    void SkipPastBlockComment() {
        const qsizetype found = FText.indexOf(QStringLiteral("*/"), FPos + 2);
        FPos = found < 0 ? FText.size() : found + 2;
    }

    void ReadWord() {
        const qsizetype start = FPos;
        while (FPos < FText.size() && IsWordChar(FText[FPos]))
            ++FPos;
        const QString word = FText.mid(start, FPos - start).toUpper();
        if (word == QLatin1String("BEGIN") || word == QLatin1String("CASE"))
            ++FDepth;
        else if (word == QLatin1String("END") && FDepth > 0)
            --FDepth;
    }

    void Flush(qsizetype end) {
        const QString statement = FText.mid(FStart, end - FStart).trimmed();
        if (!statement.isEmpty()) FStatements << statement;
        FStart = end + 1;
    }

    const QString& FText;
    qsizetype FPos = 0;
    qsizetype FStart = 0;
    int FDepth = 0;
    QStringList FStatements;
};

QString FirstLine(const QString& statement) {
    return statement.section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace

std::unique_ptr<TQuery> BoundQuery(TDBController& db, const QStringList& sql, const QVariantMap& values) {
    auto query = db.GetQuery(sql);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        query->SetParam(value.key(), value.value());
    return query;
}

QStringList SplitStatements(const QString& script) {
    return TStatementSplitter(script).Split();
}

void TDBScript::Execute() {
    if (FDB.InTransaction())
        throw Exception(QStringLiteral("A script cannot run inside an open transaction: its statements are "
                                       "committed one by one."));
    for (const QString& statement : FStatements) {
        try {
            FDB.ExecuteDirect(statement);
        } catch (const Exception& e) {
            throw Exception(QStringLiteral("%1\nStatement: %2").arg(e.Message(), FirstLine(statement)));
        }
    }
}
