#include "ControllerSeries.h"

#include "CalcsDocuments.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"
#include "ORMWorkflows.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// The longest first pause between two attempts of a save; it doubles up to 16 times that.
constexpr int RetryPauseMsec = 10;

// Another user holds the series row; the save waits and tries again.
class ESeriesBusy : public Exception {
public:
    ESeriesBusy() : Exception(QStringLiteral("The series is being numbered by another user")) {}
};

// Writes the number whether or not the record is being edited.
void WriteNumber(TCustomOrm& AHeader, TOrmField& ANumber, int AValue) {
    if (ANumber.AsInteger() == AValue && !ANumber.IsNull()) return;
    const bool editing = AHeader.State() == dsEdit || AHeader.State() == dsInsert;
    if (!editing) AHeader.Edit();
    ANumber.SetAsInteger(AValue);
    if (!editing) AHeader.Post();
}

// The saves that met at the series lock try again after a short pause that grows
// with each attempt and differs between them, so that they do not meet again.
void PauseBeforeRetry(int AAttempt) {
    const int ceiling = RetryPauseMsec << std::min(AAttempt, 4);
    std::this_thread::sleep_for(
        std::chrono::milliseconds(QRandomGenerator::global()->bounded(1, ceiling + 1)));
}

} // namespace

TSeriesController::TSeriesController(TSetup& ASetup)
    : FSetup(ASetup), FModuleMng(std::make_unique<TModuleMng>(ASetup)),
      FModel(std::make_unique<TSeriesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)),
      FTexts(ASetup.Language()) {
    FModuleMng->SetAppModule(TAppModule::amSeries);
    FModel->Language = ASetup.Language();
}

TSeriesController::~TSeriesController() = default;

int TSeriesController::GetNextNumber(const QString& ACode) const {
    if (IsBlank(ACode)) {
        if (FShowMessage) FShowMessage(TIntlDocumentServices::TextSeriesNotConfigured());
        return -1;
    }
    if (!FReservedNumbers.isEmpty() && ACode.trimmed() == FReservedSeries) return FReservedNumbers.first();
    return FModel->GetNextNumber(ACode);
}

void TSeriesController::ReserveNumbers(const QString& ADocType, const QString& ACode, int ACount) {
    if (IsBlank(ACode)) throw Exception(TIntlDocumentServices::TextSeriesNotConfigured());
    // Numbers reserved in a transaction of their own would be free again for others
    // before their documents are stored.
    if (!FSetup.DBController()->InTransaction())
        throw Exception(QStringLiteral("Numbers are reserved only inside the transaction that stores them."));
    const TDocumentType& type = NumberedType(ADocType);
    DropReservedNumbers();
    try {
        FReservedNumbers =
            FModel->FixNumbers(ACode, ACount, FModel->GetNextNumber(ACode), type.Code, FAcceptedSeriesType);
    } catch (const ELockWaitTimeout&) {
        throw Exception(FTexts.TextSeriesBusy.arg(ACode));
    } catch (const EDatabaseError& e) {
        if (e.IsLockConflict()) throw Exception(FTexts.TextSeriesBusy.arg(ACode));
        throw;
    }
    FReservedSeries = ACode.trimmed();
}

void TSeriesController::DropReservedNumbers() {
    FReservedSeries.clear();
    FReservedNumbers.clear();
}

int TSeriesController::FixNumber(const QString& ACode, int ANumber) {
    if (IsBlank(ACode)) throw Exception(TIntlDocumentServices::TextSeriesNotConfigured());
    try {
        return FModel->FixNumber(ACode, ANumber);
    } catch (const ELockWaitTimeout&) {
        throw Exception(FTexts.TextSeriesBusy.arg(ACode));
    } catch (const EDatabaseError& e) {
        if (e.IsLockConflict()) throw Exception(FTexts.TextSeriesBusy.arg(ACode));
        throw;
    }
}

QString TSeriesController::TargetSeries(const QString& ACode, bool AIsNull, const QString& ATarget,
                                        const char* AKindText) const {
    if (AIsNull)
        throw Exception(QStringLiteral("No se ha asignado una serie de %1 para la serie %2.")
                            .arg(QLatin1String(AKindText), ACode));
    return ATarget;
}

QString TSeriesController::GetSerieOrdsFor(const QString& ACode) {
    FModel->LookUp(ACode);
    return TargetSeries(ACode, FModel->SerieOrdersIsNull(), FModel->GetSerieOrders(), "Pedidos");
}

QString TSeriesController::GetSerieDlnsFor(const QString& ACode) {
    FModel->LookUp(ACode);
    return TargetSeries(ACode, FModel->SerieDelieveryNIsNull(), FModel->GetSerieDeliveryN(), "Albaranes");
}

QString TSeriesController::GetSerieInvsFor(const QString& ACode) {
    FModel->LookUp(ACode);
    return TargetSeries(ACode, FModel->SerieInvoicesIsNull(), FModel->GetSerieInvoices(), "Facturas");
}

QString TSeriesController::GetSerieEventsFor(const QString& ACode) {
    FModel->LookUp(ACode);
    return TargetSeries(ACode, FModel->SerieEventsIsNull(), FModel->GetSerieEvents(), "Eventos");
}

