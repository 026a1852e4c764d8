#include "Corvelan.ReportPreview.h"

#include "Corvelan.InputDialogs.h"
#include "Corvelan.ReportRender.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const double ZoomLevels[] = {0.5, 0.75, 1.0, 1.5, 2.0, 3.0};
constexpr int FirstLevelIndex = 2; // after "Page width" and "Whole page"
constexpr int PageMargin = 12;

struct TFormatChoice {
    TReportExportFormat Format;
    const char* Filter;
};

const TFormatChoice FormatChoices[] = {
    {TReportExportFormat::Pdf, "PDF (*.pdf)"},   {TReportExportFormat::Html, "HTML (*.html)"},
    {TReportExportFormat::Rtf, "RTF (*.rtf)"},   {TReportExportFormat::Bmp, "BMP (*.bmp)"},
    {TReportExportFormat::Jpeg, "JPEG (*.jpg)"}, {TReportExportFormat::Tiff, "TIFF (*.tiff)"},
    {TReportExportFormat::Text, "Text (*.txt)"}, {TReportExportFormat::Csv, "CSV (*.csv)"}};

QStringList FormatFilters() {
    QStringList filters;
    for (const TFormatChoice& choice : FormatChoices)
        filters.append(QLatin1String(choice.Filter));
    return filters;
}

// The format of a file by its extension; a name without one of ours becomes a PDF.
TReportExportFormat FormatOfFile(QString& path) {
    for (const TFormatChoice& choice : FormatChoices)
        if (path.endsWith(ReportExportExtension(choice.Format), Qt::CaseInsensitive)) return choice.Format;
    path += ReportExportExtension(TReportExportFormat::Pdf);
    return TReportExportFormat::Pdf;
}

QString ChooseSaveFile(QWidget* parent, TReportExportFormat& format) {
    const QStringList filters = FormatFilters();
    QString selected = filters.first();
    QString path = QFileDialog::getSaveFileName(parent, QString(), QString(),
                                                filters.join(QStringLiteral(";;")), &selected);
    if (path.isEmpty()) return path;
    for (const TFormatChoice& choice : FormatChoices)
        if (selected == QLatin1String(choice.Filter)) format = choice.Format;
    if (!path.endsWith(ReportExportExtension(format), Qt::CaseInsensitive))
        path += ReportExportExtension(format);
    return path;
}

bool ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// Paints the current page at the preview's zoom.
class TReportPageWidget : public QWidget {
public:
    explicit TReportPageWidget(QWidget* parent) : QWidget(parent) {}

    void Show(const TPreparedPage* page, double zoom) {
        FPage = page;
        FZoom = zoom;
        if (page)
            setFixedSize(qRound(page->Width * PixelsPerMm()) + 2 * PageMargin,
                         qRound(page->Height * PixelsPerMm()) + 2 * PageMargin);
        update();
    }
    double PixelsPerMm() const { return FZoom * logicalDpiX() / 25.4; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().dark());
        if (!FPage) return;
        const double s = PixelsPerMm();
        const QRectF paper(PageMargin, PageMargin, FPage->Width * s, FPage->Height * s);
        painter.fillRect(paper, Qt::white);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.setClipRect(paper);
        RenderReportPage(painter, *FPage, s, paper.topLeft());
    }

private:
    const TPreparedPage* FPage = nullptr;
    double FZoom = 1;
};

TReportPreviewTexts TReportPreviewTexts::Spanish() {
    TReportPreviewTexts texts;
    texts.Caption = QStringLiteral("Vista previa: %1");
    texts.PageWidth = QStringLiteral("Ancho de página");
    texts.WholePage = QStringLiteral("Página entera");
    texts.Print = QStringLiteral("Imprimir");
    texts.Export = QStringLiteral("Exportar");
    texts.Close = QStringLiteral("Cerrar");
    texts.Cancel = QStringLiteral("Cancelar");
    texts.Exported = QStringLiteral("Exportado a %1");
    texts.Printed = QStringLiteral("Enviado a la impresora");
    return texts;
}

TReportPreview::TReportPreview(std::shared_ptr<const TPreparedReport> report, QWidget* parent,
                               const TReportPreviewTexts& texts)
    : QWidget(parent, Qt::Window), FReport(report ? std::move(report) : std::make_shared<TPreparedReport>()),
      FTexts(texts),
      FSaveChooser([this](TReportExportFormat& format) { return ChooseSaveFile(this, format); }),
      FPrinterChooser([this](QPrinter& printer) { return ChoosePrinter(this, printer); }) {
    setObjectName(QStringLiteral("ReportPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(FTexts.Caption.arg(FReport->Name));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QWidget(this);
    BuildToolBar(bar);
    layout->addWidget(bar);
    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("ScrollPages"));
    FScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FPageWidget = new TReportPageWidget(FScroll);
    FPageWidget->setObjectName(QStringLiteral("PageView"));
    FScroll->setWidget(FPageWidget);
    FScroll->installEventFilter(this);
    FScroll->viewport()->installEventFilter(this);
    layout->addWidget(FScroll, 1);
    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("TextMessage"));
    layout->addWidget(FMessage);
    installEventFilter(this);
    // A page's height where the screen has it, the window and its title bar inside the screen.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 900, 1000);
    resize(std::min(900, area.width() - 16), std::min(1000, area.height() - 48));
    Refresh();
}

