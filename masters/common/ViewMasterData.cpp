#include "ViewMasterData.h"

#include "Corvelan.ElidedLabel.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.SettingsView.h"
#include "MasterEditLine.h"

#include <QEvent>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double FontSize = 11.9;
constexpr int LineHeight = 17;
// Right of a caption on its button.
constexpr int CaptionMargin = 2;

// A caption's button is as wide as its caption at least: the caption is never cut.
void FitCaption(QWidget& AButton, const QLabel& ACaption) {
    AButton.setMinimumWidth(ACaption.sizeHint().width() + CaptionMargin);
}

QFont RowFont(const QWidget& AWidget) {
    QFont font = AWidget.font();
    font.setPointSizeF(FontSize);
    return font;
}

QWidget* CaptionLine(const TMasterRowLine& ALine, QWidget* AParent) {
    auto* button = new QPushButton(AParent);
    button->setObjectName(ALine.Name);
    button->setFlat(true);
    button->setFixedHeight(LineHeight);
    button->setProperty("SortField", ALine.Field);
    auto* caption = new QLabel(ALine.Caption, button);
    caption->setObjectName(ALine.Name + QStringLiteral("Caption"));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setStyleSheet(QStringLiteral("color: grey"));
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, CaptionMargin, 0);
    layout->addWidget(caption);
    auto* glow = new QGraphicsDropShadowEffect(caption);
    glow->setObjectName(ALine.Effect);
    glow->setColor(QColor(0, 255, 255, 178));
    glow->setBlurRadius(8);
    glow->setOffset(0, 0);
    glow->setEnabled(false);
    caption->setGraphicsEffect(glow);
    FitCaption(*button, *caption);
    return button;
}

QWidget* LabelLine(const TMasterRowLine& ALine, QWidget* AParent) {
    auto* caption = new QLabel(ALine.Caption, AParent);
    caption->setObjectName(ALine.Name);
    caption->setFixedHeight(LineHeight);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setStyleSheet(QStringLiteral("color: grey"));
    caption->setProperty("Label", true);
    return caption;
}

QWidget* ValueLine(const TMasterRowLine& ALine, QWidget* AParent) {
    auto* value = new TElidedLabel(AParent);
    value->setObjectName(ALine.Name);
    value->setFixedHeight(LineHeight);
    value->setProperty("Suffix", ALine.Suffix);
    return value;
}

QWidget* PictureLine(const TMasterRowLine& ALine, QWidget* AParent) {
    auto* picture = new QLabel(AParent);
    picture->setObjectName(ALine.Name);
    picture->setFixedHeight(ALine.Height);
    picture->setAlignment(Qt::AlignCenter);
    picture->setProperty("Picture", true);
    return picture;
}

QWidget* LineWidget(const TMasterRowLine& ALine, QWidget* AParent) {
    QWidget* widget = ALine.IsCaption()   ? CaptionLine(ALine, AParent)
                      : ALine.Label       ? LabelLine(ALine, AParent)
                      : ALine.IsPicture() ? PictureLine(ALine, AParent)
                                          : ValueLine(ALine, AParent);
    if (ALine.Width > 0) widget->setFixedWidth(ALine.Width);
    return widget;
}

QToolButton* ToolButton(QWidget* AParent, const QString& AName, QStyle::StandardPixmap AIcon) {
    auto* button = NamedChild<QToolButton>(AParent, AName);
    button->setIcon(AParent->style()->standardIcon(AIcon));
    return button;
}

} // namespace

// TMasterRowLine

TMasterRowLine TMasterRowLine::SortCaption(const QString& AName, const QString& AField,
                                           const QString& AText) {
    return {QStringLiteral("BtnOrderBy") + AName, AField, QString(), QStringLiteral("Effect") + AName, AText};
}

TMasterRowLine TMasterRowLine::ValueOf(const QString& AField, const QString& ASuffix) {
    return {QStringLiteral("text") + AField, AField, ASuffix, QString(), QString()};
}

TMasterRowLine TMasterRowLine::CaptionOf(const QString& AName, const QString& AText) {
    TMasterRowLine line{AName, QString(), QString(), QString(), AText};
    line.Label = true;
    return line;
}

TMasterRowLine TMasterRowLine::PictureOf(const QString& AName, const QSize& ASize) {
    TMasterRowLine line{AName, QString(), QString(), QString(), QString()};
    line.Width = ASize.width();
    line.Height = ASize.height();
    return line;
}