const TDocumentType& TSeriesController::NumberedType(const QString& ADocType) const {
    const TDocumentType* type = DocumentTypes::Find(ADocType);
    if (!type || !type->NumberedBySeries()) throw Exception(FTexts.TextNotNumberedBySeries.arg(ADocType));
    return *type;
}

void TSeriesController::CheckSavable(const TDocumentType& AType, const TCustomOrm& AHeader) const {
    if (AHeader.FindField(QStringLiteral("IMP_TOTAL")) && !TCalcsDocuments::TotalsComputed(AHeader))
        throw Exception(FTexts.TextTotalsNotComputed);
    if (const TOrmField* state = AHeader.FindField(QStringLiteral("CD_DOC_STATE"));
        state && DocStates::IsUnset(state->AsString()))
        throw Exception(FTexts.TextStateNotSet);
    if (IsBlank(AHeader.Field(QStringLiteral("CD_SERIES")).AsString()))
        throw Exception(TIntlDocumentServices::TextSeriesNotConfigured());
    if (AHeader.Field(AType.NumberColumn).AsInteger() < 1) throw Exception(FTexts.TextNumberNotPositive);
}

int TSeriesController::SaveDocument(const QString& ADocType, TCustomOrm& AHeader, TNumbering ANumbering,
                                    const std::function<void(TCustomOrm&)>& AStore) {
    if (const TDocumentType* keyed = DocumentTypes::Find(ADocType); keyed && keyed->WholeNumberKey())
        return StoreKeyed(*keyed, AHeader, AStore);
    const TDocumentType& type = NumberedType(ADocType);
    CheckSavable(type, AHeader);
    TOrmField& number = AHeader.Field(type.NumberColumn);
    const int proposed = static_cast<int>(number.AsInteger());
    const bool singleAttempt = FSetup.DBController()->InTransaction();
    const QDeadlineTimer busyLimit(SeriesBusyTimeoutMsec);
    const auto busy = [this, &AHeader] {
        return Exception(FTexts.TextSeriesBusy.arg(AHeader.Field(QStringLiteral("CD_SERIES")).AsString()));
    };
    int clashes = 0;
    for (int attempt = 0;; ++attempt) {
        try {
            return StoreOnce(type, AHeader, ANumbering, proposed, AStore);
        } catch (const ESeriesBusy&) {
            WriteNumber(AHeader, number, proposed);
            if (singleAttempt || busyLimit.hasExpired()) throw busy();
        } catch (const ELockWaitTimeout&) {
            WriteNumber(AHeader, number, proposed);
            throw busy();
        } catch (const EDatabaseError& e) {
            WriteNumber(AHeader, number, proposed);
            const bool retry = !singleAttempt && ANumbering == TNumbering::nmFix &&
                               e.IsUniqueKeyViolation() && ++clashes < MaxNumberClashes;
            if (!retry) throw;
        } catch (...) {
            WriteNumber(AHeader, number, proposed);
            throw;
        }
        PauseBeforeRetry(attempt);
    }
}

int TSeriesController::StoreKeyed(const TDocumentType& AType, TCustomOrm& AHeader,
                                  const std::function<void(TCustomOrm&)>& AStore) {
    if (const TOrmField* state = AHeader.FindField(QStringLiteral("CD_DOC_STATE"));
        state && DocStates::IsUnset(state->AsString()))
        throw Exception(FTexts.TextStateNotSet);
    TTransaction transaction(*FSetup.DBController());
    AStore(AHeader);
    transaction.Commit();
    return static_cast<int>(AHeader.Field(AType.IdColumn).AsInteger());
}

int TSeriesController::StoreOnce(const TDocumentType& AType, TCustomOrm& AHeader, TNumbering ANumbering,
                                 int AProposed, const std::function<void(TCustomOrm&)>& AStore) {
    // Saves that wait for the series row get it in turn as each holder commits; in a
    // snapshot the waiter would fail instead and start again behind a program that saves
    // in a loop, for as long as that one goes on. A save that does not lock the row (its
    // number kept or reserved) joins the caller's transaction whatever its isolation (a
    // snapshot asked for joins any).
    const QString series = AHeader.Field(QStringLiteral("CD_SERIES")).AsString();
    const bool reserved = !FReservedNumbers.isEmpty() && series.trimmed() == FReservedSeries;
    TDBController& db = *FSetup.DBController();
    const bool locks = ANumbering == TNumbering::nmFix && !reserved;
    TTransaction transaction(db,
                             locks || !db.InTransaction() ? TIsolation::ReadCommitted : TIsolation::Snapshot);
    int number = AProposed;
    if (ANumbering == TNumbering::nmFix && reserved) {
        number = FReservedNumbers.takeFirst();
        WriteNumber(AHeader, AHeader.Field(AType.NumberColumn), number);
    } else if (ANumbering == TNumbering::nmFix) {
        try {
            number = FModel->FixNumber(series, AProposed, AType.Code, FAcceptedSeriesType);
        } catch (const EDatabaseError& e) {
            if (e.IsLockConflict()) throw ESeriesBusy();
            throw;
        }
        WriteNumber(AHeader, AHeader.Field(AType.NumberColumn), number);
    } else {
        FModel->CheckKeptNumber(AType, AHeader.Field(AType.IdColumn).AsString(),
                                AHeader.Field(QStringLiteral("CD_SERIES")).AsString(), number);
    }
    AStore(AHeader);
    transaction.Commit();
    return number;
}