QToolButton* TReportPreview::Button(const QString& name, const QString& text, const QString& tip) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->installEventFilter(this);
    return button;
}

void TReportPreview::BuildToolBar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* first = Button(QStringLiteral("BtnFirst"), QStringLiteral("|<"), QStringLiteral("Home"));
    auto* prior = Button(QStringLiteral("BtnPrior"), QStringLiteral("<"), QStringLiteral("Page Up"));
    auto* next = Button(QStringLiteral("BtnNext"), QStringLiteral(">"), QStringLiteral("Page Down"));
    auto* last = Button(QStringLiteral("BtnLast"), QStringLiteral(">|"), QStringLiteral("End"));
    FSpinPage = new QSpinBox(this);
    FSpinPage->setObjectName(QStringLiteral("SpinPage"));
    FPageCount = new QLabel(this);
    FPageCount->setObjectName(QStringLiteral("TextPageCount"));
    auto* zoomOut = Button(QStringLiteral("BtnZoomOut"), QStringLiteral("-"), QStringLiteral("Ctrl+-"));
    auto* zoomIn = Button(QStringLiteral("BtnZoomIn"), QStringLiteral("+"), QStringLiteral("Ctrl++"));
    FComboZoom = new QComboBox(this);
    FComboZoom->setObjectName(QStringLiteral("ComboZoom"));
    FComboZoom->addItems({FTexts.PageWidth, FTexts.WholePage});
    for (const double level : ZoomLevels)
        FComboZoom->addItem(QStringLiteral("%1%").arg(qRound(level * 100)));
    FComboZoom->setCurrentIndex(FirstLevelIndex + 2);
    auto* print = Button(QStringLiteral("BtnPrint"), FTexts.Print, FTexts.Print);
    auto* exportButton = Button(QStringLiteral("BtnExport"), FTexts.Export, FTexts.Export);
    auto* close = Button(QStringLiteral("BtnClose"), FTexts.Close, QStringLiteral("Esc"));
    for (QWidget* widget : std::initializer_list<QWidget*>{first, prior, FSpinPage, FPageCount, next, last,
                                                           zoomOut, FComboZoom, zoomIn})
        row->addWidget(widget);
    row->addStretch(1);
    for (QWidget* widget : {print, exportButton, close})
        row->addWidget(widget);

    connect(first, &QToolButton::clicked, this, [this] { SetPage(1); });
    connect(prior, &QToolButton::clicked, this, [this] { SetPage(FPage - 1); });
    connect(next, &QToolButton::clicked, this, [this] { SetPage(FPage + 1); });
    connect(last, &QToolButton::clicked, this, [this] { SetPage(PageCount()); });
    connect(FSpinPage, &QSpinBox::valueChanged, this, [this](int page) { SetPage(page); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { ZoomStep(-1); });
    connect(zoomIn, &QToolButton::clicked, this, [this] { ZoomStep(1); });
    connect(FComboZoom, &QComboBox::activated, this, [this](int index) { ApplyZoomChoice(index); });
    connect(print, &QToolButton::clicked, this, [this] { Print(); });
    connect(exportButton, &QToolButton::clicked, this, [this] { Export(); });
    connect(close, &QToolButton::clicked, this, &QWidget::close);
}

int TReportPreview::PageCount() const {
    return int(FReport->Pages.size());
}

void TReportPreview::SetPage(int page) {
    const int bounded = std::clamp(page, 1, std::max(PageCount(), 1));
    if (bounded == FPage && FSpinPage->value() == bounded) return;
    FPage = bounded;
    Refresh();
    FScroll->verticalScrollBar()->setValue(0);
}

void TReportPreview::SetZoom(double zoom) {
    FZoom = std::clamp(zoom, 0.1, 8.0);
    FFitMode = 0;
    const auto level = std::find(std::begin(ZoomLevels), std::end(ZoomLevels), FZoom);
    FComboZoom->setCurrentIndex(
        level == std::end(ZoomLevels) ? -1 : FirstLevelIndex + int(level - std::begin(ZoomLevels)));
    Refresh();
}

void TReportPreview::ZoomStep(int direction) {
    const double* level = direction > 0
                              ? std::upper_bound(std::begin(ZoomLevels), std::end(ZoomLevels), FZoom)
                              : std::lower_bound(std::begin(ZoomLevels), std::end(ZoomLevels), FZoom) - 1;
    if (level >= std::begin(ZoomLevels) && level < std::end(ZoomLevels)) SetZoom(*level);
}

