#include "ViewItemTypes.h"

#include "Corvelan.FormControls.h"
#include "Corvelan.SettingsView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QStringList PriceFlags{QStringLiteral("IS_DIVISIBLE"), QStringLiteral("IS_LABOUR"),
                             QStringLiteral("NOT_PAYABLE")};
const QStringList StockFlags{QStringLiteral("USE_MEASURES"), QStringLiteral("USE_SERIAL_NUMBERS"),
                             QStringLiteral("USE_LOTS"), QStringLiteral("UPDATE_STOCK"),
                             QStringLiteral("HAS_CADUCITY")};
const QStringList ManufacturingFlags{QStringLiteral("COLOR_REQUIRED"), QStringLiteral("COLOR_IN_CODE"),
                                     QStringLiteral("AUXILIARY_PART")};

// Two profile bars meeting in a corner: A to D a mitre cut at 45 degrees, E to H a butt
// joint, each group turned through the four corners.
void DrawJoint(QPainter& APainter, bool AMitre, const QRectF& ABox) {
    const qreal w = ABox.width();
    const qreal bar = w * 0.28;
    QPainterPath horizontal;
    QPainterPath vertical;
    if (AMitre) {
        horizontal.addPolygon(QPolygonF{{0, 0}, {w, 0}, {w, bar}, {bar, bar}, {0, 0}});
        vertical.addPolygon(QPolygonF{{0, 0}, {bar, bar}, {bar, w}, {0, w}, {0, 0}});
    } else {
        horizontal.addRect(QRectF(0, 0, w, bar));
        vertical.addRect(QRectF(0, bar, bar, w - bar));
    }
    APainter.fillPath(horizontal, QColor(0xC8, 0x9B, 0x62));
    APainter.fillPath(vertical, QColor(0xA8, 0x7B, 0x48));
    APainter.setPen(QPen(Qt::black, 1.2));
    APainter.drawPath(horizontal);
    APainter.drawPath(vertical);
}

} // namespace

QPixmap MitreJointPicture(int AIndex, const QSize& ASize) {
    QPixmap picture(ASize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(ASize.width(), ASize.height()) - 6;
    painter.translate(ASize.width() / 2.0, ASize.height() / 2.0);
    painter.rotate(90.0 * (AIndex % 4));
    painter.translate(-side / 2, -side / 2);
    DrawJoint(painter, AIndex < 4, QRectF(0, 0, side, side));
    return picture;
}

// TCSGChoice

TCSGChoice::TCSGChoice(QWidget* AParent) : QWidget(AParent) {
    setObjectName(QStringLiteral("CSGChoice"));
    FGroup = new QButtonGroup(this);
    HeadingNotDrawing = NamedChild<QLabel>(this, QStringLiteral("LabelNotDrawing"));
    HeadingMaterial = NamedChild<QLabel>(this, QStringLiteral("LabelMaterial"));
    HeadingOperation = NamedChild<QLabel>(this, QStringLiteral("LabelOperation"));
    HeadingMitreJoints = NamedChild<QLabel>(this, QStringLiteral("LabelMitreJoints"));
    auto* first = new QVBoxLayout;
    for (const char* code : {"00", "40"})
        first->addWidget(AddChoice(QLatin1String(code)));
    first->addWidget(HeadingNotDrawing);
    for (const char* code : {"70", "71"})
        first->addWidget(AddChoice(QLatin1String(code)));
    first->addWidget(HeadingMaterial);
    for (const char* code : {"01", "02", "03", "04", "05", "06"})
        first->addWidget(AddChoice(QLatin1String(code)));
    first->addStretch(1);
    auto* second = new QVBoxLayout;
    second->addWidget(HeadingOperation);
    for (int code = 50; code <= 58; ++code)
        second->addWidget(AddChoice(QString::number(code)));
    second->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(first);
    columns->addLayout(second);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(columns);
    layout->addWidget(HeadingMitreJoints);
    layout->addWidget(MitreJoints());
}

QWidget* TCSGChoice::MitreJoints() {
    auto* cells = NamedChild<QWidget>(this, QStringLiteral("MitreJoints"));
    auto* grid = new QGridLayout(cells);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int joint = 0; joint < 8; ++joint) {
        const QString letter(QChar(u'A' + joint));
        auto* picture = NamedChild<QLabel>(cells, QStringLiteral("ImageMitreJoint") + letter);
        picture->setPixmap(MitreJointPicture(joint));
        auto* cell = new QVBoxLayout;
        cell->addWidget(picture, 0, Qt::AlignHCenter);
        cell->addWidget(AddChoice(QString::number(61 + joint)));
        grid->addLayout(cell, joint / 4, joint % 4);
    }
    return cells;
}

