#include "ControllerEventsCreator.h"

#include "ControllerSeries.h"
#include "ControllerWorkflows.h"
#include "Corvelan.DBController.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FixedCents.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.Query.h"
#include "Corvelan.Setup.h"
#include "DocumentTypes.h"
#include "ModelEventsCollection.h"
#include "ModelInvoicesSls.h"
#include "ModelPaymentForms.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>

namespace {

const QString NoPayments = QStringLiteral("Debe haber al menos un efecto");

// The invoice's columns a receivable takes, each only when the invoice holds a value.
constexpr const char* InvoiceCopies[] = {
    "CD_CUSTOMER", "HIS_CODE", "DS_CUSTOMER", "ADDR_LINE_1", "ADDR_LINE_2", "CITY",    "PROVINCE",
    "STATE",       "COUNTRY",  "POSTAL_CODE", "PHONE_1",     "PHONE_2",     "PHONE_3", "WEB_ADDRESS",
    "EMAIL",       "CD_AGENT", "CD_CURRENCY", "SWIFT",       "IBAN"};

// An entry of the free list: blanks and a sign before the digits, nothing after them.
int WholeDays(const QString& AEntry) {
    static const QRegularExpression number(QStringLiteral("^ *[+-]?[0-9]+$"));
    bool ok = false;
    const int days = AEntry.trimmed().toInt(&ok);
    if (!ok || !number.match(AEntry).hasMatch())
        throw Exception(AEntry + QStringLiteral(" is not a valid Integer value"));
    return days;
}

// The pay day in the month: lowered to the month's last day, 0 (65535 as an unsigned
// 16-bit value) falling there too.
QDate PayDayIn(int AYear, int AMonth, int APayDay) {
    const QDate first(AYear, AMonth, 1);
    const int last = first.daysInMonth();
    const int day =
        std::min<int>(static_cast<quint16>(APayDay) == 0 ? last : static_cast<quint16>(APayDay), last);
    return QDate(AYear, AMonth, day);
}

void PostponeFrom(TEventPlan& APlan, int AMonth) {
    if (AMonth == -1) return;
    bool postponed = false;
    for (TEvent& event : APlan) {
        if (event.Date.month() == AMonth) postponed = true;
        if (postponed) event.Date = event.Date.addMonths(1);
    }
}

void CopyIfSet(const TCustomOrm& AFrom, TCustomOrm& ATo, const QString& AColumn) {
    const TOrmField& from = AFrom.Field(AColumn);
    if (!from.IsNull()) ATo.Field(AColumn).SetAsVariant(from.AsVariant());
}

QDateTime StartOf(const QDate& ADay) {
    return QDateTime(ADay, QTime(0, 0));
}

} // namespace

TEventsCreatorController::TEventsCreatorController(TSetup& ASetup, bool ARun)
    : FSetup(ASetup), FRun(ARun), FSeries(std::make_unique<TSeriesController>(ASetup)) {}

TEventsCreatorController::~TEventsCreatorController() = default;

void TEventsCreatorController::ShowMessage(const QString& AText) const {
    if (FShowMessageDelegate) FShowMessageDelegate(AText);
}

TEventsColModel& TEventsCreatorController::Model() {
    if (!FModel)
        FModel = std::make_unique<TEventsColModel>(*FSetup.DBController(), FSetup.DisplayFormats(), false);
    return *FModel;
}

TEventPlan TEventsCreatorController::GetDueDates(const QDate& ADate, const TPaymentFormOrm& AForm) {
    TEventPlan plan;
    if (!AForm.FPRC_DOWN_PAYMENT->IsNull()) plan.append({ADate, TFixed()});
    const QString freeDates = AForm.FFREE_DUE_DATES->AsString();
    if (!AForm.FFREE_DUE_DATES->IsNull() && !freeDates.trimmed().isEmpty()) {
        QList<int> days;
        for (const QString& entry : freeDates.split(u','))
            days << WholeDays(entry);
        for (int day : days)
            plan.append({ADate.addDays(day), TFixed()});
        return plan;
    }
    const qint64 payments = AForm.FQTY_PAYMENTS->IsNull() ? 0 : AForm.FQTY_PAYMENTS->AsInteger();
    if (payments < 1) throw Exception(NoPayments);
    const int rate =
        AForm.FRATE_OF_PAYMENT->IsNull() ? 0 : static_cast<int>(AForm.FRATE_OF_PAYMENT->AsInteger());
    const int first =
        AForm.FFIRST_PAYMENT->IsNull() ? rate : static_cast<int>(AForm.FFIRST_PAYMENT->AsInteger());
    QDate due = ADate.addDays(first);
    plan.append({due, TFixed()});
    for (qint64 i = 1; i < payments; ++i) {
        due = due.addDays(rate);
        plan.append({due, TFixed()});
    }
    return plan;
}

