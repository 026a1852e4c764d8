#pragma once

#include "ViewWorkflows.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

// What a drag of a possible state brings: its code in the state MIME type.
inline void DropState(QListWidget* ATarget, const QString& AState) {
    QMimeData data;
    data.setData(QLatin1String(DocStateMime), AState.toUtf8());
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ATarget->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ATarget->viewport(), &drop);
}
