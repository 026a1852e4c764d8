#include "Corvelan.Utilities.h"

#include "ViewReportSelect.h"
#include "ViewReporting.h"

#include <QApplication>
#include <QWidget>

bool IsAReportWindowActive() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() &&
            (qobject_cast<TReportingView*>(widget) || qobject_cast<TReportSelectView*>(widget)))
            return true;
    return false;
}
