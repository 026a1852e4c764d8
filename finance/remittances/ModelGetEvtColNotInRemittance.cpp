#include "ModelGetEvtColNotInRemittance.h"

#include "Corvelan.Query.h"
#include "IntlRemittancesSls.h"

#include <QDateTime>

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

QString Columns() {
    QStringList items;
    for (const TRecordColumn& column : EvtColKind().Header)
        if (const QString item = SelectItem(column, QStringLiteral("EVC")); !item.isEmpty()) items << item;
    return items.join(QStringLiteral(", "));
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
    auto count = DBController().GetQuery(
        {QStringLiteral("SELECT COUNT(*) AS HOW_MANY FROM EVENTS_COLLECTION EVC"), Where(selection)});
    count->SetParams(selection.Params);
    count->Open();
    if (AProgress) {
        AProgress->SetTitle(TIntlRemittancesSls::TextLoadingReceivables(Language));
        AProgress->SetMax(static_cast<int>(count->AsInteger(QStringLiteral("HOW_MANY"))));
    }
    auto rows =
        DBController().GetQuery({QStringLiteral("SELECT %1 FROM EVENTS_COLLECTION EVC").arg(Columns()),
                                 Where(selection), QStringLiteral("ORDER BY EVC.CD_SERIES, EVC.NM_EVT_COL")});
    rows->SetParams(selection.Params);
    TEventCollectionList events;
    for (rows->Open(); !rows->Eof() && !cancelled(); rows->Next()) {
        auto event = std::make_unique<TEventCollectionOrm>(DisplayFormats());
        CopyRow(*rows, *event);
        const QString label =
            QStringLiteral("%1 %2").arg(event->Field(QStringLiteral("CD_SERIES")).AsString(),
                                        event->Field(QStringLiteral("NM_EVT_COL")).AsString());
        if (!AExcluded.contains(event->Field(QStringLiteral("ID_EVT_COL")).AsString()))
            events.push_back(std::move(event));
        if (AProgress) AProgress->StepUp(label);
    }
    if (cancelled()) events.clear();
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
