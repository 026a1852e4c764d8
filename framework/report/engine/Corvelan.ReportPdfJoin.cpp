#include "Corvelan.ReportPdfJoin.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

struct TPdfObject {
    int Number = 0;
    QByteArray Body; // between "N 0 obj" and "endobj"
};

struct TWrittenPdf {
    std::vector<TPdfObject> Objects; // by number
    int Root = 0;
    int Info = 0;
    int Pages = 0;
    QList<int> Kids;
};

const QRegularExpression& Reference() {
    static const QRegularExpression reference(QStringLiteral("(?<![0-9])([0-9]+) 0 R"));
    return reference;
}

std::optional<int> ReferenceAfter(const QByteArray& text, const char* key) {
    static const QString pattern = QStringLiteral("%1\\s+([0-9]+) 0 R");
    const QRegularExpression expression(pattern.arg(QRegularExpression::escape(QLatin1String(key))));
    const QRegularExpressionMatch match = expression.match(QString::fromLatin1(text));
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

// The numbers and offsets of the cross-reference table at `at`, up to its trailer.
std::optional<QMap<qint64, int>> CrossReferences(const QByteArray& pdf, qsizetype at, qsizetype& trailer) {
    trailer = pdf.indexOf("trailer", at);
    if (!pdf.mid(at, 4).startsWith("xref") || trailer < 0) return std::nullopt;
    const QList<QByteArray> words = pdf.mid(at + 4, trailer - at - 4).simplified().split(' ');
    QMap<qint64, int> offsets; // offset -> number
    qsizetype i = 0;
    while (i + 1 < words.size()) {
        bool ok1 = false, ok2 = false;
        const int first = words[i].toInt(&ok1);
        const int count = words[i + 1].toInt(&ok2);
        if (!ok1 || !ok2 || i + 2 + 3 * qsizetype(count) > words.size()) return std::nullopt;
        i += 2;
        for (int n = 0; n < count; ++n, i += 3)
            if (words[i + 2] == "n") offsets.insert(words[i].toLongLong(), first + n);
    }
    return offsets;
}

std::optional<TWrittenPdf> ReadWrittenPdf(const QByteArray& pdf) {
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (!pdf.startsWith("%PDF-") || start < 0) return std::nullopt;
    const qsizetype xrefAt = pdf.mid(start + 9).trimmed().split('\n').value(0).toLongLong();
    qsizetype trailerAt = 0;
    const auto offsets = CrossReferences(pdf, xrefAt, trailerAt);
    if (!offsets) return std::nullopt;
    const QByteArray trailer = pdf.mid(trailerAt, start - trailerAt);
    if (trailer.contains("/Encrypt") || trailer.contains("/Prev")) return std::nullopt;
    TWrittenPdf written;
    written.Root = ReferenceAfter(trailer, "/Root").value_or(0);
    written.Info = ReferenceAfter(trailer, "/Info").value_or(0);
    for (auto at = offsets->cbegin(); at != offsets->cend(); ++at) {
        const qint64 end = std::next(at) == offsets->cend() ? xrefAt : std::next(at).key();
        const QByteArray header = QByteArray::number(at.value()) + " 0 obj";
        QByteArray body = pdf.mid(at.key(), end - at.key()).trimmed();
        if (!body.startsWith(header) || !body.endsWith("endobj")) return std::nullopt;
        body = body.mid(header.size(), body.size() - header.size() - 6);
        written.Objects.push_back({at.value(), body});
    }
    std::sort(written.Objects.begin(), written.Objects.end(),
              [](const TPdfObject& a, const TPdfObject& b) { return a.Number < b.Number; });
    const auto body = [&](int number) -> const QByteArray* {
        for (const TPdfObject& object : written.Objects)
            if (object.Number == number) return &object.Body;
        return nullptr;
    };
    const QByteArray* root = body(written.Root);
    if (!root) return std::nullopt;
    written.Pages = ReferenceAfter(*root, "/Pages").value_or(0);
    // a catalog with more than its page tree would lose what it holds
    QByteArray rest = *root;
    rest.replace("/Type /Catalog", "").replace("/Pages " + QByteArray::number(written.Pages) + " 0 R", "");
    if (!rest.replace("<<", "").replace(">>", "").trimmed().isEmpty()) return std::nullopt;
    const QByteArray* pages = body(written.Pages);
    if (!pages) return std::nullopt;
    const qsizetype kidsFrom = pages->indexOf('[', pages->indexOf("/Kids"));
    const qsizetype kidsTo = pages->indexOf(']', kidsFrom);
    if (kidsFrom < 0 || kidsTo < 0) return std::nullopt;
    const QString kids = QString::fromLatin1(pages->mid(kidsFrom, kidsTo - kidsFrom));
    for (const QRegularExpressionMatch& kid : Reference().globalMatch(kids))
        written.Kids << kid.captured(1).toInt();
    return written;
}

// A six-letter subset tag of its own for the n-th font.
QString SubsetTag(int n) {
    QString tag(6, QLatin1Char('A'));
    for (int i = 5; i >= 0 && n > 0; --i, n /= 26)
        tag[i] = QLatin1Char(char('A' + n % 26));
    return tag;
}

// The object's dictionary and values with the references renumbered; a stream's data is
// kept as it is. False when a reference is to an object the part does not hold.
bool Renumber(const QByteArray& body, const QMap<int, int>& numbers, int& fonts, QByteArray& out) {
    static const QRegularExpression streamStart(QStringLiteral(">>\\s*stream\\r?\\n"));
    static const QRegularExpression fontName(QStringLiteral("/FontName /[A-Z]{6}\\+"));
    const QString text = QString::fromLatin1(body);
    const QRegularExpressionMatch stream = streamStart.match(text);
    const qsizetype headSize = stream.hasMatch() ? stream.capturedEnd() : text.size();
    QString head = text.left(headSize);
    QString renumbered;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& reference : Reference().globalMatch(head)) {
        const auto number = numbers.constFind(reference.captured(1).toInt());
        if (number == numbers.cend()) return false;
        renumbered += QStringView(head).mid(last, reference.capturedStart() - last);
        renumbered += QString::number(*number) + QStringLiteral(" 0 R");
        last = reference.capturedEnd();
    }
    renumbered += QStringView(head).mid(last);
    if (const QRegularExpressionMatch font = fontName.match(renumbered); font.hasMatch())
        renumbered.replace(font.capturedStart(), font.capturedLength(),
                           QStringLiteral("/FontName /%1+").arg(SubsetTag(++fonts)));
    out = renumbered.toLatin1() + body.mid(headSize);
    return true;
}

