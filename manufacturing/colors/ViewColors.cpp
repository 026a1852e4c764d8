#include "ViewColors.h"

#include "Corvelan.FormControls.h"
#include "ViewWarnings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace {

constexpr QSize PictureSize{160, 120};
constexpr QSize SwatchSize{48, 24};

QLineEdit* ReadOnlyEdit(QWidget* AParent, const QString& AName) {
    auto* edit = NamedChild<QLineEdit>(AParent, AName);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setMaximumWidth(80);
    return edit;
}

} // namespace

TColorsView::TColorsView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("ColorsView"));
    setWindowTitle(QStringLiteral("Colores"));
    LabelCode =
        AddEditor(QStringLiteral("LabelCode"), EditCD_COLOR = new QLineEdit, QStringLiteral("EditCD_COLOR"));
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_COLOR = new QLineEdit,
                                 QStringLiteral("EditDS_COLOR"));
    AddEditor(CheckBoxHAS_ORIENTATION = new QCheckBox, QStringLiteral("CheckBoxHAS_ORIENTATION"));
    LabelAlphaColor =
        AddEditor(QStringLiteral("LabelAlphaColor"), BuildColorRow(), QStringLiteral("ColorRow"));
    AddEditor(BuildComponents(), QStringLiteral("Components"));
    ImageControlIMG_PHOTO = new QLabel;
    ImageControlIMG_PHOTO->setFixedSize(PictureSize);
    ImageControlIMG_PHOTO->setAlignment(Qt::AlignCenter);
    ImageControlIMG_PHOTO->setFrameShape(QFrame::StyledPanel);
    AddEditor(ImageControlIMG_PHOTO, QStringLiteral("ImageControlIMG_PHOTO"));
    DropTargetImage = new TDropTarget;
    DropTargetImage->setMinimumHeight(48);
    DropTargetImageText = NamedChild<QLabel>(DropTargetImage, QStringLiteral("DropTargetImageText"));
    DropTargetImageText->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(DropTargetImage))->addWidget(DropTargetImageText);
    AddEditor(DropTargetImage, QStringLiteral("DropTargetImage"));
    ShowSwatch(QColor(Qt::transparent));
    resize(520, 640);
}

QWidget* TColorsView::BuildColorRow() {
    auto* row = new QWidget;
    EditALPHA_COLOR = NamedChild<QLineEdit>(row, QStringLiteral("EditALPHA_COLOR"));
    EditALPHA_COLOR->setMaximumWidth(110);
    ComboColorALPHA_COLOR = new TColorComboBox(row);
    ComboColorALPHA_COLOR->setObjectName(QStringLiteral("ComboColorALPHA_COLOR"));
    ColorBoxALPHA_COLOR = NamedChild<QLabel>(row, QStringLiteral("ColorBoxALPHA_COLOR"));
    ColorBoxALPHA_COLOR->setFixedSize(SwatchSize);
    BtnPantone = NamedChild<QPushButton>(row, QStringLiteral("BtnPantone"));
    BtnPantone->setText(QStringLiteral("Pantone"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(EditALPHA_COLOR);
    layout->addWidget(ComboColorALPHA_COLOR, 1);
    layout->addWidget(ColorBoxALPHA_COLOR);
    layout->addWidget(BtnPantone);
    return row;
}

// Red, green, blue and alpha in columns; hexadecimal, 0 to 255 and fraction in rows.
QWidget* TColorsView::BuildComponents() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList columns{QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B"),
                              QStringLiteral("A")};
    for (int column = 0; column < columns.size(); ++column)
        grid->addWidget(new QLabel(columns[column], panel), 0, column + 1, Qt::AlignCenter);
    const QList<std::pair<QString, std::array<QLineEdit**, 4>>> rows{
        {QStringLiteral("HEX"), {&EditHexR, &EditHexG, &EditHexB, &EditHexAlpha}},
        {QStringLiteral("0-255"), {&EditR, &EditG, &EditB, &EditAlpha}},
        {QStringLiteral("0-1"), {&EditPrcR, &EditPrcG, &EditPrcB, &EditPrcAlpha}}};
    const QStringList prefixes{QStringLiteral("EditHex"), QStringLiteral("Edit"), QStringLiteral("EditPrc")};
    const QStringList components{QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B"),
                                 QStringLiteral("Alpha")};
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(new QLabel(rows[row].first, panel), row + 1, 0);
        for (int column = 0; column < 4; ++column) {
            QLineEdit* edit = ReadOnlyEdit(panel, prefixes[row] + components[column]);
            *rows[row].second[static_cast<size_t>(column)] = edit;
            grid->addWidget(edit, row + 1, column + 1);
        }
    }
    return panel;
}

void TColorsView::ShowPicture(const QByteArray& ABytes) {
    QPixmap picture;
    if (!ABytes.isEmpty() && picture.loadFromData(ABytes))
        ImageControlIMG_PHOTO->setPixmap(
            picture.scaled(PictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        ImageControlIMG_PHOTO->setPixmap(QPixmap());
}

bool TColorsView::ShowsPicture() const {
    return !ImageControlIMG_PHOTO->pixmap().isNull();
}

void TColorsView::ShowSwatch(const QColor& AColor) {
    FSwatch = AColor;
    ColorBoxALPHA_COLOR->setPixmap(Swatch(AColor, SwatchSize));
}

QPixmap TColorsView::Swatch(const QColor& AColor, const QSize& ASize) {
    QPixmap swatch(ASize);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    constexpr int square = 6;
    for (int y = 0; y < ASize.height(); y += square)
        for (int x = (y / square % 2) * square; x < ASize.width(); x += 2 * square)
            painter.fillRect(x, y, square, square, Qt::lightGray);
    painter.fillRect(swatch.rect(), AColor);
    painter.setPen(Qt::darkGray);
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return swatch;
}
