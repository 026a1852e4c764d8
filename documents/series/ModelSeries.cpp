#include "ModelSeries.h"

#include "Corvelan.Exceptions.h"
#include "IntlDocumentServices.h"

namespace {

const QString ParamCode = QStringLiteral("prmCD_SERIES");
const QString ParamNumber = QStringLiteral("prmNUMBER");

// The eleven kinds numbered by series, from SERIES.DOCUMENT.
const TDocumentType& NumberedType(const QString& ADocument) {
    const TDocumentType* type = DocumentTypes::Find(ADocument);
    if (!type || !type->NumberedBySeries())
        throw Exception(QStringLiteral("TSeriesModel.GetDocument: The document indicated in database has no "
                                       "corresondency with program"));
    return *type;
}

} // namespace

TSeriesModel::TSeriesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats), FDataModule(ADBController),
      FLookedUp(std::make_unique<TSeriesOrm>(ADisplayFormats)) {
    OrderBy() << TOrderField{QStringLiteral("CD_SERIES"), ftWideString};
    SetOriginalQuery(DMSeries::Series());
    if (AInitialize) DoInitialize();
}

void TSeriesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    FDataModule.QSeries->Open();
}

void TSeriesModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("SERIES"), *FDataModule.QSeries);
}

bool TSeriesModel::Locate(const QString& AKeyField, const QVariant& AKeyValue) {
    TQuery& series = *FDataModule.QSeries;
    series.Open();
    const int column = series.FieldIndex(AKeyField);
    if (column < 0) throw Exception(QStringLiteral("Field '%1' not found").arg(AKeyField));
    for (; !series.Eof(); series.Next())
        if (series.Value(column).toString() == AKeyValue.toString()) return true;
    return false;
}

std::unique_ptr<TSeriesOrm> TSeriesModel::GetCurrent() const {
    auto series = std::make_unique<TSeriesOrm>(DisplayFormats());
    GetCurrent(*series);
    return series;
}

void TSeriesModel::GetCurrent(TSeriesOrm& ASeries) const {
    if (FDataModule.QSeries->Eof()) throw EcvModelRecordNotFound();
    CopyRow(*FDataModule.QSeries, ASeries);
}

void TSeriesModel::Insert(const TSeriesOrm& ASeries) {
    InsertRecord(DMSeries::Insert(), ASeries);
}

std::unique_ptr<TQuery> TSeriesModel::SeriesQuery(const QStringList& ASQL, const QString& ACode) const {
    auto query = DBController().GetQuery(ASQL);
    query->SetParam(ParamCode, ACode);
    return query;
}

QString TSeriesModel::TextOfSeries(const QString& AColumn, const QString& ACode) const {
    auto query = SeriesQuery(DMSeries::ColumnOfSeries(AColumn), ACode);
    query->Open();
    return query->Eof() ? QString() : query->AsString(AColumn);
}

QString TSeriesModel::GetDS_SERIES(const QString& ACode) const {
    return TextOfSeries(QStringLiteral("DS_SERIES"), ACode);
}

QString TSeriesModel::GetJOURNAL_TYPE(const QString& ACode) const {
    return TextOfSeries(QStringLiteral("JOURNAL_TYPE"), ACode);
}

int TSeriesModel::GetNextNumber(const QString& ACode) const {
    auto query = SeriesQuery(DMSeries::ColumnOfSeries(QStringLiteral("COUNTER")), ACode);
    query->Open();
    const qint64 counter = query->Eof() ? 0 : query->AsInteger(QStringLiteral("COUNTER"));
    // A number is never below 1, whatever the counter holds.
    return NumberInRange(ACode, std::max<qint64>(counter + 1, 1));
}

int TSeriesModel::NumberInRange(const QString& ACode, qint64 ANumber) const {
    if (ANumber < 1 || ANumber > MaxNumber)
        throw Exception(TIntlDocumentServices(Language).TextSeriesExhausted.arg(ACode).arg(MaxNumber));
    return static_cast<int>(ANumber);
}

