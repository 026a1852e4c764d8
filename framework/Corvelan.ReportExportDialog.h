#pragma once

#include "Corvelan.ReportExport.h"

#include <QDialog>

class QRadioButton;
class QSpinBox;

struct TReportExportDialogTexts {
    QString Caption = QStringLiteral("Export options");
    QString AllPages = QStringLiteral("All pages");
    QString PageRange = QStringLiteral("Pages from");
    QString To = QStringLiteral("to");
    QString Resolution = QStringLiteral("Resolution (dpi)");
    QString Quality = QStringLiteral("JPEG quality");

    static TReportExportDialogTexts Spanish();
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
                            TReportExportOptions& options);
