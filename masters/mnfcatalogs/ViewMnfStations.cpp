#include "ViewMnfStations.h"

#include "Corvelan.FormControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize PhotoSize{160, 120};

} // namespace

TMnfStationsView::TMnfStationsView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("MnfStationsView"));
    setWindowTitle(QStringLiteral("Puestos de Trabajo"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_MNF_STATION = new QLineEdit,
                          QStringLiteral("EditCD_MNF_STATION"));
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_MNF_STATION = new QLineEdit,
                                 QStringLiteral("EditDS_MNF_STATION"));
    AddEditor(CheckBoxACTIVE = new QCheckBox, QStringLiteral("CheckBoxACTIVE"));
    ImageControlIMG_PHOTO = new QPushButton;
    ImageControlIMG_PHOTO->setFlat(true);
    ImageControlIMG_PHOTO->setFixedSize(PhotoSize);
    ImageControlIMG_PHOTO->setIconSize(PhotoSize);
    AddEditor(ImageControlIMG_PHOTO, QStringLiteral("ImageControlIMG_PHOTO"));
    DropTargetImage = new TDropTarget;
    DropTargetImage->setMinimumHeight(48);
    DropTargetImageText = NamedChild<QLabel>(DropTargetImage, QStringLiteral("DropTargetImageText"));
    DropTargetImageText->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(DropTargetImage);
    layout->addWidget(DropTargetImageText);
    AddEditor(DropTargetImage, QStringLiteral("DropTargetImage"));
    resize(494, 490);
}

void TMnfStationsView::ShowPhoto(const QByteArray& ABytes) {
    QPixmap photo;
    if (!ABytes.isEmpty() && photo.loadFromData(ABytes))
        ImageControlIMG_PHOTO->setIcon(QIcon(photo.scaled(PhotoSize, Qt::KeepAspectRatio)));
    else
        ImageControlIMG_PHOTO->setIcon(QIcon());
}

bool TMnfStationsView::ShowsPhoto() const {
    return !ImageControlIMG_PHOTO->icon().isNull();
}
