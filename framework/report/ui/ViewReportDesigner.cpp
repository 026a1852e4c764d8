#include "ViewReportDesigner.h"

#include "Corvelan.Clock.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.ReportDefaults.h"
#include "Corvelan.ReportRender.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double HandleMm = 2; // the resize square
constexpr int PreviewDelayMsec = 300;
constexpr double PreviewDpi = 50;
const QColor CaptionColor(0xe8, 0xec, 0xf4);
const QColor SelectionColor(0x1e, 0x6f, 0xd9);

QColor Argb(quint32 AColor) {
    return QColor::fromRgba(AColor);
}

bool HasBands(const TReportTemplate& ATemplate) {
    bool any = false;
    ForEachBand(ATemplate, [&any](const TReportBand&) { any = true; });
    return any;
}

// The plain template of the caller's data: a list of one dataset, a document of two (the
// header first).
std::optional<TReportTemplate> StartingTemplate(const TReportDataRegistry& AData, const QString& AName) {
    QStringList names;
    // A dataset that follows another prints inside its master's rows, never as lines.
    for (const QString& name : AData.Names())
        if (!AData.Find(name)->MasterLink().IsSet()) names << name;
    if (names.isEmpty()) return std::nullopt;
    if (names.size() == 1) return DefaultListTemplate(*AData.Find(names[0]), AName);
    return DefaultDocumentTemplate(*AData.Find(names[0]), *AData.Find(names[1]), AName);
}

QString BandCaption(const TReportDesignerTexts& ATexts, int AKind, const QString& ADetail = QString()) {
    const QString name = ATexts.BandNames.value(AKind);
    return ADetail.isEmpty() ? name : name + QStringLiteral(": ") + ADetail;
}

} // namespace

// TReportDesignCanvas

TReportDesignCanvas::TReportDesignCanvas(TReportTemplate& ATemplate, QWidget* AParent)
    : QWidget(AParent), FTemplate(ATemplate) {
    setObjectName(QStringLiteral("Canvas"));
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    Relayout();
}

void TReportDesignCanvas::Relayout() {
    const TReportDesignerTexts texts;
    FBands.clear();
    const auto add = [this](std::optional<TReportBand>& ABand, const QString& ACaption) {
        if (ABand) FBands.push_back({&*ABand, ACaption});
    };
    add(FTemplate.ReportTitle, texts.BandNames[0]);
    add(FTemplate.PageHeader, texts.BandNames[1]);
    for (int s = 0; s < int(FTemplate.Data.size()); ++s) {
        TReportDataSection& section = FTemplate.Data[s];
        for (int g = 0; g < int(section.Groups.size()); ++g)
            if (section.Groups[g].Header)
                FBands.push_back(
                    {&*section.Groups[g].Header,
                     BandCaption(texts, 3, section.Groups[g].Condition) + QStringLiteral(" (header)"), s, g});
        FBands.push_back({&section.Row, BandCaption(texts, 2, section.Dataset), s, -1});
        for (int d = 0; d < int(section.Details.size()); ++d)
            FBands.push_back(
                {&section.Details[d].Row, BandCaption(texts, 6, section.Details[d].Dataset), s, -1, d});
        for (int g = int(section.Groups.size()) - 1; g >= 0; --g)
            if (section.Groups[g].Footer)
                FBands.push_back(
                    {&*section.Groups[g].Footer,
                     BandCaption(texts, 3, section.Groups[g].Condition) + QStringLiteral(" (footer)"), s, g});
    }
    add(FTemplate.PageFooter, texts.BandNames[4]);
    add(FTemplate.Summary, texts.BandNames[5]);
    double top = 0;
    for (TDesignBand& band : FBands) {
        band.Top = top;
        top += CaptionHeight + BandHeight(band);
    }
    if (FBand >= int(FBands.size())) FBand = -1;
    if (FBand < 0 || FObject >= int(FBands[FBand].Band->Objects.size())) FObject = -1;
    setFixedSize(int(std::ceil(FTemplate.Page.Width * FScale)) + 1,
                 int(std::ceil(std::max(top, 40.0) * FScale)) + 1);
    update();
}

double TReportDesignCanvas::BandHeight(const TDesignBand& ABand) const {
    return std::max(ABand.Band->Height, 2.0);
}

TReportObject* TReportDesignCanvas::SelectedReportObject() const {
    if (FBand < 0 || FObject < 0) return nullptr;
    return &FBands[FBand].Band->Objects[FObject];
}

void TReportDesignCanvas::Select(int ABand, int AObject) {
    FBand = ABand >= 0 && ABand < int(FBands.size()) ? ABand : -1;
    FObject = FBand >= 0 && AObject >= 0 && AObject < int(FBands[FBand].Band->Objects.size()) ? AObject : -1;
    update();
    emit SelectionChanged();
}

