#pragma once

#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ReportExport.h"

#include <QDialog>

#include <memory>

class QProgressDialog;
class QRadioButton;
class QSpinBox;

struct TReportExportDialogTexts {
    QString Caption = QStringLiteral("Export options");
    QString AllPages = QStringLiteral("All pages");
    QString PageRange = QStringLiteral("Pages from");
    QString To = QStringLiteral("to");
    QString Resolution = QStringLiteral("Resolution (dpi)");
    QString Quality = QStringLiteral("JPEG quality");
    QString Progress = QStringLiteral("Preparing the report...");
    QString Cancel = QStringLiteral("Cancel");

    static TReportExportDialogTexts Spanish();
    // Spanish for every Spanish locale code, English otherwise.
    static TReportExportDialogTexts ForLanguage(TLanguageLocation ALanguage);
};

// The options of one export: the pages, and for pictures their resolution and quality.
class TReportExportDialog : public QDialog {
    Q_OBJECT
public:
    TReportExportDialog(TReportExportFormat format, int pageCount, const TReportExportOptions& options,
                        QWidget* parent = nullptr, const TReportExportDialogTexts& texts = {});
    TReportExportOptions Options() const;

private:
    TReportExportOptions FOptions;
    QRadioButton* FAllPages = nullptr;
    QSpinBox* FFrom = nullptr;
    QSpinBox* FTo = nullptr;
    QSpinBox* FDpi = nullptr;
    QSpinBox* FQuality = nullptr;
};

// Shows the dialog modally; false when the user cancels. Fits TReportOutput::SetOptionsDialog.
bool AskReportExportOptions(QWidget* parent, TReportExportFormat format, int pageCount,
                            TReportExportOptions& options, const TReportExportDialogTexts& texts = {});

// The progress of one report output, in a window that appears when the work lasts more than
// half a second and goes with the object. Its Cancel stops the output.
class TReportProgressWindow {
public:
    TReportProgressWindow(QWidget* parent, const TReportExportDialogTexts& texts = {});
    ~TReportProgressWindow();
    TReportProgressWindow(const TReportProgressWindow&) = delete;
    TReportProgressWindow& operator=(const TReportProgressWindow&) = delete;

    // Fits TReportProgress: false once the user has cancelled.
    bool Step(int done, int total);

private:
    std::unique_ptr<QProgressDialog> FDialog;
};
