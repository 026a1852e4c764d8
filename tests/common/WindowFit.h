#pragma once

#include "Corvelan.CustomView.h"

#include <QLayout>
#include <QStatusBar>
#include <QString>

// Why a shown window does not keep within AHeight pixels with its status line inside it,
// as it lays its page out now; empty when it does.
inline QString WindowFitFault(TFormCustomView& AWindow, int AHeight) {
    AWindow.layout()->activate();
    const int needed = AWindow.minimumSizeHint().height();
    if (needed > AWindow.height())
        return QStringLiteral("needs %1 pixels, is %2 high").arg(needed).arg(AWindow.height());
    if (AWindow.height() > AHeight)
        return QStringLiteral("is %1 pixels high, more than %2").arg(AWindow.height()).arg(AHeight);
    const QStatusBar* status = AWindow.StatusBar();
    if (!status->isVisible()) return QStringLiteral("shows no status line");
    const int bottom = status->mapTo(&AWindow, QPoint(0, status->height())).y();
    if (bottom > AWindow.height())
        return QStringLiteral("has its status line down to %1 pixels, below its bottom").arg(bottom);
    return {};
}
