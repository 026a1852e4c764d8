#include "Corvelan.FirebirdStatement.h"

#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdSession.h"

#include <QDateTime>
#include <QMetaType>
#include <QSqlField>

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned short Dialect = SQL_DIALECT_V6;
// Columns described with the prepare itself; a wider result is described again.
constexpr short DescribedAtPrepare = 32;
// The longest text a VARCHAR parameter carries.
constexpr int LongestText = 32765;
// The Modified Julian Day the engine counts its dates from, as a Julian day.
constexpr qint64 EngineDayZero = 2400001;

XSQLDA* Area(std::vector<char>& AArea) {
    return reinterpret_cast<XSQLDA*>(AArea.data());
}

const XSQLDA* Area(const std::vector<char>& AArea) {
    return reinterpret_cast<const XSQLDA*>(AArea.data());
}

void SizeArea(std::vector<char>& AArea, short AColumns) {
    AArea.assign(XSQLDA_LENGTH(std::max<short>(AColumns, 1)), 0);
    Area(AArea)->version = SQLDA_VERSION1;
    Area(AArea)->sqln = std::max<short>(AColumns, 1);
}

// The bytes a value of the engine's type takes in a row.
int ValueSize(short AType, short ALength) {
    switch (AType) {
    case SQL_VARYING:
        return ALength + 2;
    case SQL_TEXT:
        return ALength;
    case SQL_SHORT:
        return 2;
    case SQL_LONG:
    case SQL_FLOAT:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
        return 4;
    case SQL_BOOLEAN:
        return 1;
    case SQL_NULL:
        return 0;
    default:
        return 8;
    }
}

// The type Qt's driver gives a column of the engine's type.
QMetaType ColumnType(short AType, short AScale) {
    const bool scaled = AScale < 0;
    switch (AType) {
    case SQL_VARYING:
    case SQL_TEXT:
    case SQL_NULL:
        return QMetaType::fromType<QString>();
    case SQL_SHORT:
    case SQL_LONG:
        return scaled ? QMetaType::fromType<double>() : QMetaType::fromType<int>();
    case SQL_INT64:
        return scaled ? QMetaType::fromType<double>() : QMetaType::fromType<qlonglong>();
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QMetaType::fromType<double>();
    case SQL_TIMESTAMP:
        return QMetaType::fromType<QDateTime>();
    case SQL_TYPE_TIME:
        return QMetaType::fromType<QTime>();
    case SQL_TYPE_DATE:
        return QMetaType::fromType<QDate>();
    case SQL_BLOB:
        return QMetaType::fromType<QByteArray>();
    case SQL_BOOLEAN:
        return QMetaType::fromType<bool>();
    default:
        return QMetaType();
    }
}

// A null value as Qt's driver gives it: of the column's type, but text where the value
// would be a number with decimals.
QVariant NullOf(short AType, short AScale) {
    const QMetaType type = ColumnType(AType, AScale);
    if (type == QMetaType::fromType<double>()) return QVariant(QMetaType::fromType<QString>());
    return type.isValid() ? QVariant(type) : QVariant();
}

// A whole number of units of 10^-AScale as exact text, written once: a list of many rows
// reads two of these in each.
QString ScaledText(qint64 AUnits, int AScale) {
    const bool negative = AUnits < 0;
    // Through the unsigned type: the most negative value has no positive counterpart.
    quint64 magnitude = negative ? 0 - static_cast<quint64>(AUnits) : static_cast<quint64>(AUnits);
    char text[48];
    char* start = text + sizeof text;
    int digits = 0;
    do {
        if (digits == AScale && AScale > 0) *--start = '.';
        *--start = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0 || digits <= AScale);
    if (negative) *--start = '-';
    return QString::fromLatin1(start, text + sizeof text - start);
}

template <class T> T ReadAs(const char* AData) {
    T value;
    std::memcpy(&value, AData, sizeof value);
    return value;
}

qint64 ReadInteger(short AType, const char* AData) {
    switch (AType) {
    case SQL_SHORT:
        return ReadAs<qint16>(AData);
    case SQL_LONG:
        return ReadAs<qint32>(AData);
    default:
        return ReadAs<qint64>(AData);
    }
}

QDate EngineDate(ISC_DATE ADays) {
    return QDate::fromJulianDay(ADays + EngineDayZero);
}

