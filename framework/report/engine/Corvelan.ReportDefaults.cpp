#include "Corvelan.ReportDefaults.h"

#include <cmath>

namespace {

constexpr double MinColumnWidth = 18;
constexpr double RowHeight = 5;

// Template texts show brackets only through doubled ones.
QString Literal(const QString& text) {
    return QString(text)
        .replace(QLatin1String("["), QLatin1String("[["))
        .replace(QLatin1String("]"), QLatin1String("]]"));
}

TReportObject Text(double left, double top, double width, double height, const QString& text) {
    TReportObject object;
    object.Rect = QRectF(left, top, width, height);
    object.Text = text;
    return object;
}

TReportObject Rule(double left, double top, double width) {
    TReportObject line;
    line.Kind = TReportObjectKind::Line;
    line.Rect = QRectF(left, top, width, 0);
    return line;
}

TReportFont Bold(double size) {
    TReportFont font;
    font.Size = size;
    font.Bold = true;
    return font;
}

TReportBand Band(TReportBandKind kind, double height) {
    TReportBand band;
    band.Kind = kind;
    band.Height = height;
    return band;
}

double ContentWidth(const TReportPage& page) {
    return page.Width - page.Left - page.Right;
}

// Column widths in hundredths of a millimetre keep the stored template short.
double ColumnWidth(double width, size_t columns) {
    return columns == 0 ? width : std::floor(width / double(columns) * 100) / 100;
}

std::vector<TReportField> ShownFields(const TReportDataset& dataset, int most) {
    std::vector<TReportField> fields;
    for (int i = 0; i < dataset.FieldCount() && int(fields.size()) < most; ++i)
        if (dataset.Field(i).Type != TReportFieldType::Bytes) fields.push_back(dataset.Field(i));
    return fields;
}

bool IsNumber(const TReportField& field) {
    return field.Type == TReportFieldType::Number;
}

// Captions in a header band and values in the data band, one column per field.
void AddColumns(const QString& dataset, const std::vector<TReportField>& fields, double width,
                TReportBand& captions, double captionTop, TReportBand& row) {
    const double column = ColumnWidth(width, fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        const TReportField& field = fields[i];
        const TReportHAlign align = IsNumber(field) ? TReportHAlign::Right : TReportHAlign::Left;
        TReportObject caption = Text(i * column, captionTop, column, RowHeight, Literal(field.DisplayName()));
        caption.Font = Bold(9);
        caption.HAlign = align;
        captions.Objects.push_back(caption);
        TReportObject value =
            Text(i * column, 0, column, RowHeight, u'[' + ReportFieldReference(dataset, field.Name) + u']');
        value.HAlign = align;
        value.CanGrow = !IsNumber(field);
        if (IsNumber(field)) value.Format = QStringLiteral("number:#,##0.##");
        row.Objects.push_back(value);
    }
    captions.Objects.push_back(Rule(0, captionTop + RowHeight, width));
}

TReportBand PageNumbers(double width) {
    TReportBand footer = Band(TReportBandKind::PageFooter, 8);
    footer.Objects.push_back(Rule(0, 1, width));
    TReportObject numbers = Text(0, 2, width, RowHeight, QStringLiteral("[Page] / [TotalPages]"));
    numbers.HAlign = TReportHAlign::Right;
    footer.Objects.push_back(numbers);
    return footer;
}

TReportObject Title(const QString& title, double width) {
    TReportObject text = Text(0, 0, width, 8, Literal(title));
    text.Font = Bold(14);
    return text;
}

} // namespace

QString ReportQuotedName(const QString& name) {
    return u'"' + QString(name).replace(QLatin1String("\""), QLatin1String("\"\"")) + u'"';
}

QString ReportFieldReference(const QString& dataset, const QString& field) {
    return ReportQuotedName(dataset) + u'.' + ReportQuotedName(field);
}

TReportTemplate BlankReportTemplate(const QString& name) {
    TReportTemplate report;
    report.Name = name;
    return report;
}

