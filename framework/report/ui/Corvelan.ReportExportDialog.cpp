#include "Corvelan.ReportExportDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSpinBox>

namespace {

QSpinBox* SpinBox(QWidget* parent, const char* name, int minimum, int maximum, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

bool IsPicture(TReportExportFormat format) {
    return format == TReportExportFormat::Bmp || format == TReportExportFormat::Jpeg ||
           format == TReportExportFormat::Tiff;
}

} // namespace

TReportExportDialogTexts TReportExportDialogTexts::Spanish() {
    TReportExportDialogTexts texts;
    texts.Caption = QStringLiteral("Opciones de exportación");
    texts.AllPages = QStringLiteral("Todas las páginas");
    texts.PageRange = QStringLiteral("Páginas desde");
    texts.To = QStringLiteral("hasta");
    texts.Resolution = QStringLiteral("Resolución (ppp)");
    texts.Quality = QStringLiteral("Calidad JPEG");
    texts.Progress = QStringLiteral("Preparando el informe...");
    texts.Cancel = QStringLiteral("Cancelar");
    return texts;
}

TReportExportDialogTexts TReportExportDialogTexts::ForLanguage(TLanguageLocation ALanguage) {
    return IsSpanishLanguage(ALanguage) ? Spanish() : TReportExportDialogTexts();
}

TReportExportDialog::TReportExportDialog(TReportExportFormat format, int pageCount,
                                         const TReportExportOptions& options, QWidget* parent,
                                         const TReportExportDialogTexts& texts)
    : QDialog(parent), FOptions(options) {
    setObjectName(QStringLiteral("ReportExportDialog"));
    setWindowTitle(texts.Caption);
    const int pages = std::max(pageCount, 1);
    auto* form = new QFormLayout(this);
    FAllPages = new QRadioButton(texts.AllPages, this);
    FAllPages->setObjectName(QStringLiteral("RadioAllPages"));
    auto* range = new QRadioButton(texts.PageRange, this);
    range->setObjectName(QStringLiteral("RadioPageRange"));
    const bool whole = options.FromPage <= 1 && (options.ToPage <= 0 || options.ToPage >= pages);
    FAllPages->setChecked(whole);
    range->setChecked(!whole);
    FFrom = SpinBox(this, "SpinFromPage", 1, pages, std::clamp(options.FromPage, 1, pages));
    FTo = SpinBox(this, "SpinToPage", 1, pages,
                  options.ToPage <= 0 ? pages : std::clamp(options.ToPage, 1, pages));
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(range);
    rangeRow->addWidget(FFrom);
    rangeRow->addWidget(new QLabel(texts.To, this));
    rangeRow->addWidget(FTo);
    form->addRow(FAllPages);
    form->addRow(rangeRow);
    // Typing a page chooses the range.
    for (QSpinBox* spin : {FFrom, FTo})
        connect(spin, &QSpinBox::valueChanged, range, [range] { range->setChecked(true); });
    if (IsPicture(format)) {
        FDpi = SpinBox(this, "SpinResolution", 36, 600, options.ImageDpi);
        form->addRow(texts.Resolution, FDpi);
    }
    if (format == TReportExportFormat::Jpeg) {
        FQuality = SpinBox(this, "SpinQuality", 10, 100, options.JpegQuality);
        form->addRow(texts.Quality, FQuality);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

TReportExportOptions TReportExportDialog::Options() const {
    TReportExportOptions options = FOptions;
    options.FromPage = FAllPages->isChecked() ? 1 : FFrom->value();
    options.ToPage = FAllPages->isChecked() ? 0 : std::max(FFrom->value(), FTo->value());
    if (FDpi) options.ImageDpi = FDpi->value();
    if (FQuality) options.JpegQuality = FQuality->value();
    return options;
}

bool AskReportExportOptions(QWidget* parent, TReportExportFormat format, int pageCount,
                            TReportExportOptions& options, const TReportExportDialogTexts& texts) {
    TReportExportDialog dialog(format, pageCount, options, parent, texts);
    if (dialog.exec() != QDialog::Accepted) return false;
    options = dialog.Options();
    return true;
}

TReportProgressWindow::TReportProgressWindow(QWidget* parent, const TReportExportDialogTexts& texts)
    : FDialog(std::make_unique<QProgressDialog>(texts.Progress, texts.Cancel, 0, 0, parent)) {
    FDialog->setObjectName(QStringLiteral("ReportProgress"));
    FDialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    FDialog->setMinimumDuration(500);
    // Kept open and its cancellation kept until the output ends.
    FDialog->setAutoReset(false);
    FDialog->setAutoClose(false);
}

TReportProgressWindow::~TReportProgressWindow() = default;

bool TReportProgressWindow::Step(int done, int total) {
    if (FDialog->wasCanceled()) return false;
    FDialog->setMaximum(std::max(total, done));
    FDialog->setValue(done);
    return !FDialog->wasCanceled();
}