void TEventsCreatorController::DisplaceDates(TEventPlan& APlan, const TCustomerPayConditions& AConditions) {
    QList<int> payDays;
    for (int day : {AConditions.PayDay1, AConditions.PayDay2, AConditions.PayDay3, AConditions.PayDay4})
        if (day != -1) payDays << day;
    if (!payDays.isEmpty()) {
        for (TEvent& event : APlan) {
            const QDate next = event.Date.addMonths(1);
            QDate earliest;
            for (int day : payDays)
                for (const QDate& candidate : {PayDayIn(event.Date.year(), event.Date.month(), day),
                                               PayDayIn(next.year(), next.month(), day)})
                    if (candidate >= event.Date && (!earliest.isValid() || candidate < earliest))
                        earliest = candidate;
            event.Date = earliest;
        }
    }
    PostponeFrom(APlan, AConditions.MonthWithoutPayment1);
    PostponeFrom(APlan, AConditions.MonthWithoutPayment2);
}

void TEventsCreatorController::AssignImports(TEventPlan& APlan, const TPaymentFormOrm& AForm, TFixed ATotal) {
    const bool downPayment = !AForm.FPRC_DOWN_PAYMENT->IsNull();
    const qsizetype payments = APlan.size() - (downPayment ? 1 : 0);
    if (payments < 1) throw Exception(NoPayments);
    TFixed total = FigureCents(ATotal);
    if (!AForm.FPRC_FINANCING->IsNull())
        total = total + CentsPercentage(total, AForm.FPRC_FINANCING->AsFixed());
    TFixed rest = total;
    if (downPayment) {
        APlan.first().Import = CentsPercentage(total, AForm.FPRC_DOWN_PAYMENT->AsFixed());
        rest = rest - APlan.first().Import;
    }
    const TFixed each = CentsShare(rest, payments);
    // Every payment but the last takes the equal part; the last one the rest, so the
    // amounts add up to the total exactly.
    for (qsizetype i = downPayment ? 1 : 0; i < APlan.size() - 1; ++i) {
        APlan[i].Import = each;
        rest = rest - each;
    }
    APlan.last().Import = rest;
}

std::unique_ptr<TPaymentFormOrm> TEventsCreatorController::LoadPaymentForm(const QString& ACode) {
    if (!FForms)
        FForms = std::make_unique<TPaymentFormsModel>(*FSetup.DBController(), FSetup.DisplayFormats(), false);
    return FForms->LoadPaymentForm(ACode);
}

TCustomerPayConditions TEventsCreatorController::PayConditionsOf(const QString& ACustomer) const {
    // The six columns of the customer's row, not the whole customer with what it joins.
    auto query = FSetup.DBController()->GetQuery(
        {QStringLiteral(
             "SELECT MONTH_WO_PAYMENT_1, MONTH_WO_PAYMENT_2, PAYDAY_1, PAYDAY_2, PAYDAY_3, PAYDAY_4"),
         QStringLiteral("FROM CUSTOMERS WHERE CD_CUSTOMER = :prmCD_CUSTOMER")});
    query->SetKeyParam(QStringLiteral("prmCD_CUSTOMER"), ACustomer, CustomerCodeWidth);
    query->Open();
    if (query->Eof()) throw Exception(QStringLiteral("Customer not found: %1").arg(ACustomer));
    const auto day = [&query](const char* AColumn) {
        const QVariant value = query->Value(QLatin1String(AColumn));
        return value.isNull() ? -1 : value.toInt();
    };
    TCustomerPayConditions conditions;
    conditions.MonthWithoutPayment1 = day("MONTH_WO_PAYMENT_1");
    conditions.MonthWithoutPayment2 = day("MONTH_WO_PAYMENT_2");
    conditions.PayDay1 = day("PAYDAY_1");
    conditions.PayDay2 = day("PAYDAY_2");
    conditions.PayDay3 = day("PAYDAY_3");
    conditions.PayDay4 = day("PAYDAY_4");
    return conditions;
}

QString TEventsCreatorController::GetDS_DUE_DATES(const QString& ACustomer, const QDate& ADate,
                                                  const QString& APaymentForm) {
    if (APaymentForm.trimmed().isEmpty()) return {};
    const auto form = LoadPaymentForm(APaymentForm);
    TEventPlan plan = GetDueDates(ADate, *form);
    DisplaceDates(plan, PayConditionsOf(ACustomer));
    const QString format = FSetup.DisplayFormats().DateFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy")
                                                                        : FSetup.DisplayFormats().DateFormat;
    QString text;
    qsizetype kept = 0;
    for (const TEvent& event : plan) {
        const QString day = FormatDateTime(format, StartOf(event.Date));
        if (text.size() + day.size() > DueDatesWidth) break;
        text += day;
        ++kept;
    }
    if (kept < plan.size())
        ShowMessage(
            QStringLiteral("Sólo caben %1 de los %2 vencimientos en las fechas de vencimiento de la factura.")
                .arg(kept)
                .arg(plan.size()));
    return text;
}

