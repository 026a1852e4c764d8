#include "Corvelan.FormControls.h"

#include "Corvelan.BindDataSet.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

#include <optional>

TLinkPropertyToField::TLinkPropertyToField(TBindDataSet* ADataSet, const QString& AFieldName,
                                           QObject* AControl, const QByteArray& APropertyName,
                                           QObject* parent)
    : QObject(parent), FDataSet(ADataSet), FFieldName(AFieldName), FControl(AControl),
      FPropertyName(APropertyName) {
    connect(ADataSet, &QAbstractItemModel::modelReset, this, &TLinkPropertyToField::Refresh);
    connect(ADataSet, &QAbstractItemModel::dataChanged, this, &TLinkPropertyToField::Refresh);
    connect(ADataSet, &QAbstractItemModel::rowsInserted, this, &TLinkPropertyToField::Refresh);
    connect(ADataSet, &QAbstractItemModel::rowsRemoved, this, &TLinkPropertyToField::Refresh);
}

void TLinkPropertyToField::SetActive(bool Value) {
    FActive = Value;
    Refresh();
}

void TLinkPropertyToField::Refresh() {
    if (!FActive || !FDataSet || !FControl) return;
    const int column = FDataSet->ColumnOf(FFieldName);
    QVariant value;
    if (column >= 0 && FDataSet->rowCount() > 0)
        value = FDataSet->data(FDataSet->index(0, column), Qt::DisplayRole);
    FControl->setProperty(FPropertyName.constData(), value.isValid() ? value : QVariant(QString()));
}

TDropTarget::TDropTarget(QWidget* parent) : QFrame(parent) {
    setAcceptDrops(true);
    setFrameShape(QFrame::StyledPanel);
}

// Addresses and texts are taken too: a drop that brings no file is told to the screen,
// which says so, rather than ignored.
void TDropTarget::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText()) event->acceptProposedAction();
}

void TDropTarget::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    event->acceptProposedAction();
    emit FilesDropped(paths);
}

QToolButton* NewHelpIcon(QWidget* AParent, const QString& AName) {
    auto* icon = NamedChild<QToolButton>(AParent, AName);
    icon->setIcon(AParent->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    icon->setCursor(Qt::PointingHandCursor);
    icon->setAutoRaise(true);
    return icon;
}

void SetUnavailable(QWidget* AControl, const QString& AReason) {
    if (!AControl) return;
    AControl->setEnabled(AReason.isEmpty());
    AControl->setToolTip(AReason);
}

namespace {

// The whole part of "12", "12.9" or "12,9"; none for any other text.
std::optional<int> WholePart(const QString& AText) {
    static const QRegularExpression number(QStringLiteral("^\\s*(-?\\d+)([.,]\\d*)?\\s*$"));
    const QRegularExpressionMatch match = number.match(AText);
    if (!match.hasMatch()) return std::nullopt;
    bool ok = false;
    const int whole = match.captured(1).toInt(&ok);
    return ok ? std::optional<int>(whole) : std::nullopt;
}

} // namespace

QValidator::State TWholeNumberSpinBox::validate(QString& AText, int& APos) const {
    Q_UNUSED(APos)
    static const QRegularExpression partial(QStringLiteral("^\\s*-?\\d*([.,]\\d*)?\\s*$"));
    if (!partial.match(AText).hasMatch()) return QValidator::Invalid;
    const std::optional<int> whole = WholePart(AText);
    return whole && *whole >= minimum() && *whole <= maximum() ? QValidator::Acceptable
                                                               : QValidator::Intermediate;
}

int TWholeNumberSpinBox::valueFromText(const QString& AText) const {
    return WholePart(AText).value_or(value());
}

void TWholeNumberSpinBox::fixup(QString& AText) const {
    if (const std::optional<int> whole = WholePart(AText))
        AText = QString::number(qBound(minimum(), *whole, maximum()));
}
