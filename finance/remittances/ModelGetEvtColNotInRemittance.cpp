#include "ModelGetEvtColNotInRemittance.h"

#include "Corvelan.Query.h"
#include "IntlRemittancesSls.h"

#include <QDateTime>

#include <algorithm>

namespace {

struct TSelection {
    QStringList Conditions;
    QVariantMap Params;
};

TSelection Selection(const TFilterEvtColOrm& AFilter) {
    TSelection selection;
    selection.Conditions << QStringLiteral("EVC.ID_REM_SLS IS NULL");
    const auto equal = [&](const QString& AColumn, const QString& AField) {
        selection.Conditions << QStringLiteral("EVC.%1 = :prm%1").arg(AColumn);
        selection.Params.insert(QStringLiteral("prm") + AColumn, AFilter.Field(AField).AsString());
    };
    if (!AFilter.Field(QStringLiteral("CD_CUSTOMER")).AsString().trimmed().isEmpty())
        equal(QStringLiteral("CD_CUSTOMER"), QStringLiteral("CD_CUSTOMER"));
    if (AFilter.Uses(QStringLiteral("USE_HIS_DOCUMENT")))
        equal(QStringLiteral("HIS_DOCUMENT"), QStringLiteral("HIS_DOCUMENT"));
    if (AFilter.Uses(QStringLiteral("USE_AGENT")))
        equal(QStringLiteral("CD_AGENT"), QStringLiteral("CD_AGENT"));
    if (AFilter.Uses(QStringLiteral("USE_ADDRESS")))
        equal(QStringLiteral("ADDR_LINE_1"), QStringLiteral("ADDRESS"));
    const TOrmField& before = AFilter.Field(QStringLiteral("DTE_BEFORE"));
    if (AFilter.Uses(QStringLiteral("USE_DTE_BEFORE")) && !before.IsNull()) {
        // The whole limit day, whatever its time.
        selection.Conditions << QStringLiteral("EVC.DTE_EVT_COL < :prmDTE_AFTER_LIMIT");
        selection.Params.insert(QStringLiteral("prmDTE_AFTER_LIMIT"),
                                QDateTime(before.AsDateTime().date().addDays(1), QTime(0, 0)));
    }
    return selection;
}

QString Where(const TSelection& ASelection) {
    return QStringLiteral("WHERE ") + ASelection.Conditions.join(QStringLiteral(" AND "));
}

// The receivable's columns in the record's order; its notes stay unread (a candidate
// shows none, and a line's membership does not need them).
QString Columns() {
    QStringList items;
    for (const TRecordColumn& column : EvtColKind().Header) {
        QString item = SelectItem(column, QStringLiteral("EVC"));
        if (item.isEmpty()) continue;
        if (column.Column.Name == QLatin1String("NOTES"))
            item = QStringLiteral("CAST(NULL AS BLOB SUB_TYPE TEXT) AS NOTES");
        items << item;
    }
    return items.join(QStringLiteral(", "));
}

// A candidate with the keys it is listed by.
struct TCandidate {
    QString Series;
    qint64 Number = 0;
    std::unique_ptr<TEventCollectionOrm> Event;
};

// The row selected with the record's own columns in its order: copied by position.
void CopyByPosition(const TQuery& AQuery, TCustomOrm& ARecord) {
    ARecord.Edit();
    for (int i = 0; i < AQuery.FieldCount(); ++i)
        ARecord.DataSet().Field(i).SetAsVariant(AQuery.Value(i));
    ARecord.Post();
}

} // namespace

TGetEvtColNotInRemittanceModel::TGetEvtColNotInRemittanceModel(TDBController& ADBController,
                                                               const TDisplayFormats& ADisplayFormats,
                                                               bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    OrderBy().clear();
    if (AInitialize) DoInitialize();
}

TGetEvtColNotInRemittanceModel::~TGetEvtColNotInRemittanceModel() = default;

