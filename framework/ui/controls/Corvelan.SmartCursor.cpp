#include "Corvelan.SmartCursor.h"

#include <QCursor>
#include <QGuiApplication>

std::shared_ptr<ISmartCursor> TSmartCursor::HourGlass() {
    return std::shared_ptr<ISmartCursor>(new TSmartCursor);
}

// The application's override-cursor stack keeps the cursor shown before each use.
TSmartCursor::TSmartCursor() : FShown(qGuiApp != nullptr) {
    if (FShown) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

TSmartCursor::~TSmartCursor() {
    if (FShown && qGuiApp) QGuiApplication::restoreOverrideCursor();
}