TMasterRowLine TMasterRowLine::Sized(int AWidth) const {
    TMasterRowLine line = *this;
    line.Width = AWidth;
    return line;
}

TMasterRowLine TMasterRowLine::PlacedBeside(int AWidth) const {
    TMasterRowLine line = Sized(AWidth);
    line.Beside = true;
    return line;
}

// TMasterRowWidget

TMasterRowWidget::TMasterRowWidget(const TMasterRowStyle& AStyle, QWidget* AParent)
    : QWidget(AParent), FStyle(AStyle) {
    setObjectName(AStyle.Name);
    setFont(RowFont(*this));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(4);
    // A block of captions is as wide as its widest caption; the values take what is left
    // of the row: the block of the rest, or without one every block of values by its width.
    // A value the room does not hold is cut with "…", whole in its tooltip.
    const bool restBlock = std::any_of(AStyle.Blocks.begin(), AStyle.Blocks.end(),
                                       [](const TMasterRowBlock& ABlock) { return ABlock.Width == 0; });
    for (const TMasterRowBlock& block : AStyle.Blocks) {
        auto* column = new QWidget(this);
        const bool values = std::any_of(block.Lines.begin(), block.Lines.end(),
                                        [](const TMasterRowLine& ALine) { return ALine.IsValue(); });
        if (block.Width > 0) column->setMinimumWidth(block.Width);
        if (!values) column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        auto* lines = new QVBoxLayout(column);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(0);
        QHBoxLayout* current = nullptr;
        for (const TMasterRowLine& line : block.Lines) {
            if (!line.Beside || !current) {
                current = new QHBoxLayout;
                current->setContentsMargins(0, 0, 0, 0);
                current->setSpacing(2);
                lines->addLayout(current);
            }
            current->addWidget(LineWidget(line, column), line.Width > 0 ? 0 : 1);
        }
        lines->addStretch(1);
        row->addWidget(column, !values ? 0 : block.Width == 0 ? 1 : restBlock ? 0 : block.Width);
    }
    resize(AStyle.Size);
}

void TMasterRowWidget::SetValue(const QString& AName, const QString& AText) {
    if (auto* label = findChild<QLabel*>(AName)) label->setText(AText + label->property("Suffix").toString());
}

void TMasterRowWidget::SetCaption(const QString& AName, const QString& AText) {
    if (auto* label = findChild<QLabel*>(AName + QStringLiteral("Caption"))) {
        label->setText(AText);
        FitCaption(*label->parentWidget(), *label);
        return;
    }
    if (auto* label = findChild<QLabel*>(AName); label && label->property("Label").toBool())
        label->setText(AText);
}

