#include "Corvelan.ReportExport.h"

#include "Corvelan.ReportPdfJoin.h"
#include "Corvelan.ReportRender.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

TPreparedPages PagesInRange(const TPreparedReport& report, const TReportExportOptions& options) {
    const int count = int(report.Pages.size());
    if (count == 0) throw EReportError(QStringLiteral("The report has no prepared pages to export"));
    const int from = options.FromPage, to = options.ToPage <= 0 ? count : options.ToPage;
    if (from < 1 || from > to || to > count)
        throw EReportError(QStringLiteral("The pages %1 to %2 are not in the report, which has %3 pages")
                               .arg(from)
                               .arg(to)
                               .arg(count));
    TPreparedPages pages;
    for (int i = from - 1; i < to; ++i)
        pages.push_back(&report.Pages[i]);
    return pages;
}

void Step(const TReportProgress& progress, int done, int total) {
    if (progress && !progress(done, total)) throw ESilentAbort();
}

// A file written completely or not at all.
class TOutputFile {
public:
    explicit TOutputFile(const QString& path) : FFile(path) {
        if (!FFile.open(QIODevice::WriteOnly)) Fail();
    }
    QIODevice& Device() { return FFile; }
    void Write(const QByteArray& bytes) {
        if (FFile.write(bytes) != bytes.size()) Fail();
    }
    void Commit() {
        if (!FFile.commit()) Fail();
    }

private:
    [[noreturn]] void Fail() {
        throw EReportError(QStringLiteral("The report cannot be written to %1: %2")
                               .arg(FFile.fileName(), FFile.errorString()));
    }
    QSaveFile FFile;
};

// The pages written as one PDF into `device`; `nextPage` is asked before each page and
// stops the writing by answering false.
void WritePdf(QIODevice& device, const TPreparedPage* const* pages, size_t count, const QString& title,
              const QString& path, const std::function<bool(size_t)>& nextPage) {
    QPdfWriter writer(&device);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("Corvelan"));
    writer.setTitle(title);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const auto pageSize = [](const TPreparedPage& page) {
        return QPageSize(QSizeF(page.Width, page.Height), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    };
    writer.setPageSize(pageSize(*pages[0]));
    QPainter painter;
    if (!painter.begin(&writer))
        throw EReportError(QStringLiteral("The PDF file %1 cannot be started").arg(path));
    const double pixelsPerMm = writer.resolution() / 25.4;
    for (size_t i = 0; i < count; ++i) {
        if (!nextPage(i)) break;
        if (i > 0) {
            writer.setPageSize(pageSize(*pages[i]));
            writer.newPage();
        }
        RenderReportPage(painter, *pages[i], pixelsPerMm);
    }
    painter.end();
}

// Long reports are written in parts, each on a thread of its own, and the parts joined.
constexpr size_t MinPagesPerPart = 24;
constexpr size_t MaxPdfParts = 4;

size_t PdfParts(size_t pages) {
    const auto threads = size_t(std::max(1, QThread::idealThreadCount()));
    return std::min({threads, MaxPdfParts, pages / MinPagesPerPart});
}

// The parts of the PDF, or none when the user cancelled. The caller's thread reports the
// progress meanwhile.
QList<QByteArray> WritePdfParts(const TPreparedPages& pages, size_t parts, const QString& title,
                                const QString& path, const TReportProgress& progress) {
    QList<QByteArray> written(static_cast<qsizetype>(parts));
    std::vector<std::exception_ptr> failures(parts);
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
    size_t running = parts;
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<std::thread> threads;
    // every thread ends before its shared state goes, whatever the progress raises
    const auto joinAll = qScopeGuard([&] {
        stop = true;
        for (std::thread& thread : threads)
            thread.join();
    });
    for (size_t part = 0; part < parts; ++part) {
        const size_t from = pages.size() * part / parts, to = pages.size() * (part + 1) / parts;
        threads.emplace_back([&, part, from, to] {
            try {
                QBuffer buffer(&written[qsizetype(part)]);
                buffer.open(QIODevice::WriteOnly);
                WritePdf(buffer, pages.data() + from, to - from, title, path, [&](size_t) {
                    if (stop) return false;
                    ++done;
                    return true;
                });
            } catch (...) {
                failures[part] = std::current_exception();
                stop = true;
            }
            const std::lock_guard<std::mutex> lock(mutex);
            --running;
            ended.notify_one();
        });
    }
    bool cancelled = false;
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (running > 0) {
            ended.wait_for(lock, std::chrono::milliseconds(100));
            lock.unlock();
            if (!cancelled && progress && !progress(done, int(pages.size()))) cancelled = stop = true;
            lock.lock();
        }
    }
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    if (cancelled) throw ESilentAbort();
    return written;
}

