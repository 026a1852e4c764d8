#include "ReportCommissionsModel.h"

#include "Corvelan.Clock.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.FixedCents.h"
#include "Corvelan.Query.h"
#include "Corvelan.ReportData.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportExport.h"
#include "Corvelan.XPlatformTools.h"

#include <QDateTime>
#include <QFile>
#include <QHash>

namespace {

QString Trimmed(const TCustomOrm& ARow, const char* AColumn) {
    const TOrmField& field = ARow.Field(QLatin1String(AColumn));
    return field.IsNull() ? QString() : field.AsString().trimmed();
}

TFixed FixedOf(const QVariant& AValue) {
    return AValue.isNull() || AValue.toString().trimmed().isEmpty() ? TFixed()
                                                                    : TFixed::Parse(AValue.toString());
}

TMemValue Cell(const TMemColumn& AColumn, const QVariant& AValue) {
    if (AValue.isNull()) return {};
    switch (AColumn.Kind) {
    case TMemColumnKind::Decimal:
        return FixedOf(AValue).Raw();
    case TMemColumnKind::Integer:
        return AValue.toLongLong();
    case TMemColumnKind::Text:
        break;
    }
    if (AValue.typeId() == QMetaType::QDateTime) return AValue.toDateTime().date().toString(Qt::ISODate);
    if (AValue.typeId() == QMetaType::QDate) return AValue.toDate().toString(Qt::ISODate);
    return AValue.toString();
}

// The table's current edit takes the query's values of the same-named columns.
void CopyColumns(const TQuery& AQuery, TMemTable& ATable) {
    for (int i = 0; i < AQuery.FieldCount(); ++i)
        if (const int column = ATable.ColumnOf(AQuery.FieldName(i)); column >= 0)
            ATable.SetField(column, Cell(ATable.Column(column), AQuery.Value(i)));
}

// A report dataset of the table's rows from AFirst to ALast: text, whole and decimal
// columns; "DTE_" columns as dates.
std::shared_ptr<TMemoryDataset> DatasetOf(const QString& AName, const TMemTable& ATable, int AFirst,
                                          int ALast) {
    auto dataset = std::make_shared<TMemoryDataset>(AName);
    for (int c = 0; c < ATable.ColumnCount(); ++c) {
        const TMemColumn& column = ATable.Column(c);
        TReportFieldType type =
            column.Kind == TMemColumnKind::Text ? TReportFieldType::Text : TReportFieldType::Number;
        if (column.Name.startsWith(QLatin1String("DTE_"))) type = TReportFieldType::Date;
        dataset->AddField(column.Name, type);
    }
    for (int row = AFirst; row <= ALast; ++row) {
        QVariantList values;
        for (int c = 0; c < ATable.ColumnCount(); ++c) {
            const TMemColumn& column = ATable.Column(c);
            const std::optional<qint64> number = ATable.Number(row, c);
            if (ATable.IsNull(row, c))
                values << QVariant();
            else if (column.Kind == TMemColumnKind::Decimal)
                values << ScaledDecimal::Format(*number, column.Size);
            else if (column.Kind == TMemColumnKind::Integer)
                values << *number;
            else if (column.Name.startsWith(QLatin1String("DTE_")))
                values << QDate::fromString(ATable.Text(row, c), Qt::ISODate);
            else
                values << ATable.Text(row, c);
        }
        dataset->AppendRow(values);
    }
    return dataset;
}

} // namespace

// The percentages read while a report runs, each read once.
class TReportCommissionsModel::TRates {
public:
    explicit TRates(const TDBController& ADB)
        : FAgent(ADB.GetQuery(DMReportCommissions::AgentPercentage())),
          FSpecial(ADB.GetQuery(DMReportCommissions::SpecialPercentage())),
          FGroup(ADB.GetQuery(DMReportCommissions::CustomerGroup())) {}

