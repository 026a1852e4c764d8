#pragma once

#include "Corvelan.ReportExport.h"
#include "Corvelan.ReportPrepared.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TReportPageWidget;

// Captions of the preview window; English unless the caller gives others.
struct TReportPreviewTexts {
    QString Caption = QStringLiteral("Preview: %1");
    QString PageWidth = QStringLiteral("Page width");
    QString WholePage = QStringLiteral("Whole page");
    QString Print = QStringLiteral("Print");
    QString Export = QStringLiteral("Export");
    QString Close = QStringLiteral("Close");
    QString Cancel = QStringLiteral("Cancel");
    QString Exported = QStringLiteral("Exported to %1");
    QString Printed = QStringLiteral("Sent to the printer");

    static TReportPreviewTexts Spanish();
};

// A window that shows prepared pages one at a time, with page navigation, zoom, printing
// and export. Keys: Page Down/Up next and previous page, Home/End first and last page,
// Ctrl++ and Ctrl+- zoom, Esc closes.
class TReportPreview : public QWidget {
    Q_OBJECT
public:
    // Asks where to export: answers the path (empty cancels) and sets the format.
    using TSaveChooser = std::function<QString(TReportExportFormat& format)>;
    // Sets the printer up; false cancels the printing.
    using TPrinterChooser = std::function<bool(QPrinter& printer)>;

    explicit TReportPreview(std::shared_ptr<const TPreparedReport> report, QWidget* parent = nullptr,
                            const TReportPreviewTexts& texts = {});

    int PageCount() const;
    int CurrentPage() const { return FPage; } // from 1
    double Zoom() const { return FZoom; }     // 1 is the real size
    void SetPage(int page);
    void SetZoom(double zoom);
    void SetSaveChooser(TSaveChooser chooser) { FSaveChooser = std::move(chooser); }
    void SetPrinterChooser(TPrinterChooser chooser) { FPrinterChooser = std::move(chooser); }

    void Print();
    void Export();
    // The last outcome shown in the window's message line.
    QString Message() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* Button(const QString& name, const QString& text, const QString& tip);
    void BuildToolBar(QWidget* bar);
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
    void ZoomStep(int direction);
    void ApplyZoomChoice(int index);
    void Refresh();
    void ShowMessage(const QString& text);
    template <typename TAction> void Guarded(TAction action);

    std::shared_ptr<const TPreparedReport> FReport;
    TReportPreviewTexts FTexts;
    int FPage = 1;
    double FZoom = 1;
    int FFitMode = 0; // 0 none, 1 page width, 2 whole page
    TSaveChooser FSaveChooser;
    TPrinterChooser FPrinterChooser;
    QSpinBox* FSpinPage = nullptr;
    QLabel* FPageCount = nullptr;
    QComboBox* FComboZoom = nullptr;
    QLabel* FMessage = nullptr;
    QScrollArea* FScroll = nullptr;
    TReportPageWidget* FPageWidget = nullptr;
};

// Opens the pages in a preview window of their own over `parent`, freed when it is closed.
// Export asks for the file through the program's save dialog, starting in `folder`, and
// writes the format of the file's extension (PDF when it has none of ours).
TReportPreview* OpenReportPreview(std::shared_ptr<const TPreparedReport> pages, QWidget* parent,
                                  const TReportPreviewTexts& texts, const QString& folder,
                                  Qt::WindowModality modality = Qt::NonModal);