QRadioButton* TCSGChoice::AddChoice(const QString& ACode) {
    auto* choice = NamedChild<QRadioButton>(this, QStringLiteral("RadioCSG") + ACode);
    FGroup->addButton(choice);
    FChoices.insert(ACode, choice);
    connect(choice, &QRadioButton::clicked, this, [this, ACode] { SetCode(ACode); });
    return choice;
}

// The group stops being exclusive for a moment so that no choice may show checked.
void TCSGChoice::SetCode(const QString& AValue) {
    FCode = AValue;
    FGroup->setExclusive(false);
    for (auto it = FChoices.cbegin(); it != FChoices.cend(); ++it)
        it.value()->setChecked(it.key() == AValue);
    FGroup->setExclusive(true);
}

// TItemTypesView

TItemTypesView::TItemTypesView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("ItemTypesView"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_ITEM_TYPE = new QLineEdit,
                          QStringLiteral("EditCD_ITEM_TYPE"));
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_ITEM_TYPE = new QLineEdit,
                                 QStringLiteral("EditDS_ITEM_TYPE"));
    MeasureUnit = AddCatalogue(QStringLiteral("CD_MEASURE_UNIT"), QStringLiteral("BtnListMeasureUnits"));
    MnfStation = AddCatalogue(QStringLiteral("CD_MNF_STATION"), QStringLiteral("BtnListMnfStations"));
    PackageType = AddCatalogue(QStringLiteral("CD_PACKAGE_TYPE"), QStringLiteral("BtnListPackageTypes"));
    Warning = AddCatalogue(QStringLiteral("CD_WARNING"), QStringLiteral("BtnListWarnings"));
    GroupPrices = AddFlagGroup(QStringLiteral("GroupPrices"), PriceFlags);
    GroupWarehouses = AddFlagGroup(QStringLiteral("GroupWarehouses"), StockFlags);
    GroupManufacturing = AddFlagGroup(QStringLiteral("GroupManufacturing"), ManufacturingFlags);
    CSGChoice = new TCSGChoice(GroupManufacturing);
    GroupManufacturing->layout()->addWidget(CSGChoice);
    auto* groups = NamedChild<QWidget>(EditFields, QStringLiteral("PanelGroups"));
    auto* flags = new QHBoxLayout;
    flags->addWidget(GroupPrices, 0, Qt::AlignTop);
    flags->addWidget(GroupWarehouses, 0, Qt::AlignTop);
    auto* left = new QVBoxLayout;
    left->addLayout(flags);
    left->addStretch(1);
    auto* layout = new QHBoxLayout(groups);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 1);
    layout->addWidget(GroupManufacturing, 1);
    EditorsLayout()->addRow(groups);
    resize(900, 700);
}

TCatalogueRow TItemTypesView::AddCatalogue(const QString& AColumn, const QString& AButtonName) {
    return AddCatalogueRow(EditFields, EditorsLayout(), QStringLiteral("Panel") + AColumn,
                           QStringLiteral("Pair") + AColumn, AButtonName, QStringLiteral("Label") + AColumn);
}

QGroupBox* TItemTypesView::AddFlagGroup(const QString& AName, const QStringList& AColumns) {
    auto* group = NamedChild<QGroupBox>(EditFields, AName);
    auto* layout = new QVBoxLayout(group);
    for (const QString& column : AColumns) {
        auto* check = NamedChild<QCheckBox>(group, QStringLiteral("Check") + column);
        layout->addWidget(check);
        FFlags.insert(column, check);
    }
    return group;
}