// The engine counts tenths of a millisecond; Qt's driver keeps whole milliseconds.
QTime EngineTime(ISC_TIME ATenths) {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ATenths / 10));
}

ISC_DATE ToEngineDate(const QDate& ADate) {
    return static_cast<ISC_DATE>(ADate.toJulianDay() - EngineDayZero);
}

ISC_TIME ToEngineTime(const QTime& ATime) {
    return static_cast<ISC_TIME>(ATime.msecsSinceStartOfDay()) * 10;
}

bool IsIntegerValue(const QVariant& AValue) {
    switch (AValue.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool IsFloatValue(const QVariant& AValue) {
    return AValue.typeId() == QMetaType::Double || AValue.typeId() == QMetaType::Float;
}

QDateTime DateTimeOf(const QVariant& AValue) {
    if (AValue.typeId() == QMetaType::QDateTime) return AValue.toDateTime();
    if (AValue.typeId() == QMetaType::QDate) return AValue.toDate().startOfDay();
    if (AValue.typeId() == QMetaType::QString)
        return QDateTime::fromString(AValue.toString(), Qt::ISODateWithMs);
    return {};
}

QDate DateOf(const QVariant& AValue) {
    if (AValue.typeId() == QMetaType::QDate || AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDate();
    if (AValue.typeId() == QMetaType::QString) return QDate::fromString(AValue.toString(), Qt::ISODate);
    return {};
}

QTime TimeOf(const QVariant& AValue) {
    if (AValue.typeId() == QMetaType::QTime || AValue.typeId() == QMetaType::QDateTime)
        return AValue.toTime();
    if (AValue.typeId() == QMetaType::QString) return QTime::fromString(AValue.toString(), Qt::ISODateWithMs);
    return {};
}

// Null as Qt's drivers take it: also a null text, byte array, date or time.
bool IsNullValue(const QVariant& AValue) {
    if (AValue.isNull()) return true;
    switch (AValue.typeId()) {
    case QMetaType::QString:
        return AValue.toString().isNull();
    case QMetaType::QByteArray:
        return AValue.toByteArray().isNull();
    case QMetaType::QDateTime:
        return AValue.toDateTime().isNull();
    case QMetaType::QDate:
        return AValue.toDate().isNull();
    case QMetaType::QTime:
        return AValue.toTime().isNull();
    default:
        return false;
    }
}

QByteArray BytesOf(const QVariant& AValue) {
    return AValue.typeId() == QMetaType::QByteArray ? AValue.toByteArray() : AValue.toString().toUtf8();
}

template <class T> QByteArray RawBytes(const T& AValue) {
    return QByteArray(reinterpret_cast<const char*>(&AValue), sizeof AValue);
}

// The string truncation the engine reports for a text too long for its parameter.
[[noreturn]] void ThrowTextTooLong() {
    throw EDatabaseError(QStringLiteral("arithmetic exception, numeric overflow, or string truncation - "
                                        "string right truncation"),
                         QStringLiteral("-802"));
}

} // namespace

QString FirebirdErrorText(const ISC_STATUS* AStatus, QLatin1String ASeparator) {
    QString text;
    char buffer[1024];
    const ISC_STATUS* cursor = AStatus;
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0) {
        if (!text.isEmpty()) text += ASeparator;
        text += QString::fromUtf8(buffer);
    }
    return text;
}

QString FirebirdErrorCode(const ISC_STATUS* AStatus) {
    return QString::number(isc_sqlcode(AStatus));
}

void ThrowFirebirdError(const ISC_STATUS* AStatus, const QString& AAction, const QString& ADamageName) {
    const EFirebirdError failure = FirebirdFailure(AStatus, AAction);
    if (!ADamageName.isEmpty() && failure.Failure() == TDatabaseFailure::Damage)
        RaiseDamagedDatabase(ADamageName, failure.Message(), failure.NativeCode());
    throw failure;
}

void TFirebirdStatement::Fail(const ISC_STATUS* AStatus, const QString& AAction) const {
    if (FSession) static_cast<TFirebirdSession*>(FSession.data())->NoteFailure(AStatus);
    ThrowFirebirdError(AStatus, AAction, FDamageName);
}

TFirebirdStatement::TFirebirdStatement(TFirebirdSession& ASession, const QString& AText)
    : FSession(&ASession), FDamageName(ASession.DamageName()), FAttachment(ASession.Attachment()),
      FText(AText), FTextBytes(AText.toUtf8()),
      FReadsMonitoring(AText.contains(QLatin1String("MON$"), Qt::CaseInsensitive)) {
    ASession.Register(this);
}

TFirebirdStatement::~TFirebirdStatement() {
    Free();
    if (FSession) static_cast<TFirebirdSession*>(FSession.data())->Forget(this);
}

int TFirebirdStatement::ColumnIndex(const QString& AName) const {
    if (const auto found = FColumnsByName.constFind(AName); found != FColumnsByName.constEnd()) return *found;
    if (const auto found = FColumnsByName.constFind(AName.toUpper()); found != FColumnsByName.constEnd())
        return *found;
    // A name with its table ("T.COLUMN") is the record's to find.
    return AName.contains(u'.') ? FRecord.indexOf(AName) : -1;
}

bool TFirebirdStatement::IsSelect() const {
    return FKind == isc_info_sql_stmt_select || FKind == isc_info_sql_stmt_select_for_upd;
}

void TFirebirdStatement::Prepare(isc_tr_handle* ATransaction) {
    ISC_STATUS_ARRAY status{};
    if (!FHandle && isc_dsql_allocate_statement(status, &FAttachment, &FHandle))
        Fail(status, QStringLiteral("prepare"));
    SizeArea(FOutputArea, DescribedAtPrepare);
    if (isc_dsql_prepare(status, ATransaction, &FHandle, 0, FTextBytes.constData(), Dialect,
                         Area(FOutputArea))) {
        Free();
        Fail(status, QStringLiteral("prepare"));
    }
    Describe();
}

void TFirebirdStatement::Describe() {
    ISC_STATUS_ARRAY status{};
    const char items[] = {isc_info_sql_stmt_type};
    char answer[16] = {};
    if (isc_dsql_sql_info(status, &FHandle, sizeof items, items, sizeof answer, answer))
        Fail(status, QStringLiteral("prepare"));
    if (answer[0] == isc_info_sql_stmt_type) {
        const int length = static_cast<int>(isc_vax_integer(answer + 1, 2));
        FKind = static_cast<int>(isc_vax_integer(answer + 3, static_cast<short>(length)));
    }
    DescribeOutput();
    DescribeInput();
}

void TFirebirdStatement::DescribeOutput() {
    ISC_STATUS_ARRAY status{};
    if (Area(FOutputArea)->sqld > Area(FOutputArea)->sqln) {
        SizeArea(FOutputArea, Area(FOutputArea)->sqld);
        if (isc_dsql_describe(status, &FHandle, Dialect, Area(FOutputArea)))
            Fail(status, QStringLiteral("prepare"));
    }
    XSQLDA* area = Area(FOutputArea);
    const int count = area->sqld;
    FOutput.assign(static_cast<size_t>(count), TColumn());
    FRecord.clear();
    FScales.clear();
    FColumnsByName.clear();
    size_t size = 0;
    std::vector<size_t> offsets(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        XSQLVAR& column = area->sqlvar[i];
        TColumn& kept = FOutput[static_cast<size_t>(i)];
        kept.Type = static_cast<short>(column.sqltype & ~1);
        kept.Nullable = (column.sqltype & 1) != 0;
        kept.Scale = column.sqlscale;
        kept.SubType = column.sqlsubtype;
        kept.Length = column.sqllen;
        offsets[static_cast<size_t>(i)] = size;
        size += (static_cast<size_t>(std::max(ValueSize(kept.Type, kept.Length), 1)) + 7) & ~size_t(7);

        QSqlField field(QString::fromUtf8(column.aliasname, column.aliasname_length).simplified(),
                        ColumnType(kept.Type, kept.Scale),
                        QString::fromUtf8(column.relname, column.relname_length));
        field.setLength(column.sqllen);
        field.setPrecision(std::abs(column.sqlscale));
        field.setRequiredStatus(kept.Nullable ? QSqlField::Optional : QSqlField::Required);
        field.setSqlType(column.sqltype);
        FRecord.append(field);
        FScales << (field.metaType().id() == QMetaType::Double ? field.precision() : 0);
        FColumnsByName.insert(field.name(), FColumnsByName.value(field.name(), i));
        FColumnsByName.insert(field.name().toUpper(), FColumnsByName.value(field.name().toUpper(), i));
    }
    FRowBuffer.assign(std::max<size_t>(size, 8), 0);
    FRowNulls.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        XSQLVAR& column = area->sqlvar[i];
        column.sqltype = static_cast<short>(column.sqltype | 1); // every column tells its nulls
        column.sqldata = FRowBuffer.data() + offsets[static_cast<size_t>(i)];
        column.sqlind = &FRowNulls[static_cast<size_t>(i)];
    }
}