    TFixed Percentage(bool AByGroups, const QString& ACustomer, const QString& AAgent) {
        const TFixed own = AgentRate(AAgent);
        if (AByGroups) return own;
        if (const std::optional<TFixed> special = Special(AAgent, ACustomer)) return *special;
        const QString group = GroupOf(ACustomer);
        // Kept as the rule stands: a group above the agent gives a negative percentage.
        if (!group.isEmpty()) return FixedDifference(own, AgentRate(group));
        return own;
    }

private:
    TFixed AgentRate(const QString& ACode) {
        const auto known = FRates.constFind(ACode);
        if (known != FRates.constEnd()) return *known;
        FAgent->Close();
        FAgent->SetParam(QStringLiteral("prmCD_AGENT"), ACode);
        FAgent->Open();
        const TFixed rate = FAgent->Eof() ? TFixed() : FixedOf(FAgent->Value(0));
        FRates.insert(ACode, rate);
        return rate;
    }

    // None without a row or with an empty percentage. An agent's special percentages are
    // read together, the first time one of them is asked for.
    std::optional<TFixed> Special(const QString& AAgent, const QString& ACustomer) {
        auto agent = FSpecials.find(AAgent);
        if (agent == FSpecials.end()) {
            agent = FSpecials.insert(AAgent, {});
            FSpecial->Close();
            FSpecial->SetParam(QStringLiteral("prmCD_AGENT"), AAgent);
            FSpecial->Open();
            for (; !FSpecial->Eof(); FSpecial->Next()) {
                const QVariant rate = FSpecial->Value(1);
                agent->insert(FSpecial->Value(0).toString(),
                              rate.isNull() ? std::nullopt : std::optional<TFixed>(FixedOf(rate)));
            }
        }
        return agent->value(ACustomer, std::nullopt);
    }

    QString GroupOf(const QString& ACustomer) {
        const auto known = FGroups.constFind(ACustomer);
        if (known != FGroups.constEnd()) return *known;
        FGroup->Close();
        FGroup->SetParam(QStringLiteral("prmCD_CUSTOMER"), ACustomer);
        FGroup->Open();
        const QString group = FGroup->Eof() ? QString() : FGroup->Value(0).toString().trimmed();
        FGroups.insert(ACustomer, group);
        return group;
    }

    std::unique_ptr<TQuery> FAgent;
    std::unique_ptr<TQuery> FSpecial;
    std::unique_ptr<TQuery> FGroup;
    QHash<QString, TFixed> FRates;
    QHash<QString, QHash<QString, std::optional<TFixed>>> FSpecials;
    QHash<QString, QString> FGroups;
};

TReportCommissionsModel::TReportCommissionsModel(TDBController& ADBController,
                                                 const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats),
      FDM(std::make_unique<TDataModuleReportCommissions>(ADBController)),
      FReport(std::make_unique<TReportEngine>()) {
    if (AInitialize) DoInitialize();
}

TReportCommissionsModel::~TReportCommissionsModel() = default;

void TReportCommissionsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    for (TQuery* query : {FDM->QDocStates.get(), FDM->QSeries.get()}) {
        query->Close();
        query->Open();
    }
    Agents().Clear();
    Invoices().Clear();
}

void TReportCommissionsModel::FinalizeReports() {
    FReport->Datasets().Clear();
}

QDate TReportCommissionsModel::GetFirstDate() {
    const QDate today = TClock::Current().Now().date();
    return QDate(today.year(), today.month(), 1).addMonths(-1);
}

QDate TReportCommissionsModel::GetLastDate() {
    const QDate today = TClock::Current().Now().date();
    return QDate(today.year(), today.month(), 1).addDays(-1);
}

QString TReportCommissionsModel::EdgeCode(bool AGroups, bool AFirst) const {
    auto query = DBController().GetQuery(DMReportCommissions::EdgeCodes());
    query->SetParam(QStringLiteral("prmIS_GROUP"), AGroups ? QStringLiteral("Y") : QStringLiteral("N"));
    query->Open();
    return query->Eof() ? QString() : query->Value(AFirst ? 0 : 1).toString();
}

