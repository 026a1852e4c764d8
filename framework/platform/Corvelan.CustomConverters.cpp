#include "Corvelan.CustomConverters.h"

#include "Corvelan.Exceptions.h"

#include <optional>

namespace {

const QString ISODateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The whole number at 1-based `position`, `length` characters long.
std::optional<int> Piece(const QString& text, int position, int length) {
    bool ok = false;
    const int value = text.mid(position - 1, length).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QDateTime> DateTimeAtFixedPositions(const QString& text) {
    const auto year = Piece(text, 1, 4), month = Piece(text, 6, 2), day = Piece(text, 9, 2);
    const auto hour = Piece(text, 12, 2), minute = Piece(text, 15, 2), second = Piece(text, 18, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second, 0);
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    return QDateTime(date, time);
}

} // namespace

QDateTime ZeroDateTime() {
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

const TStringsConverter StringListConverter = [](const QStringList& Data) {
    return QJsonArray::fromStringList(Data);
};

const TStringsReverter StringListReverter = [](const QJsonArray& Data) {
    QStringList list;
    for (const QJsonValue& value : Data)
        list << value.toString();
    return list;
};

const TTextConverter ISODateTimeConverter = [](const TReflectedObject& Data, const QString& Field) {
    const QDateTime value = Data.Read(Field).toDateTime();
    return (value.isValid() ? value : ZeroDateTime()).toString(ISODateTimeFormat);
};

const TTextReverter ISODateTimeReverter = [](TReflectedObject& Data, const QString& Field,
                                             const QString& Arg) {
    try {
        if (const auto value = DateTimeAtFixedPositions(Arg)) Data.Write(Field, *value);
    } catch (const Exception&) {
        // A field that is missing or of another type keeps the object as it was.
    }
};

const TTextConverter WinPathConverter = [](const TReflectedObject& Data, const QString& Field) {
    return Data.Read(Field).toString().replace(u'\\', u'*');
};

const TTextReverter WinPathReverter = [](TReflectedObject& Data, const QString& Field, const QString& Arg) {
    QString path = Arg;
    Data.Write(Field, path.replace(u'*', u'\\'));
};