void TFirebirdStatement::DescribeInput() {
    ISC_STATUS_ARRAY status{};
    SizeArea(FInputArea, 16);
    if (isc_dsql_describe_bind(status, &FHandle, Dialect, Area(FInputArea)))
        Fail(status, QStringLiteral("prepare"));
    if (Area(FInputArea)->sqld > Area(FInputArea)->sqln) {
        SizeArea(FInputArea, Area(FInputArea)->sqld);
        if (isc_dsql_describe_bind(status, &FHandle, Dialect, Area(FInputArea)))
            Fail(status, QStringLiteral("prepare"));
    }
    const int count = Area(FInputArea)->sqld;
    FInput.assign(static_cast<size_t>(count), TColumn());
    FInputValues.assign(static_cast<size_t>(count), QByteArray());
    FInputNulls.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        const XSQLVAR& parameter = Area(FInputArea)->sqlvar[i];
        TColumn& kept = FInput[static_cast<size_t>(i)];
        kept.Type = static_cast<short>(parameter.sqltype & ~1);
        kept.Scale = parameter.sqlscale;
        kept.SubType = parameter.sqlsubtype;
        kept.Length = parameter.sqllen;
        kept.Nullable = (parameter.sqltype & 1) != 0;
    }
}

void TFirebirdStatement::Bind(isc_tr_handle* ATransaction, const QVariantList& AValues) {
    if (AValues.size() != ParamCount())
        throw Exception(QStringLiteral("The statement takes %1 values, %2 were given.")
                            .arg(ParamCount())
                            .arg(AValues.size()));
    for (int i = 0; i < ParamCount(); ++i)
        BindOne(ATransaction, i, AValues.at(i));
}