void TReportDesignCanvas::DeleteSelected() {
    if (!SelectedReportObject()) return;
    auto& objects = FBands[FBand].Band->Objects;
    objects.erase(objects.begin() + FObject);
    Select(FBand, -1);
    emit TemplateChanged();
}

void TReportDesignCanvas::AddObject(int ABand, TReportObjectKind AKind, QPointF AAt, const QString& AText) {
    if (ABand < 0 || ABand >= int(FBands.size())) return;
    TReportObject object;
    object.Kind = AKind;
    const double x = Snap(AAt.x()), y = Snap(AAt.y());
    switch (AKind) {
    case TReportObjectKind::Text:
        object.Rect = QRectF(x, y, 40, 5);
        object.Text = AText.isEmpty() ? QStringLiteral("Text") : AText;
        break;
    case TReportObjectKind::Image:
        object.Rect = QRectF(x, y, 30, 20);
        break;
    case TReportObjectKind::Line:
        object.Rect = QRectF(x, y, 40, 0);
        break;
    case TReportObjectKind::Box:
        object.Rect = QRectF(x, y, 40, 10);
        break;
    }
    TReportBand& band = *FBands[ABand].Band;
    band.Objects.push_back(object);
    if (object.Rect.bottom() > band.Height) band.Height = Snap(object.Rect.bottom());
    Relayout();
    Select(ABand, int(band.Objects.size()) - 1);
    emit TemplateChanged();
}

int TReportDesignCanvas::BandAt(QPointF APixels, QPointF* AInBand) const {
    const QPointF mm = APixels / FScale;
    for (int i = 0; i < int(FBands.size()); ++i) {
        const double top = FBands[i].Top + CaptionHeight;
        if (mm.y() >= FBands[i].Top && mm.y() < top + BandHeight(FBands[i])) {
            if (AInBand) *AInBand = QPointF(mm.x() - FTemplate.Page.Left, std::max(0.0, mm.y() - top));
            return i;
        }
    }
    return -1;
}

QRectF TReportDesignCanvas::ObjectRect(int ABand, int AObject) const {
    const TDesignBand& band = FBands.at(ABand);
    QRectF rect = band.Band->Objects.at(AObject).Rect.normalized();
    rect.translate(FTemplate.Page.Left, band.Top + CaptionHeight);
    return QRectF(rect.topLeft() * FScale, rect.size() * FScale);
}

int TReportDesignCanvas::ObjectAt(int ABand, QPointF AInBand) const {
    const auto& objects = FBands[ABand].Band->Objects;
    for (int i = int(objects.size()) - 1; i >= 0; --i) {
        const QRectF rect = objects[i].Rect.normalized().adjusted(-1, -1, 1, 1);
        if (rect.contains(AInBand)) return i;
    }
    return -1;
}

double TReportDesignCanvas::Snap(double AValue) {
    return std::round(AValue / Grid) * Grid;
}

void TReportDesignCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (int i = 0; i < int(FBands.size()); ++i)
        PaintBand(painter, i);
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    const double left = FTemplate.Page.Left * FScale;
    const double right = (FTemplate.Page.Width - FTemplate.Page.Right) * FScale;
    painter.drawLine(QPointF(left, 0), QPointF(left, height()));
    painter.drawLine(QPointF(right, 0), QPointF(right, height()));
}

void TReportDesignCanvas::PaintBand(QPainter& APainter, int AIndex) const {
    const TDesignBand& band = FBands[AIndex];
    const QRectF caption(0, band.Top * FScale, width(), CaptionHeight * FScale);
    APainter.fillRect(caption, AIndex == FBand && FObject < 0 ? SelectionColor.lighter(170) : CaptionColor);
    APainter.setPen(Qt::darkGray);
    APainter.drawText(caption.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, band.Caption);
    const QPointF origin(FTemplate.Page.Left, band.Top + CaptionHeight);
    for (int i = 0; i < int(band.Band->Objects.size()); ++i) {
        PaintObject(APainter, band.Band->Objects[i], origin);
        if (AIndex == FBand && i == FObject) {
            const QRectF selected = ObjectRect(AIndex, i);
            APainter.setPen(QPen(SelectionColor, 1, Qt::DashLine));
            APainter.setBrush(Qt::NoBrush);
            APainter.drawRect(selected);
            const double handle = HandleMm * FScale;
            APainter.fillRect(
                QRectF(selected.bottomRight() - QPointF(handle, handle), QSizeF(handle, handle)),
                SelectionColor);
        }
    }
    APainter.setPen(QPen(Qt::lightGray, 1));
    const double bottom = (band.Top + CaptionHeight + BandHeight(band)) * FScale;
    APainter.drawLine(QPointF(0, bottom), QPointF(width(), bottom));
}