void TReportCommissionsModel::SetDefaultValues(TFilterReportCommissionsRow& AFilter) const {
    const auto date = [&AFilter](const char* AColumn, const QDate& ADay) {
        AFilter.Field(QLatin1String(AColumn)).SetAsDateTime(QDateTime(ADay, QTime(0, 0)));
    };
    const auto text = [&AFilter](const char* AColumn, const QString& AValue) {
        TOrmField& field = AFilter.Field(QLatin1String(AColumn));
        if (AValue.isEmpty())
            field.Clear();
        else
            field.SetAsString(AValue);
    };
    date("DATE_SINCE", GetFirstDate());
    date("DATE_UNTIL", GetLastDate());
    text("AGENT_SINCE", GetFirstCD_AGENT());
    text("AGENT_UNTIL", GetLastCD_AGENT());
    text("GROUP_SINCE", GetFirstCD_GROUP());
    text("GROUP_UNTIL", GetLastCD_GROUP());
    text("CD_SERIES", QStringLiteral("FV"));
    text("CD_DOC_STATE", QStringLiteral("IN_COURSE"));
    date("PRINT_DATE", TClock::Current().Now().date());
}

bool TReportCommissionsModel::ValidateFilter(const TFilterReportCommissionsRow& AFilter) const {
    const auto tell = [this](const QString& AText) {
        if (FMessage) FMessage(AText);
        return false;
    };
    if (AFilter.Field(QStringLiteral("DATE_SINCE")).IsNull() ||
        AFilter.Field(QStringLiteral("DATE_UNTIL")).IsNull())
        return tell(QStringLiteral("Ambas fechas son obligatorias"));
    const bool agents =
        !Trimmed(AFilter, "AGENT_SINCE").isEmpty() || !Trimmed(AFilter, "AGENT_UNTIL").isEmpty();
    const bool groups =
        !Trimmed(AFilter, "GROUP_SINCE").isEmpty() || !Trimmed(AFilter, "GROUP_UNTIL").isEmpty();
    if (agents && groups) return tell(QStringLiteral("Indique solo Agentes o Grupos"));
    return true;
}

TFixed TReportCommissionsModel::GetPrcCommission(bool AByGroups, const QString& ACustomer,
                                                 const QString& AAgent) const {
    TRates rates(DBController());
    return rates.Percentage(AByGroups, ACustomer, AAgent);
}

QString TReportCommissionsModel::CollectData(const TFilterReportCommissionsRow& AFilter,
                                             const std::function<QString()>& ATempFile) {
    const bool byGroups =
        Trimmed(AFilter, "AGENT_SINCE").isEmpty() && Trimmed(AFilter, "AGENT_UNTIL").isEmpty() &&
        (!Trimmed(AFilter, "GROUP_SINCE").isEmpty() || !Trimmed(AFilter, "GROUP_UNTIL").isEmpty());
    Agents().Clear();
    Invoices().Clear();
    auto agents = DBController().GetQuery(DMReportCommissions::AgentsInRange());
    agents->SetParam(QStringLiteral("prmSINCE"), Trimmed(AFilter, byGroups ? "GROUP_SINCE" : "AGENT_SINCE"));
    agents->SetParam(QStringLiteral("prmUNTIL"), Trimmed(AFilter, byGroups ? "GROUP_UNTIL" : "AGENT_UNTIL"));
    agents->Open();
    TRates rates(DBController());
    // A code without invoices has no row and no page.
    for (; !agents->Eof(); agents->Next()) {
        if (!AddInvoices(agents->Value(0).toString(), byGroups, AFilter, rates)) continue;
        Agents().Append();
        CopyColumns(*agents, Agents());
        Agents().Post();
    }
    PrepareReport();
    const QString path = ExportReport(ATempFile);
    TXPlatform::OpenDocument(path, [message = FMessage, path] {
        if (message) message(QStringLiteral("No hay ningún programa para abrir %1").arg(path));
    });
    return path;
}