QList<TIdDocument> TEventsCreatorController::InvoiceSlsToEventCollection(const QString& AIdInvoice) {
    TDBController& db = *FSetup.DBController();
    // Inside a transaction of the caller this one joins it, and so does every save below;
    // the numbering of the receivables reads committed.
    TTransaction transaction(db, TIsolation::ReadCommitted);
    // Two planners of one invoice run one after the other.
    const bool msSQL = db.DBType() == TDBType::dbtMSSQL;
    auto lock = db.GetQuery({QStringLiteral("SELECT ID_INV_SLS FROM INVOICES_SLS%1")
                                 .arg(msSQL ? QStringLiteral(" WITH (UPDLOCK, ROWLOCK)") : QString()),
                             QStringLiteral("WHERE ID_INV_SLS = :prmID_INV_SLS%1")
                                 .arg(msSQL ? QString() : QStringLiteral(" WITH LOCK"))});
    lock->SetKeyParam(QStringLiteral("prmID_INV_SLS"), AIdInvoice, 32);
    lock->Open();
    lock.reset();

    if (!FInvoices) FInvoices = std::make_unique<TInvSlsModel>(db, FSetup.DisplayFormats(), false);
    const auto invoice = FInvoices->LoadDocument(AIdInvoice);
    if (Model().ExistsForInvoice(AIdInvoice))
        throw Exception(QStringLiteral("La factura ya tiene eventos de cobro."));
    if (invoice->Field(QStringLiteral("CD_PAYMENT_FORM")).AsString().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("No existe ninguna Forma de Pago asociada"));
        return {};
    }
    const auto form = LoadPaymentForm(invoice->Field(QStringLiteral("CD_PAYMENT_FORM")).AsString());
    const TCustomerPayConditions conditions =
        PayConditionsOf(invoice->Field(QStringLiteral("CD_CUSTOMER")).AsString());
    TEventPlan plan = GetDueDates(invoice->Field(QStringLiteral("DTE_INV_SLS")).AsDateTime().date(), *form);
    DisplaceDates(plan, conditions);
    AssignImports(plan, *form, invoice->Field(QStringLiteral("IMP_TOTAL")).AsFixed());

    if (!FRun) {
        FInitialState.clear();
        FEventsSeries.clear();
    }
    // The invoice's receivables are numbered in one step.
    if (!plan.isEmpty())
        FSeries->ReserveNumbers(DocumentTypes::EvtCol, EventsSeriesOf(*invoice),
                                static_cast<int>(plan.size()));
    const auto reserved = qScopeGuard([this] { FSeries->DropReservedNumbers(); });
    QList<TIdDocument> made;
    for (const TEvent& event : plan)
        made << CreateEventCollection(event.Date, event.Import, *invoice);
    transaction.Commit();
    return made;
}

QString TEventsCreatorController::EventsSeriesOf(const TInvoiceSlsOrm& AInvoice) {
    const QString invoiceSeries = AInvoice.Field(QStringLiteral("CD_SERIES")).AsString();
    if (FEventsSeries.isEmpty() || FInvoiceSeries != invoiceSeries) {
        FEventsSeries = FSeries->GetSerieEventsFor(invoiceSeries);
        FInvoiceSeries = invoiceSeries;
    }
    return FEventsSeries;
}