void TReportDesignCanvas::PaintObject(QPainter& APainter, const TReportObject& AObject,
                                      QPointF AOrigin) const {
    const QRectF mm = AObject.Rect.translated(AOrigin);
    const QRectF pixels(mm.topLeft() * FScale, mm.size() * FScale);
    switch (AObject.Kind) {
    case TReportObjectKind::Line:
        APainter.setPen(QPen(Argb(AObject.Color), std::max(1.0, AObject.LineWidth * FScale)));
        APainter.drawLine(pixels.topLeft(), pixels.bottomRight());
        return;
    case TReportObjectKind::Box:
        APainter.setPen(QPen(Argb(AObject.Color), std::max(1.0, AObject.LineWidth * FScale)));
        APainter.setBrush(AObject.Fill ? QBrush(Argb(AObject.Fill)) : QBrush(Qt::NoBrush));
        APainter.drawRect(pixels);
        return;
    case TReportObjectKind::Image:
        APainter.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
        APainter.setBrush(QColor(0xf4, 0xf4, 0xf4));
        APainter.drawRect(pixels);
        APainter.drawText(pixels, Qt::AlignCenter,
                          AObject.Field.isEmpty() ? QStringLiteral("Image") : AObject.Field);
        return;
    case TReportObjectKind::Text:
        break;
    }
    if (AObject.Background) APainter.fillRect(pixels, Argb(AObject.Background));
    APainter.setPen(QPen(QColor(0xc0, 0xc0, 0xc0), 1, Qt::DotLine));
    APainter.setBrush(Qt::NoBrush);
    APainter.drawRect(pixels);
    QFont font = ReportQFont(AObject.Font.value_or(FTemplate.Font));
    font.setPixelSize(std::max(6, int(font.pointSizeF() * 0.3528 * FScale)));
    APainter.setFont(font);
    APainter.setPen(Argb(AObject.Color));
    APainter.drawText(pixels.adjusted(2, 0, -2, 0),
                      ReportHorizontalAlignment(AObject.HAlign) | Qt::AlignVCenter | Qt::TextWordWrap,
                      AObject.Text);
}

void TReportDesignCanvas::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    QPointF inBand;
    const int band = BandAt(event->position(), &inBand);
    if (event->button() != Qt::LeftButton || band < 0) return;
    if (FTool != TDesignTool::Select) {
        const TDesignTool tool = std::exchange(FTool, TDesignTool::Select);
        AddObject(band,
                  tool == TDesignTool::Text    ? TReportObjectKind::Text
                  : tool == TDesignTool::Image ? TReportObjectKind::Image
                  : tool == TDesignTool::Line  ? TReportObjectKind::Line
                                               : TReportObjectKind::Box,
                  inBand);
        return;
    }
    // The selected object's handle wins over whatever lies under it.
    if (band == FBand && FObject >= 0) {
        const QRectF rect = FBands[band].Band->Objects[FObject].Rect.normalized();
        const QRectF handle(rect.bottomRight() - QPointF(HandleMm, HandleMm),
                            QSizeF(HandleMm * 1.5, HandleMm * 1.5));
        if (handle.contains(inBand)) {
            FDrag = TDrag::Resize;
            FPressAt = inBand;
            FStartRect = FBands[band].Band->Objects[FObject].Rect;
            return;
        }
    }
    const int object = ObjectAt(band, inBand);
    Select(band, object);
    if (object < 0) return;
    FDrag = TDrag::Move;
    FPressAt = inBand;
    FStartRect = FBands[band].Band->Objects[object].Rect;
}

void TReportDesignCanvas::mouseMoveEvent(QMouseEvent* event) {
    TReportObject* object = SelectedReportObject();
    if (FDrag == TDrag::None || !object) return;
    const TDesignBand& band = FBands[FBand];
    const QPointF at = event->position() / FScale - QPointF(FTemplate.Page.Left, band.Top + CaptionHeight);
    const QPointF delta = at - FPressAt;
    QRectF rect = FStartRect;
    if (FDrag == TDrag::Move) {
        rect.moveTopLeft(QPointF(Snap(std::max(0.0, FStartRect.left() + delta.x())),
                                 Snap(std::max(0.0, FStartRect.top() + delta.y()))));
    } else {
        const double minimum = object->Kind == TReportObjectKind::Line ? 0.0 : 1.0;
        rect.setWidth(Snap(std::max(minimum, FStartRect.width() + delta.x())));
        rect.setHeight(Snap(std::max(minimum, FStartRect.height() + delta.y())));
    }
    if (rect == object->Rect) return;
    object->Rect = rect;
    update();
    emit TemplateChanged();
}

void TReportDesignCanvas::mouseReleaseEvent(QMouseEvent*) {
    if (FDrag == TDrag::None) return;
    FDrag = TDrag::None;
    // A band grows to hold what was moved into its bottom.
    if (TReportObject* object = SelectedReportObject()) {
        TReportBand& band = *FBands[FBand].Band;
        if (object->Rect.normalized().bottom() > band.Height) {
            band.Height = Snap(object->Rect.normalized().bottom());
            Relayout();
            emit TemplateChanged();
        }
    }
    emit SelectionChanged();
}