void TFirebirdStatement::BindOne(isc_tr_handle* ATransaction, int AIndex, const QVariant& AValue) {
    const TColumn& described = FInput[static_cast<size_t>(AIndex)];
    XSQLVAR& parameter = Area(FInputArea)->sqlvar[AIndex];
    QByteArray& data = FInputValues[static_cast<size_t>(AIndex)];
    short& null = FInputNulls[static_cast<size_t>(AIndex)];
    short type = described.Type;
    short scale = 0;
    short subType = 0;
    const auto text = [&](const QByteArray& ABytes, short ASubType) {
        if (ABytes.size() > LongestText) ThrowTextTooLong();
        const qint16 length = static_cast<qint16>(ABytes.size());
        data = RawBytes(length) + ABytes;
        type = SQL_VARYING;
        subType = ASubType;
    };
    null = 0;
    if (IsNullValue(AValue) && !described.Nullable &&
        (described.Type == SQL_TEXT || described.Type == SQL_VARYING)) {
        // As Qt's driver did: a parameter the engine wants filled takes the empty value.
        text(QByteArray(), described.SubType);
        parameter.sqllen = 0;
    } else if (IsNullValue(AValue)) {
        null = described.Nullable ? -1 : 0;
        scale = described.Scale;
        subType = described.SubType;
        data = QByteArray(ValueSize(described.Type, described.Length) + 8, '\0');
        parameter.sqllen = described.Length;
    } else {
        switch (described.Type) {
        case SQL_BLOB:
            data = RawBytes(WriteBlob(ATransaction, BytesOf(AValue)));
            scale = described.Scale; // a text blob's character set
            subType = described.SubType;
            break;
        case SQL_TIMESTAMP:
            if (const QDateTime value = DateTimeOf(AValue); value.isValid())
                data = RawBytes(ISC_TIMESTAMP{ToEngineDate(value.date()), ToEngineTime(value.time())});
            else
                text(AValue.toString().toUtf8(), 0);
            break;
        case SQL_TYPE_DATE:
            if (const QDate value = DateOf(AValue); value.isValid())
                data = RawBytes(ToEngineDate(value));
            else
                text(AValue.toString().toUtf8(), 0);
            break;
        case SQL_TYPE_TIME:
            if (const QTime value = TimeOf(AValue); value.isValid())
                data = RawBytes(ToEngineTime(value));
            else
                text(AValue.toString().toUtf8(), 0);
            break;
        case SQL_BOOLEAN:
            data = RawBytes(static_cast<FB_BOOLEAN>(AValue.toBool() ? FB_TRUE : FB_FALSE));
            break;
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            // The engine converts to the parameter's type: exactly from a whole number or a
            // text, rounding a double.
            if (IsIntegerValue(AValue)) {
                type = SQL_INT64;
                data = RawBytes(static_cast<qint64>(AValue.toLongLong()));
            } else if (IsFloatValue(AValue)) {
                type = SQL_DOUBLE;
                data = RawBytes(AValue.toDouble());
            } else {
                text(AValue.toString().toUtf8(), 0);
            }
            break;
        case SQL_TEXT:
        case SQL_VARYING:
            text(BytesOf(AValue), described.SubType);
            break;
        default:
            text(AValue.toString().toUtf8(), 0);
            break;
        }
        parameter.sqllen = static_cast<short>(type == SQL_VARYING ? data.size() - 2 : data.size());
    }
    parameter.sqltype = static_cast<short>(type | 1);
    parameter.sqlscale = scale;
    parameter.sqlsubtype = subType;
    parameter.sqldata = data.data();
    parameter.sqlind = &null;
}