void ExportPdf(const TPreparedPages& pages, const QString& title, const QString& path,
               const TReportProgress& progress) {
    TOutputFile file(path);
    const size_t parts = PdfParts(pages.size());
    const QByteArray joined =
        parts > 1 ? JoinWrittenPdfs(WritePdfParts(pages, parts, title, path, progress)) : QByteArray();
    if (!joined.isEmpty()) {
        file.Write(joined);
    } else {
        WritePdf(file.Device(), pages.data(), pages.size(), title, path, [&](size_t page) {
            Step(progress, int(page), int(pages.size()));
            return true;
        });
    }
    file.Commit();
}

QString NumberedPath(const QString& path, int page) {
    if (page == 1) return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("_%1").arg(page) + suffix);
}

QStringList ExportPictures(const TPreparedPages& pages, const char* format, const QString& path,
                           const TReportExportOptions& options, const TReportProgress& progress) {
    QStringList written;
    try {
        for (size_t i = 0; i < pages.size(); ++i) {
            Step(progress, int(i), int(pages.size()));
            const QString pagePath = NumberedPath(path, int(i) + 1);
            TOutputFile file(pagePath);
            QImageWriter writer(&file.Device(), format);
            writer.setQuality(options.JpegQuality);
            if (!writer.write(RenderReportPageImage(*pages[i], options.ImageDpi)))
                throw EReportError(QStringLiteral("The picture %1 cannot be written: %2")
                                       .arg(pagePath, writer.errorString()));
            file.Commit();
            written.append(pagePath);
        }
    } catch (...) {
        for (const QString& done : written)
            QFile::remove(done);
        throw;
    }
    return written;
}

void ExportTiff(const TPreparedPages& pages, const QString& path, const TReportExportOptions& options,
                const TReportProgress& progress) {
    TOutputFile file(path);
    TReportTiffWriter tiff(file.Device(), int(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) {
        Step(progress, int(i), int(pages.size()));
        tiff.AddPage(RenderReportPageImage(*pages[i], options.ImageDpi));
    }
    file.Commit();
}

void ExportDocument(const QByteArray& bytes, const QString& path) {
    TOutputFile file(path);
    file.Write(bytes);
    file.Commit();
}

// TIFF -----------------------------------------------------------------------------------

QByteArray PackBits(const uchar* data, int length) {
    QByteArray out;
    int i = 0;
    while (i < length) {
        int run = 1;
        while (i + run < length && run < 128 && data[i + run] == data[i])
            ++run;
        if (run >= 2) {
            out.append(char(1 - run));
            out.append(char(data[i]));
            i += run;
            continue;
        }
        int literal = 1;
        while (i + literal < length && literal < 128 &&
               !(i + literal + 1 < length && data[i + literal] == data[i + literal + 1]))
            ++literal;
        out.append(char(literal - 1));
        out.append(reinterpret_cast<const char*>(data + i), literal);
        i += literal;
    }
    return out;
}

QByteArray TiffStrip(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray strip;
    for (int y = 0; y < rgb.height(); ++y)
        strip += PackBits(rgb.constScanLine(y), rgb.width() * 3);
    return strip;
}

void Append16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void Append32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

void AppendEntry(QByteArray& out, quint16 tag, quint16 type, quint32 count, quint32 value) {
    Append16(out, tag);
    Append16(out, type);
    Append32(out, count);
    if (type == 3 && count == 1) {
        Append16(out, quint16(value));
        Append16(out, 0);
    } else {
        Append32(out, value);
    }
}

} // namespace

TReportTiffWriter::TReportTiffWriter(QIODevice& device, int pageCount)
    : FDevice(device), FPageCount(pageCount) {
    QByteArray header("II*\0", 4);
    Append32(header, 8);
    Write(header);
}

void TReportTiffWriter::Write(const QByteArray& bytes) {
    if (FDevice.write(bytes) != bytes.size())
        throw EReportError(
            QStringLiteral("The TIFF picture cannot be written: %1").arg(FDevice.errorString()));
    FOffset += quint32(bytes.size());
}