void TReportDesignCanvas::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && SelectedReportObject()) {
        DeleteSelected();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TReportDesignCanvas::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(QLatin1String(ReportExpressionMime))) event->acceptProposedAction();
}

void TReportDesignCanvas::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(QLatin1String(ReportExpressionMime)) && BandAt(event->position()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TReportDesignCanvas::dropEvent(QDropEvent* event) {
    QPointF inBand;
    const int band = BandAt(event->position(), &inBand);
    const QString expression =
        QString::fromUtf8(event->mimeData()->data(QLatin1String(ReportExpressionMime)));
    if (band < 0 || expression.isEmpty()) return;
    event->acceptProposedAction();
    AddObject(band, TReportObjectKind::Text, inBand, u'[' + expression + u']');
}

// TReportDataTree

TReportDataTree::TReportDataTree(QWidget* AParent) : QTreeWidget(AParent) {
    setObjectName(QStringLiteral("DataTree"));
    setHeaderHidden(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

void TReportDataTree::Fill(const TReportDataRegistry& AData, const TReportVariables& AVariables,
                           const QString& AVariablesCaption) {
    clear();
    for (const QString& name : AData.Names()) {
        const TReportDatasetPtr dataset = AData.Find(name);
        auto* top = new QTreeWidgetItem(this, {name});
        top->setFlags(Qt::ItemIsEnabled);
        for (int i = 0; i < dataset->FieldCount(); ++i) {
            const QString field = dataset->Field(i).DisplayName();
            auto* item = new QTreeWidgetItem(top, {field});
            item->setData(0, Qt::UserRole, ReportFieldReference(name, field));
        }
    }
    auto* variables = new QTreeWidgetItem(this, {AVariablesCaption});
    variables->setFlags(Qt::ItemIsEnabled);
    QTreeWidgetItem* category = variables;
    for (const TReportVariables::TEntry& entry : AVariables.Entries()) {
        if (entry.IsCategory()) {
            category = new QTreeWidgetItem(variables, {entry.Name.trimmed()});
            category->setFlags(Qt::ItemIsEnabled);
            continue;
        }
        auto* item = new QTreeWidgetItem(category, {entry.Name});
        item->setData(0, Qt::UserRole, ReportQuotedName(entry.Name));
    }
    expandAll();
}

QString TReportDataTree::ExpressionOf(const QTreeWidgetItem* AItem) {
    return AItem ? AItem->data(0, Qt::UserRole).toString() : QString();
}

QStringList TReportDataTree::mimeTypes() const {
    return {QLatin1String(ReportExpressionMime)};
}

QMimeData* TReportDataTree::mimeData(const QList<QTreeWidgetItem*>& AItems) const {
    const QString expression = AItems.isEmpty() ? QString() : ExpressionOf(AItems.first());
    if (expression.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    data->setData(QLatin1String(ReportExpressionMime), expression.toUtf8());
    data->setText(u'[' + expression + u']');
    return data;
}

// TReportDesignerTexts

TReportDesignerTexts TReportDesignerTexts::Spanish() {
    TReportDesignerTexts texts;
    texts.Caption = QStringLiteral("Diseñador de informes: %1");
    texts.Text = QStringLiteral("Texto");
    texts.Image = QStringLiteral("Imagen");
    texts.Line = QStringLiteral("Línea");
    texts.Box = QStringLiteral("Recuadro");
    texts.Delete = QStringLiteral("Borrar");
    texts.AddBand = QStringLiteral("Añadir banda");
    texts.RemoveBand = QStringLiteral("Quitar banda");
    texts.Save = QStringLiteral("Guardar");
    texts.Close = QStringLiteral("Cerrar");
    texts.Variables = QStringLiteral("Variables");
    texts.Preview = QStringLiteral("Vista previa");
    texts.PreviewPages = QStringLiteral("Ver páginas");
    texts.PreviewTexts = TReportPreviewTexts::Spanish();
    texts.Saved = QStringLiteral("Informe guardado");
    texts.AskSave = QStringLiteral("El informe ha cambiado. ¿Desea guardarlo?");
    texts.CannotSave = QStringLiteral("El informe no puede guardarse así, porque no podría volver a "
                                      "cargarse para imprimirlo:\n%1");
    texts.BandNames = {QStringLiteral("Título del informe"),
                       QStringLiteral("Cabecera de página"),
                       QStringLiteral("Datos"),
                       QStringLiteral("Grupo"),
                       QStringLiteral("Pie de página"),
                       QStringLiteral("Resumen"),
                       QStringLiteral("Datos de detalle")};
    return texts;
}

// TReportDesignerView

TReportDesignerView::TReportDesignerView(TReportEngine& AEngine, const TReportDesignerTexts& ATexts,
                                         QWidget* AOwner)
    : TFormCustomView(AOwner), FEngine(AEngine), FTexts(ATexts), FTemplate(AEngine.Template()),
      FPreviewTimer(TClock::Current().CreateTimer()) {
    setObjectName(QStringLiteral("TReportDesignerView"));
    setWindowTitle(FTexts.Caption.arg(FTemplate.Name));
    const auto start =
        HasBands(FTemplate) ? std::nullopt : StartingTemplate(FEngine.Datasets(), FTemplate.Name);
    if (start) {
        FTemplate = *start;
        FModified = true;
    }
    SetCloseHandledByOwner(true);
    Canvas = new TReportDesignCanvas(FTemplate);
    FScroll = NamedChild<QScrollArea>(Body(), QStringLiteral("CanvasScroll"));
    FScroll->setWidget(Canvas);
    FScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    DataTree = new TReportDataTree(Body());
    DataTree->Fill(FEngine.Datasets(), FEngine.Variables(), FTexts.Variables);
    auto* right = new QWidget(Body());
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(BuildProperties());
    rightLayout->addWidget(BuildPreview(), 1);
    auto* splitter = NamedChild<QSplitter>(Body(), QStringLiteral("Splitter"));
    splitter->addWidget(DataTree);
    splitter->addWidget(FScroll);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(BuildToolBar());
    layout->addWidget(splitter, 1);
    WireProperties();
    FPreviewTimer->SetInterval(PreviewDelayMsec);
    FPreviewTimer->SetOnTimeout([this] {
        FPreviewTimer->Stop();
        RefreshPreview();
    });
    ShowProperties();
    RefreshPreview();
    resize(1200, 760);
}

TReportDesignerView::~TReportDesignerView() = default;

QWidget* TReportDesignerView::BuildToolBar() {
    auto* bar = NamedChild<QWidget>(Body(), QStringLiteral("ToolBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const QString& AName, const QString& AText) {
        auto* result = NamedChild<QPushButton>(bar, AName);
        result->setText(AText);
        layout->addWidget(result);
        return result;
    };
    BtnSelect = button(QStringLiteral("BtnSelect"), QStringLiteral("↖"));
    BtnAddText = button(QStringLiteral("BtnAddText"), FTexts.Text);
    BtnAddImage = button(QStringLiteral("BtnAddImage"), FTexts.Image);
    BtnAddLine = button(QStringLiteral("BtnAddLine"), FTexts.Line);
    BtnAddBox = button(QStringLiteral("BtnAddBox"), FTexts.Box);
    BtnDeleteObject = button(QStringLiteral("BtnDeleteObject"), FTexts.Delete);
    layout->addSpacing(12);
    ComboBand = NamedChild<QComboBox>(bar, QStringLiteral("ComboBand"));
    ComboBand->addItems(FTexts.BandNames);
    layout->addWidget(ComboBand);
    BtnAddBand = button(QStringLiteral("BtnAddBand"), FTexts.AddBand);
    BtnRemoveBand = button(QStringLiteral("BtnRemoveBand"), FTexts.RemoveBand);
    layout->addStretch(1);
    BtnPreviewPages = button(QStringLiteral("BtnPreviewPages"), FTexts.PreviewPages);
    BtnSave = button(QStringLiteral("BtnSave"), FTexts.Save);
    BtnClose = button(QStringLiteral("BtnClose"), FTexts.Close);
    const std::pair<QPushButton*, TDesignTool> tools[] = {{BtnSelect, TDesignTool::Select},
                                                          {BtnAddText, TDesignTool::Text},
                                                          {BtnAddImage, TDesignTool::Image},
                                                          {BtnAddLine, TDesignTool::Line},
                                                          {BtnAddBox, TDesignTool::Box}};
    for (const auto& [toolButton, tool] : tools)
        OnSignal(toolButton, &QPushButton::clicked, [this, tool] { Canvas->SetTool(tool); });
    OnSignal(BtnDeleteObject, &QPushButton::clicked, [this] { Canvas->DeleteSelected(); });
    OnSignal(BtnAddBand, &QPushButton::clicked, [this] { AddBand(ComboBand->currentIndex()); });
    OnSignal(BtnRemoveBand, &QPushButton::clicked, [this] { RemoveBand(); });
    OnSignal(BtnSave, &QPushButton::clicked, [this] { Save(); });
    OnSignal(BtnPreviewPages, &QPushButton::clicked, [this] { ShowPreviewPages(); });
    OnSignal(BtnClose, &QPushButton::clicked, [this] { close(); });
    return bar;
}

QWidget* TReportDesignerView::BuildProperties() {
    auto* panel = NamedChild<QWidget>(Body(), QStringLiteral("PanelProperties"));
    auto* form = new QFormLayout(panel);
    const auto spin = [&](const QString& AName, double AMax) {
        auto* result = NamedChild<QDoubleSpinBox>(panel, AName);
        result->setRange(0, AMax);
        result->setDecimals(1);
        result->setSingleStep(TReportDesignCanvas::Grid);
        return result;
    };
    EditText = NamedChild<QLineEdit>(panel, QStringLiteral("EditText"));
    ComboFont = NamedChild<QComboBox>(panel, QStringLiteral("ComboFont"));
    ComboFont->setEditable(true);
    ComboFont->addItems({QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
                         QStringLiteral("Liberation Mono"), QStringLiteral("Arial")});
    SpinFontSize = spin(QStringLiteral("SpinFontSize"), 96);
    SpinFontSize->setMinimum(4);
    CheckBold = NamedChild<QCheckBox>(panel, QStringLiteral("CheckBold"));
    CheckBold->setText(QStringLiteral("B"));
    CheckItalic = NamedChild<QCheckBox>(panel, QStringLiteral("CheckItalic"));
    CheckItalic->setText(QStringLiteral("I"));
    CheckUnderline = NamedChild<QCheckBox>(panel, QStringLiteral("CheckUnderline"));
    CheckUnderline->setText(QStringLiteral("U"));
    ComboAlign = NamedChild<QComboBox>(panel, QStringLiteral("ComboAlign"));
    ComboAlign->addItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    EditFormat = NamedChild<QLineEdit>(panel, QStringLiteral("EditFormat"));
    EditFormat->setPlaceholderText(QStringLiteral("number:#,##0.00"));
    SpinLeft = spin(QStringLiteral("SpinLeft"), 2000);
    SpinTop = spin(QStringLiteral("SpinTop"), 2000);
    SpinWidth = spin(QStringLiteral("SpinWidth"), 2000);
    SpinHeight = spin(QStringLiteral("SpinHeight"), 2000);
    SpinBandHeight = spin(QStringLiteral("SpinBandHeight"), 2000);
    ComboDataset = NamedChild<QComboBox>(panel, QStringLiteral("ComboDataset"));
    ComboDataset->setEditable(true);
    ComboDataset->addItems(FEngine.Datasets().Names());
    auto* styles = new QHBoxLayout;
    for (QCheckBox* check : {CheckBold, CheckItalic, CheckUnderline})
        styles->addWidget(check);
    form->addRow(FTexts.Text, EditText);
    form->addRow(QStringLiteral("Font"), ComboFont);
    form->addRow(QStringLiteral("Size"), SpinFontSize);
    form->addRow(QString(), styles);
    form->addRow(QStringLiteral("Align"), ComboAlign);
    form->addRow(QStringLiteral("Format"), EditFormat);
    form->addRow(QStringLiteral("Left"), SpinLeft);
    form->addRow(QStringLiteral("Top"), SpinTop);
    form->addRow(QStringLiteral("Width"), SpinWidth);
    form->addRow(QStringLiteral("Height"), SpinHeight);
    form->addRow(QStringLiteral("Band height"), SpinBandHeight);
    form->addRow(QStringLiteral("Dataset"), ComboDataset);
    return panel;
}

QWidget* TReportDesignerView::BuildPreview() {
    auto* panel = NamedChild<QWidget>(Body(), QStringLiteral("PanelPreview"));
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(FTexts.Preview, panel));
    PreviewImage = NamedChild<QLabel>(panel, QStringLiteral("PreviewImage"));
    PreviewImage->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    PreviewImage->setMinimumSize(200, 280);
    PreviewMessage = NamedChild<QLabel>(panel, QStringLiteral("PreviewMessage"));
    PreviewMessage->setWordWrap(true);
    PreviewMessage->setStyleSheet(QStringLiteral("color: crimson"));
    layout->addWidget(PreviewImage, 1);
    layout->addWidget(PreviewMessage);
    return panel;
}

void TReportDesignerView::WireProperties() {
    const auto apply = [this] {
        if (!FShowing) ApplyProperties();
    };
    OnSignal(EditText, &QLineEdit::textEdited, apply);
    OnSignal(EditFormat, &QLineEdit::textEdited, apply);
    OnSignal(ComboFont, &QComboBox::currentTextChanged, apply);
    OnSignal(ComboAlign, &QComboBox::currentIndexChanged, apply);
    OnSignal(ComboDataset, &QComboBox::currentTextChanged, apply);
    for (QCheckBox* check : {CheckBold, CheckItalic, CheckUnderline})
        OnSignal(check, &QCheckBox::toggled, apply);
    for (QDoubleSpinBox* spin : {SpinFontSize, SpinLeft, SpinTop, SpinWidth, SpinHeight, SpinBandHeight})
        OnSignal(spin, &QDoubleSpinBox::valueChanged, apply);
    OnSignal(Canvas, &TReportDesignCanvas::SelectionChanged, [this] { ShowProperties(); });
    OnSignal(Canvas, &TReportDesignCanvas::TemplateChanged, [this] {
        ShowProperties();
        Changed();
    });
}

void TReportDesignerView::ShowProperties() {
    FShowing = true;
    const TReportObject* object = Canvas->SelectedReportObject();
    const int bandIndex = Canvas->SelectedBand();
    const TDesignBand* band = bandIndex >= 0 ? &Canvas->Bands()[bandIndex] : nullptr;
    const bool isText = object && object->Kind == TReportObjectKind::Text;
    const TReportFont font = object && object->Font ? *object->Font : FTemplate.Font;
    EditText->setEnabled(object && (isText || object->Kind == TReportObjectKind::Image));
    EditText->setText(!object ? QString() : isText ? object->Text : object->Field);
    for (QWidget* control : std::initializer_list<QWidget*>{ComboFont, SpinFontSize, CheckBold, CheckItalic,
                                                            CheckUnderline, ComboAlign, EditFormat})
        control->setEnabled(isText);
    ComboFont->setCurrentText(font.Family);
    SpinFontSize->setValue(font.Size);
    CheckBold->setChecked(font.Bold);
    CheckItalic->setChecked(font.Italic);
    CheckUnderline->setChecked(font.Underline);
    ComboAlign->setCurrentIndex(object ? int(object->HAlign) : 0);
    EditFormat->setText(object ? object->Format : QString());
    const QRectF rect = object ? object->Rect : QRectF();
    for (QDoubleSpinBox* spin : {SpinLeft, SpinTop, SpinWidth, SpinHeight})
        spin->setEnabled(object != nullptr);
    SpinLeft->setValue(rect.left());
    SpinTop->setValue(rect.top());
    SpinWidth->setValue(rect.width());
    SpinHeight->setValue(rect.height());
    SpinBandHeight->setEnabled(band != nullptr);
    SpinBandHeight->setValue(band ? band->Band->Height : 0);
    const bool dataBand = band && band->Section >= 0 && band->Group < 0;
    ComboDataset->setEnabled(dataBand);
    ComboDataset->setCurrentText(dataBand ? DatasetOf(*band) : QString());
    FShowing = false;
}

void TReportDesignerView::ApplyProperties() {
    const int bandIndex = Canvas->SelectedBand();
    if (bandIndex < 0) return;
    const TDesignBand& band = Canvas->Bands()[bandIndex];
    if (TReportObject* object = Canvas->SelectedReportObject()) {
        if (object->Kind == TReportObjectKind::Text) {
            object->Text = EditText->text();
            object->Format = EditFormat->text().trimmed();
            object->HAlign = TReportHAlign(std::max(0, ComboAlign->currentIndex()));
            TReportFont font;
            font.Family = ComboFont->currentText().trimmed();
            font.Size = SpinFontSize->value();
            font.Bold = CheckBold->isChecked();
            font.Italic = CheckItalic->isChecked();
            font.Underline = CheckUnderline->isChecked();
            object->Font = font == FTemplate.Font ? std::nullopt : std::optional<TReportFont>(font);
        } else if (object->Kind == TReportObjectKind::Image) {
            object->Field = EditText->text().trimmed();
        }
        object->Rect = QRectF(SpinLeft->value(), SpinTop->value(), SpinWidth->value(), SpinHeight->value());
    }
    band.Band->Height = SpinBandHeight->value();
    if (band.Section >= 0 && band.Group < 0) DatasetOf(band) = ComboDataset->currentText().trimmed();
    Canvas->Relayout();
    Changed();
}

void TReportDesignerView::AddBand(int AKind) {
    const auto blank = [](double AHeight) {
        TReportBand band;
        band.Height = AHeight;
        return band;
    };
    switch (AKind) {
    case 0:
        if (!FTemplate.ReportTitle) FTemplate.ReportTitle = blank(20);
        break;
    case 1:
        if (!FTemplate.PageHeader) FTemplate.PageHeader = blank(15);
        break;
    case 2: {
        TReportDataSection section;
        section.Dataset = FEngine.Datasets().Names().value(0);
        section.Row = blank(6);
        FTemplate.Data.push_back(section);
        break;
    }
    case 3: {
        if (FTemplate.Data.empty()) return;
        const int s = SelectedSection();
        TReportGroup group;
        const QString dataset = FTemplate.Data[s].Dataset;
        const TReportDatasetPtr rows = FEngine.Datasets().Find(dataset);
        group.Condition = rows && rows->FieldCount() > 0
                              ? ReportFieldReference(dataset, rows->Field(0).DisplayName())
                              : QStringLiteral("1");
        group.Header = blank(6);
        group.Footer = blank(6);
        FTemplate.Data[s].Groups.push_back(group);
        break;
    }
    case 4:
        if (!FTemplate.PageFooter) FTemplate.PageFooter = blank(10);
        break;
    case 5:
        if (!FTemplate.Summary) FTemplate.Summary = blank(15);
        break;
    case 6: {
        if (FTemplate.Data.empty()) return;
        const int s = SelectedSection();
        TReportDetailSection detail;
        detail.Dataset = FollowerOf(FTemplate.Data[s].Dataset);
        detail.Row = blank(6);
        detail.Row.Kind = TReportBandKind::DetailData;
        FTemplate.Data[s].Details.push_back(detail);
        break;
    }
    default:
        return;
    }
    Canvas->Relayout();
    Changed();
}

void TReportDesignerView::RemoveBand() {
    const int selected = Canvas->SelectedBand();
    if (selected < 0) return;
    const TDesignBand band = Canvas->Bands()[selected];
    for (auto* optional :
         {&FTemplate.ReportTitle, &FTemplate.PageHeader, &FTemplate.PageFooter, &FTemplate.Summary})
        if (*optional && &**optional == band.Band) optional->reset();
    if (band.Section >= 0 && band.Group >= 0)
        FTemplate.Data[band.Section].Groups.erase(FTemplate.Data[band.Section].Groups.begin() + band.Group);
    else if (band.Section >= 0 && band.Detail >= 0)
        FTemplate.Data[band.Section].Details.erase(FTemplate.Data[band.Section].Details.begin() +
                                                   band.Detail);
    else if (band.Section >= 0)
        FTemplate.Data.erase(FTemplate.Data.begin() + band.Section);
    Canvas->Select(-1, -1);
    Canvas->Relayout();
    Changed();
}

int TReportDesignerView::SelectedSection() const {
    const int selected = Canvas->SelectedBand();
    return selected >= 0 && Canvas->Bands()[selected].Section >= 0 ? Canvas->Bands()[selected].Section : 0;
}

QString& TReportDesignerView::DatasetOf(const TDesignBand& ABand) {
    TReportDataSection& section = FTemplate.Data[ABand.Section];
    return ABand.Detail >= 0 ? section.Details[ABand.Detail].Dataset : section.Dataset;
}

QString TReportDesignerView::FollowerOf(const QString& AMaster) const {
    const TReportDataRegistry& data = FEngine.Datasets();
    const TReportDatasetPtr master = data.Find(AMaster);
    for (const QString& name : data.Names()) {
        const TReportMasterLink link = data.Find(name)->MasterLink();
        if (link.IsSet() && master && data.Find(link.Master) == master) return name;
    }
    return QString();
}

void TReportDesignerView::Changed() {
    FModified = true;
    FPreviewTimer->Start();
}

std::shared_ptr<const TPreparedReport> TReportDesignerView::PrepareDesign() const {
    TReportEngine preview;
    preview.SetTemplate(FTemplate);
    preview.AssignData(FEngine.Datasets());
    if (FEngine.DisplayFormats()) preview.SetDisplayFormats(*FEngine.DisplayFormats());
    preview.SetLocale(FEngine.Locale());
    preview.Variables() = FEngine.Variables();
    preview.ClearPreparedPages();
    preview.Prepare();
    if (preview.PreparedPages().Pages.empty()) throw EReportError(QStringLiteral("The report has no page"));
    return preview.SharedPreparedPages();
}

void TReportDesignerView::ShowPreviewPages() {
    // The designer is modal: the pages must be too, to take the keys and the mouse.
    OpenReportPreview(PrepareDesign(), this, FTexts.PreviewTexts, QString(), Qt::ApplicationModal);
}

void TReportDesignerView::RefreshPreview() {
    try {
        const auto pages = PrepareDesign();
        PreviewImage->setPixmap(QPixmap::fromImage(RenderReportPageImage(pages->Pages.front(), PreviewDpi)));
        PreviewMessage->clear();
    } catch (const Exception& e) {
        PreviewMessage->setText(e.Message());
    }
}

bool TReportDesignerView::Save() {
    try {
        // What is stored is what Print will read back.
        FEngine.SetTemplate(TReportTemplate::FromXml(FTemplate.ToXml()));
    } catch (const Exception& e) {
        ShowMessage(FTexts.CannotSave.arg(e.Message()));
        return false;
    }
    FModified = false;
    if (FOnSave) FOnSave();
    ShowMessage(FTexts.Saved);
    return true;
}

bool TReportDesignerView::FormCloseQuery() {
    if (!FModified) return true;
    const int answer = TMessage::MessageFormRef(FTexts.AskSave, TMessageType::mtConfirmation, mbSiNoCancelar,
                                                TDefaultBtn::dbFirst, this);
    if (answer == TModalResult::mrYes) return Save();
    return answer == TModalResult::mrNo;
}

void DesignReportTemplate(TReportEngine& AEngine, QWidget* AParent, const std::function<void()>& AOnSave,
                          TLanguageLocation ALanguage) {
    TReportDesignerView view(
        AEngine, IsSpanishLanguage(ALanguage) ? TReportDesignerTexts::Spanish() : TReportDesignerTexts(),
        AParent);
    view.SetOnSave(AOnSave);
    view.SetPosition(AParent ? TFormPosition::poOwnerFormCenter : TFormPosition::poScreenCenter);
    view.ShowModal();
}
