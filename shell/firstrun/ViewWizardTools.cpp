#include "ViewWizardTools.h"

#include <QLabel>

QLabel* WizardLabel(QWidget* APage, const char* AName, const QString& AText) {
    auto* label = new QLabel(AText, APage);
    label->setObjectName(QLatin1String(AName));
    label->setWordWrap(true);
    return label;
}

QLabel* PressFinishLabel(QWidget* APage) {
    return WizardLabel(APage, "LabelPressFinish",
                       QStringLiteral("Pulse finalizar para realizar las tareas indicadas"));
}
