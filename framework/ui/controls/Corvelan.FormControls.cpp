#include "Corvelan.FormControls.h"

#include "Corvelan.BindDataSet.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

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

void TDropTarget::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TDropTarget::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    if (paths.isEmpty()) return;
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