TIdDocument TEventsCreatorController::CreateEventCollection(const QDate& ADue, TFixed AAmount,
                                                            const TInvoiceSlsOrm& AInvoice) {
    if (FInitialState.isEmpty()) {
        TWorkflowsController workflow(FSetup);
        workflow.SetDocumentType(DocumentTypes::EvtCol);
        FInitialState = workflow.GetInitialState();
    }
    const QString series = EventsSeriesOf(AInvoice);
    TEventCollectionOrm receivable(FSetup.DisplayFormats());
    receivable.DisableCalcs();
    receivable.New();
    receivable.Field(QStringLiteral("ID_EVT_COL")).SetAsString(TfwTools::GetNewDocID());
    receivable.Field(QStringLiteral("CD_SERIES")).SetAsString(series);
    receivable.Field(QStringLiteral("NM_EVT_COL")).SetAsInteger(FSeries->GetNextNumber(series));
    receivable.Field(QStringLiteral("DTE_EVT_COL")).SetAsDateTime(StartOf(QDate::currentDate()));
    receivable.Field(QStringLiteral("DTE_DUE")).SetAsDateTime(StartOf(ADue));
    receivable.Field(QStringLiteral("CD_DOC_STATE")).SetAsString(FInitialState);
    receivable.Field(QStringLiteral("IMP_EVENT")).SetAsFixed(FigureCents(AAmount));
    receivable.Field(QStringLiteral("ID_INV_SLS"))
        .SetAsString(AInvoice.Field(QStringLiteral("ID_INV_SLS")).AsString());
    for (const char* column : InvoiceCopies)
        CopyIfSet(AInvoice, receivable, QLatin1String(column));
    receivable.Post();
    Model().InsertDocument(*FSeries, receivable);

    TIdDocument made;
    made.DS_DOCUMENT = TIdDocument::PartyText(AInvoice.Field(QStringLiteral("CD_CUSTOMER")).AsString(),
                                              AInvoice.Field(QStringLiteral("DS_CUSTOMER")).AsString());
    made.MODULE_ORIGIN = TAppModule::amInvoicesSls;
    made.TYPE_ORIGIN = InvSlsKind().Caption;
    made.ID_DOC_ORIGIN = AInvoice.Field(QStringLiteral("ID_INV_SLS")).AsString();
    made.CD_SERIE_ORIGIN = AInvoice.Field(QStringLiteral("CD_SERIES")).AsString();
    made.NUMBER_ORIGIN = static_cast<qint32>(AInvoice.Field(QStringLiteral("NM_INV_SLS")).AsInteger());
    made.TEXT_ORIGIN = TIdDocument::DocumentText(made.CD_SERIE_ORIGIN, made.NUMBER_ORIGIN);
    made.TYPE_TARGET = EvtColKind().Caption;
    made.MODULE_TARGET = TAppModule::amEventsCollection;
    made.ID_DOC_TARGET = receivable.Field(QStringLiteral("ID_EVT_COL")).AsString();
    made.CD_SERIE_TARGET = series;
    made.NUMBER_TARGET = static_cast<qint32>(receivable.Field(QStringLiteral("NM_EVT_COL")).AsInteger());
    made.TEXT_TARGET = TIdDocument::DocumentText(series, made.NUMBER_TARGET);
    made.DTE_TARGET = receivable.Field(QStringLiteral("DTE_DUE")).AsDateTime();
    made.IMP_NET_TARGET = receivable.Field(QStringLiteral("IMP_EVENT")).AsFixed();
    made.IMP_TOTAL_TARGET = TFixed::FromInteger(-1);
    return made;
}

QList<TIdDocument>
TInvoiceReceivablesPlanner::InvoiceSlsToEventCollection(TSetup& ASetup, const QString& AIdInvoice,
                                                        const TShowMessageEvent& AShowMessage) {
    TEventsCreatorController planner(ASetup);
    planner.SetOnShowMessage(AShowMessage);
    return planner.InvoiceSlsToEventCollection(AIdInvoice);
}

namespace {

// One planner for every invoice of the run, on the enterprise it was made for.
class TReceivablesRun final : public IInvoiceReceivables {
public:
    explicit TReceivablesRun(TSetup& ASetup) : FPlanner(ASetup, true) {}

    QList<TIdDocument> InvoiceSlsToEventCollection(TSetup&, const QString& AIdInvoice,
                                                   const TShowMessageEvent& AShowMessage) override {
        FPlanner.SetOnShowMessage(AShowMessage);
        return FPlanner.InvoiceSlsToEventCollection(AIdInvoice);
    }
    QString GetDS_DUE_DATES(TSetup&, const QString& ACustomer, const QDateTime& ADate,
                            const QString& APaymentForm, const TShowMessageEvent& AShowMessage) override {
        FPlanner.SetOnShowMessage(AShowMessage);
        return FPlanner.GetDS_DUE_DATES(ACustomer, ADate.date(), APaymentForm);
    }

private:
    TEventsCreatorController FPlanner;
};

} // namespace

std::unique_ptr<IInvoiceReceivables> TInvoiceReceivablesPlanner::ForRun(TSetup& ASetup) {
    return std::make_unique<TReceivablesRun>(ASetup);
}

QString TInvoiceReceivablesPlanner::GetDS_DUE_DATES(TSetup& ASetup, const QString& ACustomer,
                                                    const QDateTime& ADate, const QString& APaymentForm,
                                                    const TShowMessageEvent& AShowMessage) {
    TEventsCreatorController planner(ASetup);
    planner.SetOnShowMessage(AShowMessage);
    return planner.GetDS_DUE_DATES(ACustomer, ADate.date(), APaymentForm);
}
