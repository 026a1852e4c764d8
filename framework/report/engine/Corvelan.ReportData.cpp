#include "Corvelan.ReportData.h"

#include "Corvelan.Exceptions.h"

#include <algorithm>

namespace {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

int TReportDataset::FieldIndex(const QString& name) const {
    const int count = FieldCount();
    for (int i = 0; i < count; ++i)
        if (SameName(Field(i).Alias, name)) return i;
    for (int i = 0; i < count; ++i)
        if (SameName(Field(i).Name, name)) return i;
    return -1;
}

TMemoryDataset::TMemoryDataset(QString userName) : FUserName(std::move(userName)) {}

QVariant TMemoryDataset::Value(int row, int field) const {
    const QVariantList& values = FRows.at(row);
    return field < values.size() ? values.at(field) : QVariant();
}

void TMemoryDataset::AddField(const QString& name, TReportFieldType type, const QString& alias) {
    FFields.push_back({name, alias, type});
}

void TMemoryDataset::SetAliases(const QStringList& lines) {
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        const QString name = line.left(eq).trimmed();
        for (TReportField& field : FFields)
            if (SameName(field.Name, name)) field.Alias = line.mid(eq + 1).trimmed();
    }
}

void TMemoryDataset::AppendRow(const QVariantList& values) {
    if (values.size() > qsizetype(FFields.size()))
        throw Exception(QStringLiteral("Dataset \"%1\": a row has %2 values for %3 fields")
                            .arg(FUserName)
                            .arg(values.size())
                            .arg(FFields.size()));
    FRows.push_back(values);
}

void TReportDataRegistry::Add(TReportDatasetPtr dataset) {
    if (!dataset) return;
    for (TReportDatasetPtr& existing : FDatasets)
        if (SameName(existing->UserName(), dataset->UserName())) {
            existing = std::move(dataset);
            return;
        }
    FDatasets.push_back(std::move(dataset));
}

void TReportDataRegistry::AddAll(const TReportDataRegistry& other) {
    for (const TReportDatasetPtr& dataset : other.FDatasets)
        Add(dataset);
}

bool TReportDataRegistry::Remove(const QString& name) {
    const auto it = std::find_if(FDatasets.begin(), FDatasets.end(),
                                 [&](const TReportDatasetPtr& d) { return SameName(d->UserName(), name); });
    if (it == FDatasets.end()) return false;
    FDatasets.erase(it);
    return true;
}

TReportDatasetPtr TReportDataRegistry::Find(const QString& name) const {
    for (const TReportDatasetPtr& dataset : FDatasets)
        if (SameName(dataset->UserName(), name)) return dataset;
    for (const TReportDatasetPtr& dataset : FDatasets)
        if (!dataset->KeyName().isEmpty() && SameName(dataset->KeyName(), name)) return dataset;
    return nullptr;
}

QStringList TReportDataRegistry::Names() const {
    QStringList names;
    for (const TReportDatasetPtr& dataset : FDatasets)
        names.append(dataset->UserName());
    return names;
}

void TReportVariables::AddCategory(const QString& name) {
    FEntries.push_back({name, QVariant()});
}

void TReportVariables::Set(const QString& name, const QString& expression) {
    const int index = IndexOf(name);
    if (index >= 0)
        FEntries[index].Value = expression;
    else
        FEntries.push_back({name, expression});
}

QVariant TReportVariables::Value(const QString& name) const {
    const int index = IndexOf(name);
    return index >= 0 ? FEntries[index].Value : QVariant();
}

QString TReportVariables::TextLiteral(const QString& value) {
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

int TReportVariables::IndexOf(const QString& name) const {
    for (size_t i = 0; i < FEntries.size(); ++i)
        if (SameName(FEntries[i].Name, name)) return int(i);
    return -1;
}