class TPdfOut {
public:
    void Add(int number, const QByteArray& body) {
        if (FOffsets.size() <= size_t(number)) FOffsets.resize(size_t(number) + 1, 0);
        FOffsets[size_t(number)] = FBytes.size();
        FBytes += QByteArray::number(number) + " 0 obj" + body + "endobj\n";
    }
    QByteArray Finish() {
        const qsizetype xref = FBytes.size();
        FBytes += "xref\n0 " + QByteArray::number(qsizetype(FOffsets.size())) + "\n0000000000 65535 f \n";
        for (size_t i = 1; i < FOffsets.size(); ++i)
            FBytes += QByteArray::number(FOffsets[i]).rightJustified(10, '0') + " 00000 n \n";
        FBytes += "trailer\n<<\n/Size " + QByteArray::number(qsizetype(FOffsets.size())) +
                  "\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return FBytes;
    }
    QByteArray FBytes = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";

private:
    std::vector<qsizetype> FOffsets;
};

} // namespace

QByteArray JoinWrittenPdfs(const QList<QByteArray>& parts) {
    std::vector<TWrittenPdf> written;
    for (const QByteArray& part : parts) {
        std::optional<TWrittenPdf> read = ReadWrittenPdf(part);
        if (!read) return {};
        written.push_back(std::move(*read));
    }
    if (written.empty()) return {};
    constexpr int InfoNumber = 1, CatalogNumber = 2, PagesNumber = 3;
    TPdfOut out;
    int next = PagesNumber + 1;
    int fonts = 0;
    QByteArray kids;
    int pageCount = 0;
    QByteArray info = "\n<<\n>>\n";
    for (size_t p = 0; p < written.size(); ++p) {
        const TWrittenPdf& part = written[p];
        QMap<int, int> numbers{{part.Pages, PagesNumber}};
        for (const TPdfObject& object : part.Objects)
            if (object.Number != part.Root && object.Number != part.Pages && object.Number != part.Info)
                numbers.insert(object.Number, next++);
        for (const TPdfObject& object : part.Objects) {
            if (object.Number == part.Info && p == 0) info = object.Body;
            if (!numbers.contains(object.Number) || object.Number == part.Pages) continue;
            QByteArray body;
            if (!Renumber(object.Body, numbers, fonts, body)) return {};
            out.Add(numbers[object.Number], body);
        }
        for (const int kid : part.Kids) {
            if (!numbers.contains(kid) || kid == part.Pages) return {};
            kids += QByteArray::number(numbers[kid]) + " 0 R\n";
            ++pageCount;
        }
    }
    out.Add(InfoNumber, info);
    out.Add(CatalogNumber, "\n<<\n/Type /Catalog\n/Pages 3 0 R\n>>\n");
    out.Add(PagesNumber, "\n<<\n/Type /Pages\n/Kids \n[\n" + kids + "]\n/Count " +
                             QByteArray::number(pageCount) + "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\n");
    return out.Finish();
}
