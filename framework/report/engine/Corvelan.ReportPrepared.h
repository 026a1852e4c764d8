#pragma once

#include "Corvelan.ReportTemplate.h"

#include <QImage>
#include <QLineF>
#include <QRectF>

#include <vector>

// Pages made by the report engine, ready to be drawn or exported. All lengths are
// millimetres from the top left corner of the page.

struct TPreparedTextLine {
    QString Text;
    double Top = 0; // from the top of the item
    double Height = 0;
};

struct TPreparedItem {
    TReportObjectKind Kind = TReportObjectKind::Text;
    QRectF Rect;
    QRectF Clip; // when not empty, nothing is drawn outside it
    // Text
    std::vector<TPreparedTextLine> Lines;
    TReportFont Font;
    TReportHAlign HAlign = TReportHAlign::Left;
    quint32 Color = 0xff000000;
    quint32 Background = 0;
    TReportFrame Frame;
    // Image
    QImage Image;
    TReportImageFit Fit = TReportImageFit::KeepAspect;
    // Line (from the top left to the bottom right of Rect, which may be inverted) and box
    double LineWidth = 0.2;
    quint32 Fill = 0;

    QString PlainText() const;
};

// Horizontal room left and right of a text inside its object, and above and below it.
constexpr double ReportTextPaddingX = 0.7;
constexpr double ReportTextPaddingY = 0.3;

struct TPreparedBand {
    TReportBandKind Kind = TReportBandKind::Data;
    double Top = 0;
    double Height = 0;
    bool Clipped = false;  // drawn only inside its own height
    bool Repeated = false; // a group header printed again at the top of a page
    std::vector<TPreparedItem> Items;
};

struct TPreparedPage {
    double Width = 210;
    double Height = 297;
    int Number = 1; // within its own run of the template
    std::vector<TPreparedBand> Bands;
};

struct TPreparedReport {
    QString Name;
    std::vector<TPreparedPage> Pages;
};
