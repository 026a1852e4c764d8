#include "ModelCounters.h"

#include "Corvelan.Exceptions.h"

#include <QDateTime>

#include <limits>
#include <optional>

namespace {

QString L(const char* AText) {
    return QString::fromLatin1(AText);
}

bool IsDigitsColumn(const QString& AName) {
    return AName.startsWith(QLatin1String("DIGITS_"));
}

} // namespace

const QStringList& TCountersModel::WindowColumns() {
    static const QStringList columns{
        QStringLiteral("COUNTER_CUSTOMERS"),       QStringLiteral("DIGITS_CUSTOMERS"),
        QStringLiteral("COUNTER_SUPPLIERS"),       QStringLiteral("DIGITS_SUPPLIERS"),
        QStringLiteral("COUNTER_WH_ENTRIES"),      QStringLiteral("DIGITS_WH_ENTRIES"),
        QStringLiteral("COUNTER_WH_OUTPUTS"),      QStringLiteral("DIGITS_WH_OUTPUTS"),
        QStringLiteral("COUNTER_STT_COMMISSIONS"), QStringLiteral("DIGITS_STT_COMMISSIONS"),
        QStringLiteral("COUNTER_SHIPMENTS"),       QStringLiteral("DIGITS_SHIPMENTS"),
        QStringLiteral("COUNTER_BATCHES"),         QStringLiteral("DIGITS_BATCHES")};
    return columns;
}

namespace {} // namespace

TCountersModel::TCountersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                               bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    if (AInitialize) DoInitialize();
}

TCountersModel::~TCountersModel() = default;

void TCountersModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    QCounters = DBController().GetQuery(DMCounters::LiveRow());
    QCounters->Open();
}

void TCountersModel::InitializeReports() {
    if (QCounters) ConfigureReporting(QStringLiteral("COUNTERS"), *QCounters);
}

std::unique_ptr<TCountersOrm> TCountersModel::GetCurrent() {
    auto record = std::make_unique<TCountersOrm>(DisplayFormats());
    GetCurrent(*record);
    return record;
}

void TCountersModel::GetCurrent(TCountersOrm& ARecord) {
    QCounters->Close();
    QCounters->Open();
    ARecord.Edit();
    if (!QCounters->Eof()) CopyRow(*QCounters, ARecord);
    ARecord.Post();
}

bool TCountersModel::TableIsEmpty() {
    QCounters->Close();
    QCounters->Open();
    return QCounters->Eof();
}