bool TReportCommissionsModel::AddInvoices(const QString& ACode, bool AByGroups,
                                          const TFilterReportCommissionsRow& AFilter, TRates& ARates) {
    auto invoices = DBController().GetQuery(DMReportCommissions::Invoices(AByGroups));
    invoices->SetParam(QStringLiteral("prmCODE"), ACode);
    // By day: an invoice with a time on the last day still counts.
    const QDate since = AFilter.Field(QStringLiteral("DATE_SINCE")).AsDateTime().date();
    const QDate until = AFilter.Field(QStringLiteral("DATE_UNTIL")).AsDateTime().date();
    invoices->SetParam(QStringLiteral("prmDTE_SINCE"), QDateTime(since, QTime(0, 0)));
    invoices->SetParam(QStringLiteral("prmDTE_AFTER"), QDateTime(until.addDays(1), QTime(0, 0)));
    invoices->SetParam(QStringLiteral("prmCD_SERIES"), Trimmed(AFilter, "CD_SERIES"));
    invoices->SetParam(QStringLiteral("prmCD_DOC_STATE"), Trimmed(AFilter, "CD_DOC_STATE"));
    invoices->Open();
    if (invoices->Eof()) return false;
    TMemTable& table = Invoices();
    const int percentage = table.ColumnOf(QStringLiteral("PRC_COMMISSION"));
    const int commission = table.ColumnOf(QStringLiteral("IMP_COMMISSION"));
    const int net = table.ColumnOf(QStringLiteral("IMP_NET"));
    const int agent = table.ColumnOf(QStringLiteral("CD_AGENT"));
    const int figures[] = {table.ColumnOf(QStringLiteral("IMP_RAW")), net,
                           table.ColumnOf(QStringLiteral("IMP_TOTAL"))};
    const int customer = invoices->FieldIndex(QStringLiteral("CD_CUSTOMER"));
    // The table's column of each column of the query, found once.
    std::vector<int> columns;
    for (int i = 0; i < invoices->FieldCount(); ++i)
        columns.push_back(table.ColumnOf(invoices->FieldName(i)));
    std::vector<TMemRow> rows;
    for (; !invoices->Eof(); invoices->Next()) {
        TMemRow row(size_t(table.ColumnCount()));
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i] >= 0)
                row[size_t(columns[i])] = Cell(table.Column(columns[i]), invoices->Value(int(i)));
        row[size_t(agent)] = ACode;
        const TFixed rate = ARates.Percentage(AByGroups, invoices->Value(customer).toString(), ACode);
        const TFixed amount = std::holds_alternative<qint64>(row[size_t(net)])
                                  ? TFixed::FromRaw(std::get<qint64>(row[size_t(net)]))
                                  : TFixed();
        row[size_t(percentage)] = rate.Raw();
        row[size_t(commission)] = CentsPercentage(amount, rate).Raw();
        // The invoice's figures as it shows and prints them, so that a sum adds up what is printed.
        for (const int figure : figures)
            if (auto* value = figure < 0 ? nullptr : std::get_if<qint64>(&row[size_t(figure)]))
                *value = FigureCents(TFixed::FromRaw(*value)).Raw();
        rows.push_back(std::move(row));
    }
    table.AppendRows(std::move(rows));
    return true;
}

void TReportCommissionsModel::PrepareReport() {
    auto name = DBController().GetQuery(DMReportCommissions::EnterpriseName());
    name->Open();
    FReport->Clear();
    FReport->SetTemplate(
        DMReportCommissions::CommissionsTemplate(name->Eof() ? QString() : name->Value(0).toString()));
    TReportFormatSettings formats;
    formats.Display = DisplayFormats();
    FReport->SetFormatSettings(formats);
    FReport->SetDisplayFormats(DisplayFormats());
    FReport->SetLocale(DisplayLocale());
    FReport->ClearPreparedPages();
    // One run of the layout per agent: its pages number and sum on their own.
    const TMemTable& invoices = Invoices();
    if (Agents().IsEmpty()) {
        // Nothing matched: one page of titles.
        FReport->Datasets().Add(DatasetOf(QStringLiteral("Agents"), Agents(), 0, -1));
        FReport->Datasets().Add(DatasetOf(QStringLiteral("Invoices"), invoices, 0, -1));
        FReport->Prepare();
        return;
    }
    int first = 0;
    for (int agent = 0; agent < Agents().RowCount(); ++agent) {
        const QString code = Agents().Text(agent, 0);
        int last = first;
        while (last < invoices.RowCount() && invoices.Text(last, 0) == code)
            ++last;
        FReport->Datasets().Add(DatasetOf(QStringLiteral("Agents"), Agents(), agent, agent));
        FReport->Datasets().Add(DatasetOf(QStringLiteral("Invoices"), invoices, first, last - 1));
        FReport->Prepare();
        first = last;
    }
}

QString TReportCommissionsModel::ExportReport(const std::function<QString()>& ATempFile) const {
    const QString path = ATempFile() + QStringLiteral(".pdf");
    ::ExportReport(FReport->PreparedPages(), TReportExportFormat::Pdf, path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}