void TReportPreview::ApplyZoomChoice(int index) {
    if (index >= FirstLevelIndex) {
        SetZoom(ZoomLevels[index - FirstLevelIndex]);
        return;
    }
    FFitMode = index + 1;
    Refresh();
}

void TReportPreview::Refresh() {
    const int count = PageCount();
    const TPreparedPage* page = count > 0 ? &FReport->Pages[FPage - 1] : nullptr;
    if (page && FFitMode != 0) {
        const QSize room = FScroll->viewport()->size() - QSize(2 * PageMargin, 2 * PageMargin);
        const double mmToPx = logicalDpiX() / 25.4;
        const double byWidth = room.width() / (page->Width * mmToPx);
        const double byHeight = room.height() / (page->Height * mmToPx);
        FZoom = std::max(0.1, FFitMode == 1 ? byWidth : std::min(byWidth, byHeight));
    }
    const QSignalBlocker blocker(FSpinPage);
    FSpinPage->setRange(count > 0 ? 1 : 0, count);
    FSpinPage->setValue(count > 0 ? FPage : 0);
    FPageCount->setText(QStringLiteral("/ %1").arg(count));
    FPageWidget->Show(page, FZoom);
}

void TReportPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (FFitMode != 0) Refresh();
}

bool TReportPreview::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_PageDown:
        SetPage(FPage + 1);
        return true;
    case Qt::Key_PageUp:
        SetPage(FPage - 1);
        return true;
    case Qt::Key_Home:
        SetPage(1);
        return true;
    case Qt::Key_End:
        SetPage(PageCount());
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (!control) return false;
        ZoomStep(1);
        return true;
    case Qt::Key_Minus:
        if (!control) return false;
        ZoomStep(-1);
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

bool TReportPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (HandleKey(key->key(), key->modifiers())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TReportPreview::ShowMessage(const QString& text) {
    FMessage->setText(text);
}

QString TReportPreview::Message() const {
    return FMessage->text();
}

// Failures end in the message line; they never leave the slot.
template <typename TAction> void TReportPreview::Guarded(TAction action) {
    try {
        action();
    } catch (const ESilentAbort&) {
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
}

void TReportPreview::Export() {
    Guarded([this] {
        TReportExportFormat format = TReportExportFormat::Pdf;
        const QString path = FSaveChooser ? FSaveChooser(format) : QString();
        if (path.isEmpty()) return;
        QProgressDialog progress(FTexts.Export, FTexts.Cancel, 0, PageCount(), this);
        progress.setMinimumDuration(500);
        const QStringList files = ExportReport(*FReport, format, path, {}, [&](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            return !progress.wasCanceled();
        });
        ShowMessage(FTexts.Exported.arg(files.join(QStringLiteral(", "))));
    });
}

void TReportPreview::Print() {
    Guarded([this] {
        if (PageCount() == 0) return;
        QPrinter printer(QPrinter::HighResolution);
        const TPreparedPage& first = FReport->Pages.front();
        printer.setPageSize(QPageSize(QSizeF(first.Width, first.Height), QPageSize::Millimeter));
        printer.setFullPage(true);
        printer.setDocName(FReport->Name);
        printer.setFromTo(1, PageCount());
        if (!FPrinterChooser || !FPrinterChooser(printer)) return;
        const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
        const int to = printer.toPage() > 0 ? std::min(printer.toPage(), PageCount()) : PageCount();
        QPainter painter;
        if (!painter.begin(&printer)) throw EReportError(QStringLiteral("The printer cannot be started"));
        const double pixelsPerMm = printer.resolution() / 25.4;
        for (int page = from; page <= to; ++page) {
            if (page > from) printer.newPage();
            RenderReportPage(painter, FReport->Pages[page - 1], pixelsPerMm);
        }
        painter.end();
        ShowMessage(FTexts.Printed);
    });
}

TReportPreview* OpenReportPreview(std::shared_ptr<const TPreparedReport> pages, QWidget* parent,
                                  const TReportPreviewTexts& texts, const QString& folder,
                                  Qt::WindowModality modality) {
    // The report's name comes from data: it may propose a file name, never a folder.
    QString proposed =
        pages && !pages->Name.trimmed().isEmpty() ? pages->Name.trimmed() : QStringLiteral("report");
    proposed.replace(u'/', u'_').replace(u'\\', u'_');
    proposed += ReportExportExtension(TReportExportFormat::Pdf);
    auto* preview = new TReportPreview(std::move(pages), parent, texts);
    preview->SetSaveChooser([preview, folder, texts, proposed](TReportExportFormat& format) {
        QString path = TInputDialogs::Current().SaveFileName(preview, texts.Export, folder, proposed,
                                                             FormatFilters().join(QStringLiteral(";;")));
        if (!path.isEmpty()) format = FormatOfFile(path);
        return path;
    });
    preview->setWindowModality(modality);
    preview->show();
    preview->activateWindow();
    return preview;
}
