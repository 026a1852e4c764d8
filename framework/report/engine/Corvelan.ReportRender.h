#pragma once

#include "Corvelan.ReportPrepared.h"

#include <QFont>
#include <QPainter>

// The family drawn for a template's family: the Liberation fonts stand in for Arial, Times
// New Roman, Courier New and their relatives.
QString ReportFontFamily(const QString& family);
// The Qt flag of a text object's horizontal alignment.
Qt::Alignment ReportHorizontalAlignment(TReportHAlign align);
// A font of the template at its point size, without hinting so that it measures the same
// on every device.
QFont ReportQFont(const TReportFont& font);

// Text broken into lines for an object `width` mm wide (without the padding). Lines are
// split at "\n" and, with `wrap`, at word boundaries. Tops start at 0.
std::vector<TPreparedTextLine> LayoutReportText(const QString& text, const TReportFont& font, double width,
                                                bool wrap);

// The line followed by "…", shortened at its end so that both fit `width` mm: the mark of a
// text cut.
QString ReportLineCut(const QString& line, const TReportFont& font, double width);

// Draws one page with `pixelsPerMm` device pixels per millimetre, its top left corner at
// `origin` (device pixels). The painter's state is kept.
void RenderReportPage(QPainter& painter, const TPreparedPage& page, double pixelsPerMm, QPointF origin = {});

// A page as a picture of `dpi` dots per inch on white.
QImage RenderReportPageImage(const TPreparedPage& page, double dpi);