ISC_QUAD TFirebirdStatement::WriteBlob(isc_tr_handle* ATransaction, const QByteArray& ABytes) {
    ISC_STATUS_ARRAY status{};
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    if (isc_create_blob2(status, &FAttachment, ATransaction, &blob, &id, 0, nullptr))
        Fail(status, QStringLiteral("execute"));
    constexpr qsizetype Segment = 32768;
    for (qsizetype at = 0; at < ABytes.size(); at += Segment) {
        const auto length = static_cast<unsigned short>(std::min(Segment, ABytes.size() - at));
        if (isc_put_segment(status, &blob, length, ABytes.constData() + at)) {
            ISC_STATUS_ARRAY ignored;
            isc_cancel_blob(ignored, &blob);
            Fail(status, QStringLiteral("execute"));
        }
    }
    if (isc_close_blob(status, &blob)) Fail(status, QStringLiteral("execute"));
    return id;
}

QByteArray TFirebirdStatement::ReadBlob(isc_tr_handle* ATransaction, ISC_QUAD AId) const {
    ISC_STATUS_ARRAY status{};
    isc_blob_handle blob = 0;
    isc_db_handle attachment = FAttachment;
    if (isc_open_blob2(status, &attachment, ATransaction, &blob, &AId, 0, nullptr))
        Fail(status, QStringLiteral("fetch"));
    QByteArray bytes;
    char segment[32768];
    for (;;) {
        unsigned short length = 0;
        const ISC_STATUS result = isc_get_segment(status, &blob, &length, sizeof segment, segment);
        if (result != 0 && result != isc_segment) {
            if (result == isc_segstr_eof) break;
            ISC_STATUS_ARRAY ignored;
            isc_close_blob(ignored, &blob);
            Fail(status, QStringLiteral("fetch"));
        }
        bytes.append(segment, length);
    }
    isc_close_blob(status, &blob);
    return bytes;
}

void TFirebirdStatement::Execute(isc_tr_handle* ATransaction, const QVariantList& AValues) {
    CloseCursor();
    Bind(ATransaction, AValues);
    ISC_STATUS_ARRAY status{};
    XSQLDA* input = ParamCount() > 0 ? Area(FInputArea) : nullptr;
    if (IsSelect()) {
        if (isc_dsql_execute(status, ATransaction, &FHandle, Dialect, input))
            Fail(status, QStringLiteral("execute"));
        FCursorOpen = true;
        FEngineCursor = true;
        FCursorTransaction = ATransaction;
        return;
    }
    if (!FOutput.empty()) {
        if (isc_dsql_execute2(status, ATransaction, &FHandle, Dialect, input, Area(FOutputArea)))
            Fail(status, QStringLiteral("execute"));
        ReadRow(ATransaction);
        FSingleton = true;
        FCursorOpen = true;
        return;
    }
    if (isc_dsql_execute(status, ATransaction, &FHandle, Dialect, input))
        Fail(status, QStringLiteral("execute"));
}

