#pragma once

#include "Corvelan.ReportData.h"
#include "Corvelan.ReportTemplate.h"

// Plain templates to start from: the template of a new report and one per kind of output.

// An empty A4 portrait page with the report's name.
TReportTemplate BlankReportTemplate(const QString& name);

// A list: title, column captions on every page, one line per row of `dataset` (as many
// fields as fit across the page; landscape for wide datasets), the number of rows and the
// page numbers.
TReportTemplate DefaultListTemplate(const TReportDataset& dataset, const QString& title);

// A printed document: the fields of `header` at the top of every page, the rows of `lines`
// in columns breaking across pages, page numbers at the foot and the sums of the numeric
// columns after the last line.
TReportTemplate DefaultDocumentTemplate(const TReportDataset& header, const TReportDataset& lines,
                                        const QString& title);

// The expression text of a field: "Dataset"."Field".
QString ReportFieldReference(const QString& dataset, const QString& field);
// A name of the expression language in double quotes (quotes inside doubled): "User Code".
QString ReportQuotedName(const QString& name);