TEventCollectionList TGetEvtColNotInRemittanceModel::GetPendingEvents(const TFilterEvtColOrm& AFilter,
                                                                      TCancellableProgress* AProgress,
                                                                      const QSet<QString>& AExcluded) {
    FCanceled = false;
    const TSelection selection = Selection(AFilter);
    const auto cancelled = [&] { return FCanceled || (AProgress && AProgress->CancelRequested()); };
    // The count and the rows in one engine transaction: each of its own costs two page
    // writes that wait for the disk.
    TTransaction reading(DBController());
    auto count = DBController().GetQuery(
        {QStringLiteral("SELECT COUNT(*) AS HOW_MANY FROM EVENTS_COLLECTION EVC"), Where(selection)});
    count->SetParams(selection.Params);
    count->Open();
    if (AProgress) {
        AProgress->SetTitle(TIntlRemittancesSls::TextLoadingReceivables(Language));
        AProgress->SetMax(static_cast<int>(count->AsInteger(QStringLiteral("HOW_MANY"))));
    }
    // Sorted here, by series and number: the engine would sort the whole wide rows.
    auto rows = DBController().GetQuery(
        {QStringLiteral("SELECT %1 FROM EVENTS_COLLECTION EVC").arg(Columns()), Where(selection)});
    rows->SetParams(selection.Params);
    std::vector<TCandidate> candidates;
    // Each candidate is a copy of an empty one: its columns are declared once.
    const TEventCollectionOrm empty(DisplayFormats());
    rows->Open();
    const int id = rows->FieldIndex(QStringLiteral("ID_EVT_COL"));
    const int series = rows->FieldIndex(QStringLiteral("CD_SERIES"));
    const int number = rows->FieldIndex(QStringLiteral("NM_EVT_COL"));
    for (; !rows->Eof() && !cancelled(); rows->Next()) {
        TCandidate candidate{rows->Value(series).toString().trimmed(), rows->Value(number).toLongLong(),
                             nullptr};
        if (!AExcluded.contains(rows->Value(id).toString().trimmed())) {
            candidate.Event = std::make_unique<TEventCollectionOrm>(empty, TEventCollectionOrm::TCopy{});
            CopyByPosition(*rows, *candidate.Event);
        }
        if (AProgress) AProgress->StepUp(candidate.Series + u' ' + QString::number(candidate.Number));
        if (candidate.Event) candidates.push_back(std::move(candidate));
    }
    rows.reset();
    count.reset();
    reading.Commit();
    TEventCollectionList events;
    if (cancelled()) return events;
    std::sort(candidates.begin(), candidates.end(), [](const TCandidate& A, const TCandidate& B) {
        return A.Series != B.Series ? A.Series < B.Series : A.Number < B.Number;
    });
    events.reserve(candidates.size());
    for (TCandidate& candidate : candidates)
        events.push_back(std::move(candidate.Event));
    return events;
}

void TGetEvtColNotInRemittanceModel::AddAsLines(TRemittanceSlsOrm& ADocument,
                                                const std::vector<const TEventCollectionOrm*>& AEvents) {
    for (const TEventCollectionOrm* event : AEvents) {
        auto line = std::make_unique<TLinRemSlsOrm>(ADocument.DisplayFormats());
        line->New();
        for (int i = 0; i < line->DataSet().FieldCount(); ++i) {
            TOrmField& field = line->DataSet().Field(i);
            if (const TOrmField* source = event->FindField(field.FieldName()); source && !source->IsNull())
                field.SetAsVariant(source->AsVariant());
        }
        line->Post();
        line->LineState = rsNew;
        ADocument.AddLine(std::move(line));
    }
}

QSet<QString> TGetEvtColNotInRemittanceModel::LineIds(const TRemittanceSlsOrm& ADocument) {
    QSet<QString> ids;
    for (const auto& line : ADocument.Lines)
        ids.insert(line->Field(QStringLiteral("ID_EVT_COL")).AsString());
    return ids;
}