void TFirebirdStatement::ReadRow(isc_tr_handle* ATransaction) const {
    // The list of the previous row is filled again (a kept or shared one is not).
    FRow.resize(static_cast<qsizetype>(FOutput.size()));
    for (int i = 0; i < static_cast<int>(FOutput.size()); ++i)
        FRow[i] = ColumnValue(ATransaction, i);
}

QVariant TFirebirdStatement::ColumnValue(isc_tr_handle* ATransaction, int AIndex) const {
    const TColumn& column = FOutput[static_cast<size_t>(AIndex)];
    if (FRowNulls[static_cast<size_t>(AIndex)] < 0) return NullOf(column.Type, column.Scale);
    const char* data = Area(FOutputArea)->sqlvar[AIndex].sqldata;
    switch (column.Type) {
    case SQL_VARYING:
        return QString::fromUtf8(data + 2, ReadAs<qint16>(data));
    case SQL_TEXT:
        return QString::fromUtf8(data, column.Length);
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 value = ReadInteger(column.Type, data);
        if (column.Scale < 0) return ScaledText(value, -column.Scale);
        if (column.Type == SQL_INT64) return QVariant(static_cast<qlonglong>(value));
        return QVariant(static_cast<int>(value));
    }
    case SQL_FLOAT:
        return QVariant(static_cast<double>(ReadAs<float>(data)));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QVariant(ReadAs<double>(data));
    case SQL_TIMESTAMP: {
        const auto stamp = ReadAs<ISC_TIMESTAMP>(data);
        return QDateTime(EngineDate(stamp.timestamp_date), EngineTime(stamp.timestamp_time));
    }
    case SQL_TYPE_DATE:
        return EngineDate(ReadAs<ISC_DATE>(data));
    case SQL_TYPE_TIME:
        return EngineTime(ReadAs<ISC_TIME>(data));
    case SQL_BLOB:
        return ReadBlob(ATransaction, ReadAs<ISC_QUAD>(data));
    case SQL_BOOLEAN:
        return QVariant(ReadAs<FB_BOOLEAN>(data) != FB_FALSE);
    case SQL_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QVariant();
    }
}

const QVariantList& TFirebirdStatement::Row() const {
    if (FRowStale) {
        FRowStale = false;
        ReadRow(FCursorTransaction);
    }
    return FRow;
}

void TFirebirdStatement::KeepRowsInBuffer() {
    if (!FEngineCursor) return;
    for (const TColumn& column : FOutput)
        if (column.Type == SQL_BLOB) return;
    FKeepInBuffer = true;
}

bool TFirebirdStatement::Fetch() {
    if (!FCursorOpen) return false;
    FRowInBuffer = false;
    FRowStale = false;
    if (FSingleton) {
        FSingleton = false;
        return true;
    }
    if (!FKept.empty()) {
        FRow = std::move(FKept.front());
        FKept.pop_front();
        return true;
    }
    if (FKeptFailure) {
        const std::exception_ptr failure = FKeptFailure;
        CloseCursor();
        std::rethrow_exception(failure);
    }
    if (!FEngineCursor) {
        FCursorOpen = false;
        FCursorTransaction = nullptr;
        return false;
    }
    ISC_STATUS_ARRAY status{};
    const ISC_STATUS result = isc_dsql_fetch(status, &FHandle, Dialect, Area(FOutputArea));
    if (result == 100) {
        // At the end the cursor goes at once: nothing holds its transaction any more.
        CloseCursor();
        return false;
    }
    if (result != 0) Fail(status, QStringLiteral("fetch"));
    FRowInBuffer = true;
    if (FKeepInBuffer)
        FRowStale = true;
    else
        ReadRow(FCursorTransaction);
    return true;
}

