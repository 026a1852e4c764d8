#include "Corvelan.Utilities.h"

#include "ViewReportSelect.h"
#include "ViewReporting.h"

#include <QApplication>
#include <QRegularExpression>
#include <QWidget>

bool IsAReportWindowActive() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() &&
            (qobject_cast<TReportingView*>(widget) || qobject_cast<TReportSelectView*>(widget)))
            return true;
    return false;
}

bool MatchesFileMask(const QString& AFileName, const QString& AFilter) {
    for (const QString& mask : AFilter.split(u'|')) {
        if (mask.isEmpty()) return false;
        const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(mask.trimmed()),
                                         QRegularExpression::CaseInsensitiveOption);
        if (pattern.match(AFileName).hasMatch()) return true;
    }
    return false;
}