void TCountersModel::Save(const TCountersOrm& AEdited, const TCountersOrm& AShown, const QString& AUser) {
    for (const TOrmField* field : AEdited.Fields()) {
        const QString name = field->FieldName();
        if (!WindowColumns().contains(name)) continue;
        if (field->IsNull())
            throw EcvModelInsertImpossible(QStringLiteral("Field '%1' must have a value").arg(name));
        const qint64 value = field->AsInteger();
        if (IsDigitsColumn(name) && (value < 0 || value > MaxDigits))
            throw EcvModelInsertImpossible(
                QStringLiteral("%1 must lie between 0 and %2").arg(name).arg(MaxDigits));
        if (value < 0) throw EcvModelInsertImpossible(QStringLiteral("%1 cannot be negative").arg(name));
    }
    TTransaction transaction(DBController());
    DBController().ExecuteDirect(DMCounters::LockLiveRow(DMCounters::Kinds()[0]));
    auto live = DBController().GetQuery(DMCounters::LiveRow());
    live->Open();
    QStringList columns;
    QVariantMap params;
    for (const TOrmField* field : AEdited.Fields()) {
        const QString name = field->FieldName();
        if (name == QLatin1String("CD_COUNTERS")) continue;
        QVariant value;
        if (name == QLatin1String("DTT_MODIFY"))
            value = QDateTime::currentDateTime();
        else if (name == QLatin1String("CD_USER"))
            value = AUser;
        else if (!TCountersModel::WindowColumns().contains(name) || live->Eof())
            value = live->Eof() ? field->SQLValue() : live->Value(name);
        else if (field->AsInteger() == AShown.Field(name).AsInteger())
            value = live->Value(name); // left as shown: whatever the live row holds now
        else
            value = field->AsInteger();
        columns << name;
        params.insert(QStringLiteral("prm") + name, value);
    }
    live.reset();
    QStringList placeholders;
    for (const QString& column : columns)
        placeholders << QStringLiteral(":prm") + column;
    auto insert = DBController().GetQuery(
        {QStringLiteral("INSERT INTO COUNTERS (%1) VALUES (%2)")
             .arg(columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")))});
    insert->SetParams(params);
    insert->ExecSQL();
    insert.reset();
    transaction.Commit();
}

qint64 TCountersModel::LiveValue(const char* AColumn) const {
    auto query = DBController().GetQuery(DMCounters::LiveRow());
    query->Open();
    return query->Eof() || query->IsNull(L(AColumn)) ? 0 : query->AsInteger(L(AColumn));
}

namespace {

// The numbers documents carry above From and up to To.
struct TTakenWindow {
    qint64 From = 0;
    qint64 To = 0;
    qint64 Taken = 0;
    qint64 Highest = 0;

    bool Full() const { return Taken == To - From; }
    // Every number up to the highest is taken, so the one after it is free; none taken
    // frees the first.
    std::optional<qint64> FreeAfterARun() const {
        if (Taken == 0) return From + 1;
        if (Taken == Highest - From) return Highest + 1;
        return std::nullopt;
    }
};

} // namespace

// Windows above the counter double while every number in them is taken; the first that is
// not is halved down to the gap. Each window is one indexed count, so the engine reads each
// taken number about once however long the run above the counter is.
int TCountersModel::FirstFree(const TCounterSpec& ASpec, qint64 ACounter) const {
    auto query = DBController().GetQuery({DMCounters::TakenBetween(ASpec)});
    const auto count = [&query](qint64 AFrom, qint64 ATo) {
        query->SetParam(QStringLiteral("prmFROM"), AFrom);
        query->SetParam(QStringLiteral("prmTO"), ATo);
        query->Open();
        TTakenWindow window{AFrom, ATo, query->AsInteger(QStringLiteral("HOW_MANY")), 0};
        if (!query->IsNull(QStringLiteral("HIGHEST")))
            window.Highest = query->AsInteger(QStringLiteral("HIGHEST"));
        query->Close();
        return window;
    };
    TTakenWindow window = count(ACounter, ACounter + 1);
    for (qint64 width = 2; window.Full(); width *= 2)
        window = count(window.To, window.To + width);
    // A gap lies between the window's start and its highest number, which is taken.
    std::optional<qint64> free = window.FreeAfterARun();
    while (!free) {
        const TTakenWindow lower = count(window.From, window.From + (window.Highest - window.From) / 2);
        window = lower.Full() ? TTakenWindow{lower.To, window.To, window.Taken - lower.Taken, window.Highest}
                              : lower;
        free = window.FreeAfterARun();
    }
    if (*free > std::numeric_limits<int>::max() || *free < 1)
        throw Exception(
            QStringLiteral("No number is left for %1: the highest number is taken.").arg(L(ASpec.Table)));
    return static_cast<int>(*free);
}

int TCountersModel::GetNextNM(TCounterKind AKind) const {
    const TCounterSpec& spec = DMCounters::Spec(AKind);
    // The reads share one engine transaction: each of its own costs two page writes that
    // wait for the disk.
    TTransaction transaction(DBController());
    const int number = FirstFree(spec, LiveValue(spec.Counter));
    transaction.Commit();
    return number;
}

int TCountersModel::FixWithin(const TCounterSpec& ASpec) {
    DBController().ExecuteDirect(DMCounters::LockLiveRow(ASpec));
    const int number = FirstFree(ASpec, LiveValue(ASpec.Counter));
    auto update = DBController().GetQuery({DMCounters::SetCounter(ASpec)});
    update->SetParam(QStringLiteral("prmVALUE"), number);
    update->ExecSQL();
    return number;
}

int TCountersModel::FixNM(TCounterKind AKind) {
    const TCounterSpec& spec = DMCounters::Spec(AKind);
    if (DBController().InTransaction()) return FixWithin(spec);
    TTransaction transaction(DBController());
    const int number = FixWithin(spec);
    transaction.Commit();
    return number;
}

QString TCountersModel::GetFormatedNM(TCounterKind AKind, qint64 ANumber) const {
    const qint64 digits = LiveValue(DMCounters::Spec(AKind).Digits);
    if (digits <= 0) return QString();
    const QString text = QString(static_cast<int>(digits), QLatin1Char('0')) + QString::number(ANumber);
    return text.right(static_cast<int>(digits));
}

QString TCountersModel::GetNextCD_CUSTOMER() const {
    throw Exception(QStringLiteral("GetNextCD_CUSTOMER is still not implemented"));
}

QString TCountersModel::GetNextCD_SUPPLIER() const {
    throw Exception(QStringLiteral("GetNextCD_SUPPLIER is still not implemented"));
}
