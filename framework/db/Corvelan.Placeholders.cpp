#include "Corvelan.Placeholders.h"

namespace {

bool IsNameStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Follows the words of a statement outside quotes and comments: in an EXECUTE BLOCK, what
// follows the AS of its top level (declarations and BEGIN … END) is the block's own code,
// whose ":NAME" are its variables; the parameters of its list stay the statement's.
class TBlockBody {
public:
    void Word(const QString& AWord) {
        if (FInBody || FWords < 0) return;
        if (FWords == 0) {
            FWords = AWord.compare(QLatin1String("EXECUTE"), Qt::CaseInsensitive) == 0 ? 1 : -1;
        } else if (FWords == 1) {
            FWords = AWord.compare(QLatin1String("BLOCK"), Qt::CaseInsensitive) == 0 ? 2 : -1;
        } else if (FDepth == 0 && AWord.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0) {
            FInBody = true;
        }
    }
    void Open() { ++FDepth; }
    void Close() { --FDepth; }
    bool InBody() const { return FInBody; }

private:
    int FWords = 0; // of the statement so far; -1 once it is no block
    int FDepth = 0; // of parentheses
    bool FInBody = false;
};

} // namespace

QString ToPositionalPlaceholders(const QString& sql, QStringList* names,
                                 const std::function<bool(const QString&)>& writeNull) {
    QString out;
    out.reserve(sql.size());
    TBlockBody block;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = sql.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            out += sql.mid(i, stop - i);
            i = stop - 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            const qsizetype stop = end < 0 ? n : end;
            out += sql.mid(i, stop - i);
            i = stop - 1;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            out += sql.mid(i, stop - i);
            i = stop - 1;
        } else if (c == QLatin1Char(':') && i + 1 < n && IsNameStart(sql[i + 1]) && !block.InBody()) {
            qsizetype j = i + 1;
            while (j < n && IsNameChar(sql[j]))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1).toUpper();
            if (writeNull && writeNull(name)) {
                out += QLatin1String("NULL");
            } else {
                if (names) names->append(name);
                out += QLatin1Char('?');
            }
            i = j - 1;
        } else if (IsNameStart(c) && !block.InBody()) {
            qsizetype j = i + 1;
            while (j < n && IsNameChar(sql[j]))
                ++j;
            block.Word(sql.mid(i, j - i));
            out += sql.mid(i, j - i);
            i = j - 1;
        } else {
            if (c == QLatin1Char('(')) block.Open();
            if (c == QLatin1Char(')')) block.Close();
            out += c;
        }
    }
    return out;
}
