#pragma once

#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportPrepared.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>

// Prepared pages written to files:
//   PDF   one page per page, fonts embedded, text selectable
//   HTML  one file; pages as positioned blocks, pictures inline as PNG
//   RTF   rows of texts as table rows (frames become cell borders), pictures as PNG;
//         free lines and boxes are left out
//   BMP, JPEG  one picture per page: the first at the given path, the others beside it
//         with "_2", "_3", ... before the extension
//   TIFF  one file holding one picture per page
//   TXT   texts placed on a character grid; no frames, no empty lines, empty columns
//         dropped, a form feed between pages
//   CSV   one line per row of texts, cells separated by ";", quoted only when needed;
//         page footers and repeated headers are left out
enum class TReportExportFormat { Pdf, Html, Rtf, Bmp, Jpeg, Tiff, Text, Csv };

struct TReportExportOptions {
    int FromPage = 1;
    int ToPage = 0; // 0: the last page
    int ImageDpi = 150;
    int JpegQuality = 90;
};

// ".pdf", ".html", ".rtf", ".bmp", ".jpg", ".tiff", ".txt", ".csv"
QString ReportExportExtension(TReportExportFormat format);

// Writes the pages in the range and answers the files written. A failed or cancelled export
// leaves no file behind. Raises EReportError or ESilentAbort (cancelled through `progress`).
QStringList ExportReport(const TPreparedReport& report, TReportExportFormat format, const QString& path,
                         const TReportExportOptions& options = {}, const TReportProgress& progress = {});

// The documents themselves, for the pages given.
using TPreparedPages = std::vector<const TPreparedPage*>;
QByteArray ReportToText(const TPreparedPages& pages);
QByteArray ReportToCsv(const TPreparedPages& pages);
QByteArray ReportToHtml(const TPreparedPages& pages, const QString& title);
QByteArray ReportToRtf(const TPreparedPages& pages);

// A multi-page TIFF (RGB, PackBits) written page by page into `device`.
class TReportTiffWriter {
public:
    TReportTiffWriter(QIODevice& device, int pageCount);
    void AddPage(const QImage& image);

private:
    void Write(const QByteArray& bytes);
    QIODevice& FDevice;
    int FPageCount;
    int FPage = 0;
    quint32 FOffset = 0;
};