void TReportTiffWriter::AddPage(const QImage& image) {
    constexpr quint16 Short = 3, Long = 4, Rational = 5;
    constexpr int Entries = 14;
    const QByteArray strip = TiffStrip(image);
    const quint32 ifdSize = 2 + Entries * 12 + 4;
    const quint32 extra = FOffset + ifdSize; // bits per sample (3 shorts + pad), two rationals
    const quint32 stripOffset = extra + 8 + 16;
    const bool last = ++FPage >= FPageCount;
    const quint32 next = last ? 0 : stripOffset + quint32(strip.size()) + (strip.size() % 2);
    const quint32 dpi = quint32(qRound(image.dotsPerMeterX() * 0.0254));

    QByteArray ifd;
    Append16(ifd, Entries);
    AppendEntry(ifd, 256, Long, 1, quint32(image.width()));
    AppendEntry(ifd, 257, Long, 1, quint32(image.height()));
    AppendEntry(ifd, 258, Short, 3, extra);
    AppendEntry(ifd, 259, Short, 1, 32773); // PackBits
    AppendEntry(ifd, 262, Short, 1, 2);     // RGB
    AppendEntry(ifd, 273, Long, 1, stripOffset);
    AppendEntry(ifd, 277, Short, 1, 3);
    AppendEntry(ifd, 278, Long, 1, quint32(image.height()));
    AppendEntry(ifd, 279, Long, 1, quint32(strip.size()));
    AppendEntry(ifd, 282, Rational, 1, extra + 8);
    AppendEntry(ifd, 283, Rational, 1, extra + 16);
    AppendEntry(ifd, 284, Short, 1, 1);
    AppendEntry(ifd, 296, Short, 1, 2); // inches
    Append16(ifd, 297);                 // page number: this page and the count
    Append16(ifd, Short);
    Append32(ifd, 2);
    Append16(ifd, quint16(FPage - 1));
    Append16(ifd, quint16(FPageCount));
    Append32(ifd, next);
    for (int i = 0; i < 3; ++i)
        Append16(ifd, 8);
    Append16(ifd, 0);
    for (int i = 0; i < 2; ++i) {
        Append32(ifd, dpi);
        Append32(ifd, 1);
    }
    Write(ifd);
    Write(strip);
    if (strip.size() % 2) Write(QByteArray(1, '\0'));
}

QString ReportExportExtension(TReportExportFormat format) {
    switch (format) {
    case TReportExportFormat::Pdf:
        return QStringLiteral(".pdf");
    case TReportExportFormat::Html:
        return QStringLiteral(".html");
    case TReportExportFormat::Rtf:
        return QStringLiteral(".rtf");
    case TReportExportFormat::Bmp:
        return QStringLiteral(".bmp");
    case TReportExportFormat::Jpeg:
        return QStringLiteral(".jpg");
    case TReportExportFormat::Tiff:
        return QStringLiteral(".tiff");
    case TReportExportFormat::Text:
        return QStringLiteral(".txt");
    case TReportExportFormat::Csv:
        return QStringLiteral(".csv");
    }
    return {};
}

QStringList ExportReport(const TPreparedReport& report, TReportExportFormat format, const QString& path,
                         const TReportExportOptions& options, const TReportProgress& progress) {
    const TPreparedPages pages = PagesInRange(report, options);
    switch (format) {
    case TReportExportFormat::Pdf:
        ExportPdf(pages, report.Name, path, progress);
        break;
    case TReportExportFormat::Bmp:
        return ExportPictures(pages, "bmp", path, options, progress);
    case TReportExportFormat::Jpeg:
        return ExportPictures(pages, "jpeg", path, options, progress);
    case TReportExportFormat::Tiff:
        ExportTiff(pages, path, options, progress);
        break;
    case TReportExportFormat::Html:
        ExportDocument(ReportToHtml(pages, report.Name), path);
        break;
    case TReportExportFormat::Rtf:
        ExportDocument(ReportToRtf(pages), path);
        break;
    case TReportExportFormat::Text:
        ExportDocument(ReportToText(pages), path);
        break;
    case TReportExportFormat::Csv:
        ExportDocument(ReportToCsv(pages), path);
        break;
    }
    return {path};
}