void TMasterRowWidget::SetPicture(const QString& AName, const QPixmap& APicture) {
    auto* label = findChild<QLabel*>(AName);
    if (!label || !label->property("Picture").toBool()) return;
    label->setPixmap(APicture.isNull()
                         ? QPixmap()
                         : APicture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TMasterRowWidget::SetSortedField(const QString& AField) {
    for (const TMasterRowBlock& block : FStyle.Blocks)
        for (const TMasterRowLine& line : block.Lines)
            if (line.IsCaption())
                if (auto* glow = findChild<QGraphicsEffect*>(line.Effect))
                    glow->setEnabled(line.Field == AField);
}

QString TMasterRowWidget::SortFieldAt(const QPoint& APoint) const {
    for (QWidget* child = childAt(APoint); child; child = child->parentWidget()) {
        const QVariant field = child->property("SortField");
        if (field.isValid()) return field.toString();
        if (child == this) break;
    }
    return QString();
}

QString TMasterRowWidget::CutTextAt(const QPoint& APoint) const {
    const auto* value = qobject_cast<const TElidedLabel*>(childAt(APoint));
    return value && value->IsElided() ? value->text() : QString();
}

// TMasterRowDelegate

TMasterRowDelegate::TMasterRowDelegate(const TMasterRowStyle& AStyle, TFillRow AFill, TSort AOnSort,
                                       QObject* AParent)
    : QStyledItemDelegate(AParent), FRow(std::make_unique<TMasterRowWidget>(AStyle)), FFill(std::move(AFill)),
      FOnSort(std::move(AOnSort)) {
    FRow->setAttribute(Qt::WA_DontShowOnScreen);
    FRow->show();
}

TMasterRowDelegate::~TMasterRowDelegate() = default;

TMasterRowWidget& TMasterRowDelegate::RowWidget(int AIndex, const QSize& ASize) const {
    FFill(*FRow, AIndex);
    if (FRow->size() != ASize) FRow->resize(ASize);
    FRow->layout()->activate();
    return *FRow;
}

void TMasterRowDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
                               const QModelIndex& AIndex) const {
    if (AOption.state & QStyle::State_Selected) APainter->fillRect(AOption.rect, AOption.palette.highlight());
    TMasterRowWidget& row = RowWidget(AIndex.row(), AOption.rect.size());
    // Rendered into a picture first: a caption's glow is lost when the row draws straight
    // through a moved painter.
    const qreal ratio = APainter->device() ? APainter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture(AOption.rect.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    row.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    APainter->drawPixmap(AOption.rect.topLeft(), picture);
}

QSize TMasterRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {FRow->Style().Size.width(), FRow->Style().RowHeight};
}

bool TMasterRowDelegate::helpEvent(QHelpEvent* AEvent, QAbstractItemView* AView,
                                   const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) {
    if (AEvent->type() != QEvent::ToolTip || !AIndex.isValid())
        return QStyledItemDelegate::helpEvent(AEvent, AView, AOption, AIndex);
    const QString whole =
        RowWidget(AIndex.row(), AOption.rect.size()).CutTextAt(AEvent->pos() - AOption.rect.topLeft());
    if (whole.isEmpty()) {
        QToolTip::hideText();
        return QStyledItemDelegate::helpEvent(AEvent, AView, AOption, AIndex);
    }
    QToolTip::showText(AEvent->globalPos(), whole, AView->viewport(), AOption.rect);
    return true;
}

bool TMasterRowDelegate::editorEvent(QEvent* AEvent, QAbstractItemModel* AModel,
                                     const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) {
    if (AEvent->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(AEvent, AModel, AOption, AIndex);
    const auto* mouse = static_cast<QMouseEvent*>(AEvent);
    const QPoint inRow = mouse->position().toPoint() - AOption.rect.topLeft();
    const QString field = RowWidget(AIndex.row(), AOption.rect.size()).SortFieldAt(inRow);
    if (field.isEmpty()) return QStyledItemDelegate::editorEvent(AEvent, AModel, AOption, AIndex);
    FOnSort(field);
    return true;
}

// TMasterDataView

TMasterDataView::TMasterDataView(QWidget* AOwner) : TFormModuleView(AOwner) {
    EditSearch->setObjectName(QStringLiteral("EditSearchText"));
    EditSearch->setClearButtonEnabled(true);
    GridMain->setObjectName(QStringLiteral("TreeView"));
    GridMain->horizontalHeader()->hide();
    GridMain->verticalHeader()->hide();
    GridMain->setShowGrid(false);
    BtnConfirm->setObjectName(QStringLiteral("BtnOK"));
    BuildSearchButtons();
    BuildNavigation();
    FEditors = new QFormLayout(EditFields);
}

void TMasterDataView::BuildSearchButtons() {
    auto* buttons = static_cast<QBoxLayout*>(SearchPage->layout()->itemAt(2)->layout());
    ImageRefresh = ToolButton(SearchPage, QStringLiteral("ImageRefresh"), QStyle::SP_BrowserReload);
    BtnReport->setParent(SearchPage);
    BtnDsgReports = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnDsgReports"));
    ImageHelpSearch = ToolButton(SearchPage, QStringLiteral("ImageHelpSearch"), QStyle::SP_DialogHelpButton);
    BtnGoEdition = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnGoEdition"));
    BtnQuickNew = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnQuickNew"));
    BtnGoEdition->setText(QStringLiteral(">"));
    BtnQuickNew->setText(QStringLiteral("+"));
    int at = 0;
    for (QWidget* button :
         std::initializer_list<QWidget*>{ImageRefresh, BtnReport, BtnDsgReports, ImageHelpSearch})
        buttons->insertWidget(at++, button);
    buttons->addWidget(BtnQuickNew);
    buttons->addWidget(BtnGoEdition);
    BtnReport->show();
}

void TMasterDataView::BuildNavigation() {
    BtnFirst = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnFirst"));
    BtnPrior = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnPrior"));
    BtnNext = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnNext"));
    BtnLast = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnLast"));
    BtnGoSearch = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnGoSearch"));
    ImageClone = ToolButton(EditPage, QStringLiteral("ImageClone"), QStyle::SP_FileDialogNewFolder);
    ImageRefreshRow = ToolButton(EditPage, QStringLiteral("ImageRefreshRow"), QStyle::SP_BrowserReload);
    ImageHelpEdit = ToolButton(EditPage, QStringLiteral("ImageHelpEdit"), QStyle::SP_DialogHelpButton);
    BtnFirst->setText(QStringLiteral("|<"));
    BtnPrior->setText(QStringLiteral("<"));
    BtnNext->setText(QStringLiteral(">"));
    BtnLast->setText(QStringLiteral(">|"));
    BtnGoSearch->setText(QStringLiteral("<<"));
    auto* navigation = new QHBoxLayout;
    navigation->addWidget(BtnGoSearch);
    for (QWidget* button : std::initializer_list<QWidget*>{BtnFirst, BtnPrior, BtnNext, BtnLast})
        navigation->addWidget(button);
    navigation->addStretch(1);
    for (QWidget* button : std::initializer_list<QWidget*>{ImageClone, ImageRefreshRow, ImageHelpEdit})
        navigation->addWidget(button);
    static_cast<QBoxLayout*>(EditPage->layout())->insertLayout(0, navigation);
}

QLabel* TMasterDataView::AddEditor(const QString& ALabelName, QWidget* AEditor, const QString& AEditorName) {
    auto* label = NamedChild<QLabel>(EditFields, ALabelName);
    AEditor->setObjectName(AEditorName);
    AEditor->setParent(EditFields);
    FEditors->addRow(label, AEditor);
    return label;
}

void TMasterDataView::AddScrolledTabs(QTabWidget* ATabs, const QString& AScrollName) {
    auto* scroll = NamedChild<QScrollArea>(EditFields, AScrollName);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(ATabs);
    FEditors->setContentsMargins(0, 0, 0, 0);
    FEditors->addRow(scroll);
}

void TMasterDataView::AddEditor(QWidget* AEditor, const QString& AEditorName) {
    AEditor->setObjectName(AEditorName);
    AEditor->setParent(EditFields);
    FEditors->addRow(QString(), AEditor);
}

TCatalogueRow AddCatalogueRow(QWidget* AParent, QFormLayout* ALayout, const QString& APanelName,
                              const QString& APairName, const QString& AButtonName,
                              const QString& ALabelName) {
    TCatalogueRow row;
    auto* line = NamedChild<QWidget>(AParent, APanelName);
    row.Pair = new TComboPair(line, APairName);
    row.BtnList = NamedChild<QPushButton>(line, AButtonName);
    row.BtnList->setText(QStringLiteral("..."));
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row.Pair, 1);
    layout->addWidget(row.BtnList);
    row.Label = NamedChild<QLabel>(AParent, ALabelName);
    ALayout->addRow(row.Label, line);
    return row;
}

QLabel* AddEditLine(QWidget* AParent, QFormLayout* ALayout, const QString& ALabelName,
                    const QStringList& AColumns, QMap<QString, QLineEdit*>& AEdits) {
    auto* label = NamedChild<QLabel>(AParent, ALabelName);
    auto* line = new QWidget(AParent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const QString& column : AColumns)
        layout->addWidget(AEdits[column] = NamedChild<QLineEdit>(line, QStringLiteral("Edit") + column));
    ALayout->addRow(label, line);
    return label;
}

void AddAddressLines(const std::function<void(const QString&, const QStringList&)>& AAddLine) {
    AAddLine(QStringLiteral("LabelAddress"), {QStringLiteral("ADDR_LINE_1"), QStringLiteral("ADDR_LINE_2")});
    AAddLine(QStringLiteral("LabelCity"), {QStringLiteral("CITY")});
    AAddLine(QStringLiteral("LabelProvince"), {QStringLiteral("PROVINCE")});
    AAddLine(QStringLiteral("LabelPostalCode"), {QStringLiteral("POSTAL_CODE")});
    AAddLine(QStringLiteral("LabelCountry"), {QStringLiteral("COUNTRY")});
    AAddLine(QStringLiteral("LabelPhones"), {QStringLiteral("PHONE_1"), QStringLiteral("PHONE_2")});
    AAddLine(QStringLiteral("LabelWebPage"), {QStringLiteral("WEB_ADDRESS")});
    AAddLine(QStringLiteral("Labelemail"), {QStringLiteral("EMAIL")});
}