bool TSeriesModel::IsManual(const QString& ACode) const {
    return TextOfSeries(QStringLiteral("IS_MANUAL"), ACode) == QLatin1String("Y");
}

QString TSeriesModel::GetVATRegime(const QString& ACode) const {
    auto query = SeriesQuery(DMSeries::VATRegime(Collate()), ACode);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("VAT_REGIME"));
}

const TDocumentType& TSeriesModel::GetDocument(const QString& ACode) const {
    return NumberedType(TextOfSeries(QStringLiteral("DOCUMENT"), ACode));
}

bool TSeriesModel::ExistsNumber(const QString& ACode, int ANumber) const {
    auto query = SeriesQuery(DMSeries::CountNumber(GetDocument(ACode)), ACode);
    query->SetParam(ParamNumber, ANumber);
    query->Open();
    return query->AsInteger(QStringLiteral("HOW_MANY")) > 0;
}

TSeriesModel::TLockedSeries TSeriesModel::LockForNumbering(const QString& ACode, const QString& AExpectedType,
                                                           const QString& AAcceptedType) {
    const TIntlDocumentServices texts(Language);
    QString document;
    TLockedSeries locked;
    {
        auto lock = SeriesQuery(DMSeries::LockSeries(DBController().DBType()), ACode);
        DBController().RunWithTimeout(LockWaitMsec, [&lock] { lock->Open(); });
        if (lock->Eof()) throw Exception(texts.TextSeriesNotFound.arg(ACode));
        document = lock->AsString(QStringLiteral("DOCUMENT"));
        locked.Manual = lock->AsString(QStringLiteral("IS_MANUAL")) == QLatin1String("Y");
        locked.Counter = lock->AsInteger(QStringLiteral("COUNTER"));
    }
    const TDocumentType& type = NumberedType(document);
    if (!AExpectedType.isEmpty() && type.Code != AExpectedType &&
        (AAcceptedType.isEmpty() || type.Code != AAcceptedType))
        throw Exception(texts.TextSeriesOfOtherType.arg(ACode, type.Code, AExpectedType));
    locked.Saved = AExpectedType.isEmpty() ? &type : &NumberedType(AExpectedType);
    return locked;
}

int TSeriesModel::FirstCandidate(const QString& ACode, const TLockedSeries& ASeries, int ANumber) const {
    if (ASeries.Manual) return ANumber;
    // An automatic series gives its next number: a proposal taken meanwhile moves on to
    // it, one beyond it would leave numbers unused.
    const int next = NumberInRange(ACode, std::max<qint64>(ASeries.Counter + 1, 1));
    if (ANumber > next)
        throw Exception(TIntlDocumentServices(Language).TextNumberNotNext.arg(ACode).arg(ANumber).arg(next));
    return next;
}

void TSeriesModel::RaiseCounterTo(const QString& ACode, int ANumber) {
    auto raise = SeriesQuery(DMSeries::RaiseCounter(), ACode);
    raise->SetParam(ParamNumber, ANumber);
    raise->ExecSQL();
}

int TSeriesModel::FixNumber(const QString& ACode, int ANumber, const QString& AExpectedType,
                            const QString& AAcceptedType) {
    if (ANumber < 1) throw Exception(TIntlDocumentServices(Language).TextNumberNotPositive);
    // The series row is locked in turn (see TSeriesController::StoreOnce).
    TTransaction transaction(DBController(), TIsolation::ReadCommitted);
    const TLockedSeries locked = LockForNumbering(ACode, AExpectedType, AAcceptedType);
    const int number = FirstFreeNumber(*locked.Saved, ACode, FirstCandidate(ACode, locked, ANumber));
    RaiseCounterTo(ACode, number);
    transaction.Commit();
    return number;
}