void TFirebirdStatement::KeepRemainingRows(int ALimit) {
    if (!FEngineCursor) return;
    // The rows read ahead go through the buffer: the current one is made first.
    const QVariantList current = Row();
    FRowInBuffer = false;
    ISC_STATUS_ARRAY status{};
    bool ended = true;
    try {
        for (int read = 0;; ++read) {
            if (ALimit >= 0 && read >= ALimit) {
                ended = false;
                break;
            }
            const ISC_STATUS result = isc_dsql_fetch(status, &FHandle, Dialect, Area(FOutputArea));
            if (result == 100) break;
            if (result != 0) Fail(status, QStringLiteral("fetch"));
            ReadRow(FCursorTransaction);
            FKept.push_back(std::move(FRow));
        }
    } catch (const EDatabaseError&) {
        FKeptFailure = std::current_exception();
    }
    FRow = current;
    if (!ended) return;
    CloseEngineCursor();
    FCursorTransaction = nullptr;
}

void TFirebirdStatement::CloseEngineCursor() {
    if (!FEngineCursor) return;
    FEngineCursor = false;
    ISC_STATUS_ARRAY status{};
    isc_dsql_free_statement(status, &FHandle, DSQL_close);
}

void TFirebirdStatement::CloseCursor() {
    // The current row stays readable, as a made one does; without blobs making it reads
    // nothing more of the engine.
    if (FRowStale) Row();
    FKeepInBuffer = false;
    FRowInBuffer = false;
    CloseEngineCursor();
    FKept.clear();
    FKeptFailure = nullptr;
    FSingleton = false;
    FCursorOpen = false;
    FCursorTransaction = nullptr;
}

void TFirebirdStatement::Free() noexcept {
    // One abandoned with its attachment keeps the rows it read, and the failure after them.
    if (!FHandle) return;
    CloseCursor();
    ISC_STATUS_ARRAY status{};
    isc_dsql_free_statement(status, &FHandle, DSQL_drop);
    FHandle = 0;
}

void TFirebirdStatement::Abandon(const std::exception_ptr& AFailure) noexcept {
    if (!FCursorOpen) {
        Free();
        return;
    }
    try {
        if (FRowStale) Row();
    } catch (...) {
        FRowStale = false;
    }
    FRowInBuffer = false;
    FKeepInBuffer = false;
    if (FEngineCursor) FKeptFailure = AFailure;
    FEngineCursor = false;
    FCursorTransaction = nullptr;
    if (!FHandle) return;
    ISC_STATUS_ARRAY status{};
    isc_dsql_free_statement(status, &FHandle, DSQL_drop);
    FHandle = 0;
}

int TFirebirdStatement::RowsAffected() const {
    if (!FHandle) return -1;
    int wanted = 0;
    switch (FKind) {
    case isc_info_sql_stmt_select:
    case isc_info_sql_stmt_select_for_upd:
        wanted = isc_info_req_select_count;
        break;
    case isc_info_sql_stmt_insert:
    case isc_info_sql_stmt_update:
    case isc_info_sql_stmt_delete:
        break;
    default:
        return -1;
    }
    const char items[] = {isc_info_sql_records};
    char answer[64] = {};
    ISC_STATUS_ARRAY status{};
    isc_stmt_handle handle = FHandle;
    if (isc_dsql_sql_info(status, &handle, sizeof items, items, sizeof answer, answer) ||
        answer[0] != isc_info_sql_records)
        return -1;
    int changed = 0;
    int read = 0;
    for (const char* item = answer + 3; *item != isc_info_end && item < answer + sizeof answer - 7;) {
        const int length = static_cast<int>(isc_vax_integer(item + 1, 2));
        const int count = static_cast<int>(isc_vax_integer(item + 3, static_cast<short>(length)));
        if (*item == isc_info_req_select_count)
            read = count;
        else if (*item == isc_info_req_insert_count || *item == isc_info_req_update_count ||
                 *item == isc_info_req_delete_count)
            changed += count;
        item += 3 + length;
    }
    return wanted == isc_info_req_select_count ? read : changed;
}

QString TFirebirdStatement::Plan() const {
    if (!FHandle) return {};
    const char items[] = {isc_info_sql_get_plan};
    std::vector<char> answer(64 * 1024);
    ISC_STATUS_ARRAY status{};
    isc_stmt_handle handle = FHandle;
    if (isc_dsql_sql_info(status, &handle, sizeof items, items, static_cast<short>(answer.size() - 1),
                          answer.data()) ||
        answer[0] != isc_info_sql_get_plan)
        return {};
    const int length = static_cast<int>(isc_vax_integer(answer.data() + 1, 2));
    return QString::fromUtf8(answer.data() + 3, length).trimmed();
}
