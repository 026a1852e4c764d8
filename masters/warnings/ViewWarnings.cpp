#include "ViewWarnings.h"

#include "Corvelan.FormControls.h"
#include "NamedColors.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace {

QIcon Swatch(quint32 AArgb) {
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor::fromRgba(AArgb));
    return QIcon(pixmap);
}

} // namespace

// TColorComboBox

TColorComboBox::TColorComboBox(QWidget* AParent) : QComboBox(AParent) {
    for (const TNamedColor& color : NamedColors())
        addItem(Swatch(color.Argb), QString::fromLatin1(color.Name),
                QString::number(StoredColor(color.Argb)));
    setCurrentIndex(-1);
}

void TColorComboBox::AddColor(qint32 AStored) {
    const QString data = QString::number(AStored);
    if (findData(data) >= 0) return;
    const auto argb = static_cast<quint32>(AStored);
    addItem(Swatch(argb), u'#' + QString::number(argb, 16).rightJustified(8, u'0').toUpper(), data);
}

void TColorComboBox::keyPressEvent(QKeyEvent* AEvent) {
    if (AEvent->key() == Qt::Key_Delete) {
        emit DeletePressed();
        return;
    }
    QComboBox::keyPressEvent(AEvent);
}

// TWarningsView

TWarningsView::TWarningsView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("WarningsView"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_WARNING = new QLineEdit,
                          QStringLiteral("EditCD_WARNING"));
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_WARNING = new QLineEdit,
                                 QStringLiteral("EditDS_WARNING"));
    LabelColorPattern =
        AddEditor(QStringLiteral("LabelColorPattern"), ComboBoxCOLOR_PATTERN = new TColorComboBox,
                  QStringLiteral("ComboBoxCOLOR_PATTERN"));
    auto* sound = new QWidget;
    auto* row = new QHBoxLayout(sound);
    row->setContentsMargins(0, 0, 0, 0);
    BtnImportSound = new QToolButton;
    BtnImportSound->setObjectName(QStringLiteral("BtnImportSound"));
    BtnImportSound->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    BtnDeleteSound = new QPushButton;
    BtnDeleteSound->setObjectName(QStringLiteral("BtnDeleteSound"));
    BtnPlayMedia = new QPushButton;
    BtnPlayMedia->setObjectName(QStringLiteral("BtnPlayMedia"));
    for (QWidget* widget : std::initializer_list<QWidget*>{BtnImportSound, BtnDeleteSound, BtnPlayMedia})
        row->addWidget(widget);
    AddEditor(sound, QStringLiteral("SoundButtons"));
    DropTargetSound = new TDropTarget;
    DropTargetSound->setMinimumHeight(40);
    TextDropTargetSound = new QLabel(DropTargetSound);
    TextDropTargetSound->setObjectName(QStringLiteral("TextDropTargetSound"));
    TextDropTargetSound->setAlignment(Qt::AlignCenter);
    (new QHBoxLayout(DropTargetSound))->addWidget(TextDropTargetSound);
    AddEditor(DropTargetSound, QStringLiteral("DropTargetSound"));
}