QList<int> TSeriesModel::FixNumbers(const QString& ACode, int ACount, int ANumber,
                                    const QString& AExpectedType, const QString& AAcceptedType) {
    if (ACount < 1) return {};
    if (ANumber < 1) throw Exception(TIntlDocumentServices(Language).TextNumberNotPositive);
    TTransaction transaction(DBController(), TIsolation::ReadCommitted);
    const TLockedSeries locked = LockForNumbering(ACode, AExpectedType, AAcceptedType);
    QList<int> numbers;
    {
        auto taken = SeriesQuery(DMSeries::TakenNumbers(*locked.Saved), ACode);
        qint64 candidate = FirstCandidate(ACode, locked, ANumber);
        taken->SetParam(ParamNumber, static_cast<int>(candidate));
        taken->Open();
        while (numbers.size() < ACount) {
            while (!taken->Eof() && taken->AsInteger(QStringLiteral("NUMBER")) < candidate)
                taken->Next();
            if (taken->Eof() || taken->AsInteger(QStringLiteral("NUMBER")) != candidate)
                numbers << NumberInRange(ACode, candidate);
            ++candidate;
        }
    }
    RaiseCounterTo(ACode, numbers.last());
    transaction.Commit();
    return numbers;
}

void TSeriesModel::CheckKeptNumber(const TDocumentType& AType, const QString& AId, const QString& ACode,
                                   int ANumber) const {
    auto stored = DBController().GetQuery(DMSeries::StoredNumber(AType));
    stored->SetKeyParam(QStringLiteral("prmID"), AId, 32);
    stored->Open();
    if (!stored->Eof() && stored->AsString(QStringLiteral("CD_SERIES")).trimmed() == ACode.trimmed() &&
        stored->AsInteger(QStringLiteral("NUMBER")) == ANumber)
        return;
    stored.reset();
    if (IsManual(ACode)) return;
    throw Exception(TIntlDocumentServices(Language).TextNumberNotGiven.arg(ACode).arg(ANumber));
}

int TSeriesModel::FirstFreeNumber(const TDocumentType& AType, const QString& ACode, int ANumber) const {
    auto query = SeriesQuery(DMSeries::FirstFreeNumber(DBController().DBType(), AType), ACode);
    query->SetParam(ParamNumber, ANumber);
    query->Open();
    // The number after the highest taken one is computed as BIGINT and may pass the column's range.
    return NumberInRange(ACode, query->AsInteger(QStringLiteral("FIRST_FREE")));
}

bool TSeriesModel::AnySpecialDesign(const QString& ADocType) const {
    auto query = DBController().GetQuery(DMSeries::CountSeriesWithDesign());
    query->SetParam(QStringLiteral("prmDOCUMENT"), ADocType);
    query->Open();
    return query->AsInteger(QStringLiteral("HOW_MANY")) > 0;
}

bool TSeriesModel::AreThereSpecialDesignsForInvoicesSls() const {
    return AnySpecialDesign(DocumentTypes::InvSls);
}

bool TSeriesModel::AreThereSpecialDesignsForDeliveryNSls() const {
    return AnySpecialDesign(DocumentTypes::DlnSls);
}

void TSeriesModel::LookUp(const QString& ACode) {
    auto query = SeriesQuery(DMSeries::SeriesByCode(), ACode);
    auto found = std::make_unique<TSeriesOrm>(DisplayFormats());
    if (!ReadRecord(*query, *found)) throw Exception(QStringLiteral("Not found: %1.").arg(ACode));
    FLookedUp = std::move(found);
}

void TSeriesModel::LoadSeriesFor(const QString& ADocType, TSeriesList& AList) const {
    auto query = DBController().GetQuery(DMSeries::ActiveSeriesOfKind());
    query->SetParam(QStringLiteral("prmDOCUMENT"), ADocType);
    for (query->Open(); !query->Eof(); query->Next()) {
        auto series = std::make_unique<TSeriesOrm>(DisplayFormats());
        CopyRow(*query, *series);
        AList.push_back({series->FCD_SERIES->AsString(), std::move(series)});
    }
}
