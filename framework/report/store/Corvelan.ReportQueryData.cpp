#include "Corvelan.ReportQueryData.h"

#include "Corvelan.Query.h"

#include <QSqlField>
#include <QSqlRecord>

namespace {

TReportFieldType FieldTypeOf(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return TReportFieldType::Number;
    case QMetaType::QDate:
        return TReportFieldType::Date;
    case QMetaType::QDateTime:
        return TReportFieldType::DateTime;
    case QMetaType::QTime:
        return TReportFieldType::Time;
    case QMetaType::Bool:
        return TReportFieldType::Boolean;
    case QMetaType::QByteArray:
        return TReportFieldType::Bytes;
    default:
        return TReportFieldType::Text;
    }
}

} // namespace

std::shared_ptr<TMemoryDataset> DatasetFromQuery(const QString& userName, TQuery& query,
                                                 const std::function<bool(const TQuery&)>& keep) {
    auto dataset = std::make_shared<TMemoryDataset>(userName);
    const QSqlRecord& record = query.Record();
    const int count = query.FieldCount();
    for (int i = 0; i < count; ++i)
        dataset->AddField(query.FieldName(i), FieldTypeOf(record.field(i).metaType()));
    for (; !query.Eof(); query.Next()) {
        if (keep && !keep(query)) continue;
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row.append(query.Value(i));
        dataset->AppendRow(row);
    }
    return dataset;
}