TReportTemplate DefaultListTemplate(const TReportDataset& dataset, const QString& title) {
    TReportTemplate report = BlankReportTemplate(title);
    if (ShownFields(dataset, 1000).size() > size_t(ContentWidth(report.Page) / MinColumnWidth))
        std::swap(report.Page.Width, report.Page.Height);
    const double width = ContentWidth(report.Page);
    const auto fields = ShownFields(dataset, int(width / MinColumnWidth));

    report.ReportTitle = Band(TReportBandKind::ReportTitle, 10);
    report.ReportTitle->Objects.push_back(Title(title, width));
    report.PageHeader = Band(TReportBandKind::PageHeader, RowHeight + 2);
    TReportDataSection section;
    section.Dataset = dataset.UserName();
    section.Row = Band(TReportBandKind::Data, RowHeight);
    section.Row.CanGrow = true;
    AddColumns(section.Dataset, fields, width, *report.PageHeader, 0, section.Row);
    report.Data.push_back(section);
    report.PageFooter = PageNumbers(width);
    report.Summary = Band(TReportBandKind::Summary, 8);
    report.Summary->Objects.push_back(Rule(0, 1, width));
    TReportObject count =
        Text(0, 2, width, RowHeight, QStringLiteral("[Count(%1)]").arg(ReportQuotedName(section.Dataset)));
    count.Font = Bold(9);
    report.Summary->Objects.push_back(count);
    return report;
}

TReportTemplate DefaultDocumentTemplate(const TReportDataset& header, const TReportDataset& lines,
                                        const QString& title) {
    TReportTemplate report = BlankReportTemplate(title);
    const double width = ContentWidth(report.Page);
    const auto headerFields = ShownFields(header, 12);
    const auto lineFields = ShownFields(lines, int(width / MinColumnWidth));

    // Title and header fields in two columns of "Label: value".
    report.PageHeader = Band(TReportBandKind::PageHeader, 0);
    TReportBand& top = *report.PageHeader;
    top.Objects.push_back(Title(title, width));
    const double half = width / 2;
    const double fieldsTop = 10;
    for (size_t i = 0; i < headerFields.size(); ++i) {
        const TReportField& field = headerFields[i];
        const double left = (i % 2) * half, y = fieldsTop + (i / 2) * RowHeight;
        TReportObject label = Text(left, y, half * 0.4, RowHeight, Literal(field.DisplayName()) + u':');
        label.Font = Bold(9);
        top.Objects.push_back(label);
        TReportObject value = Text(left + half * 0.4, y, half * 0.6, RowHeight,
                                   u'[' + ReportFieldReference(header.UserName(), field.Name) + u']');
        if (IsNumber(field)) value.Format = QStringLiteral("number:#,##0.00");
        top.Objects.push_back(value);
    }
    const double captionsTop = fieldsTop + ((headerFields.size() + 1) / 2) * RowHeight + 3;
    top.Height = captionsTop + RowHeight + 1;

    TReportDataSection section;
    section.Dataset = lines.UserName();
    section.Row = Band(TReportBandKind::Data, RowHeight);
    section.Row.CanGrow = true;
    AddColumns(section.Dataset, lineFields, width, top, captionsTop, section.Row);
    report.Data.push_back(section);
    report.PageFooter = PageNumbers(width);

    report.Summary = Band(TReportBandKind::Summary, RowHeight + 3);
    report.Summary->Objects.push_back(Rule(0, 1, width));
    const double column = ColumnWidth(width, lineFields.size());
    for (size_t i = 0; i < lineFields.size(); ++i)
        if (IsNumber(lineFields[i])) {
            TReportObject sum = Text(
                i * column, 2, column, RowHeight,
                QStringLiteral("[Sum(%1)]").arg(ReportFieldReference(section.Dataset, lineFields[i].Name)));
            sum.Font = Bold(9);
            sum.HAlign = TReportHAlign::Right;
            sum.Format = QStringLiteral("number:#,##0.00");
            report.Summary->Objects.push_back(sum);
        }
    return report;
}
