#include "ViewWizardTools.h"

#include <QLabel>
#include <QPlainTextEdit>

QLabel* WizardLabel(QWidget* APage, const char* AName, const QString& AText) {
    auto* label = new QLabel(AText, APage);
    label->setObjectName(QLatin1String(AName));
    label->setWordWrap(true);
    return label;
}

void MakeBold(std::initializer_list<QLabel*> ALabels) {
    for (QLabel* label : ALabels) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
}

QLabel* PressFinishLabel(QWidget* APage) {
    return WizardLabel(APage, "LabelPressFinish",
                       QStringLiteral("Pulse finalizar para realizar las tareas indicadas"));
}

QPlainTextEdit* WizardMemo(QWidget* APage, const char* AName, bool AWordWrap) {
    auto* memo = new QPlainTextEdit(APage);
    memo->setObjectName(QLatin1String(AName));
    memo->setReadOnly(true);
    memo->setLineWrapMode(AWordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    if (AWordWrap) memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}
