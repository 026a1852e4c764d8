#include "ReportCommissionsView.h"

#include "Corvelan.FormControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit* NewEdit(QWidget* AParent, const QString& AName, int AWidth = 110) {
    auto* edit = NamedChild<QLineEdit>(AParent, AName);
    edit->setMaximumWidth(AWidth);
    return edit;
}

QLabel* NewLabel(QWidget* AParent, const QString& AText, QWidget* ABuddy) {
    auto* label = new QLabel(AText, AParent);
    label->setBuddy(ABuddy);
    return label;
}

} // namespace

TReportCommissionsView::TReportCommissionsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("ReportCommissionsView"));
    SetPosition(TFormPosition::poScreenCenter);
    QWidget* body = Body();
    EditDATE_SINCE = NewEdit(body, QStringLiteral("EditDATE_SINCE"));
    EditDATE_UNTIL = NewEdit(body, QStringLiteral("EditDATE_UNTIL"));
    RadioAgents = NamedChild<QRadioButton>(body, QStringLiteral("RadioAgents"));
    RadioAgents->setText(QStringLiteral("Agente"));
    RadioGroups = NamedChild<QRadioButton>(body, QStringLiteral("RadioGroups"));
    RadioGroups->setText(QStringLiteral("Grupo"));
    auto* options = new QButtonGroup(this);
    options->addButton(RadioAgents);
    options->addButton(RadioGroups);
    RadioAgents->setChecked(true);
    EditAGENT_SINCE = NewEdit(body, QStringLiteral("EditAGENT_SINCE"));
    EditAGENT_UNTIL = NewEdit(body, QStringLiteral("EditAGENT_UNTIL"));
    EditGROUP_SINCE = NewEdit(body, QStringLiteral("EditGROUP_SINCE"));
    EditGROUP_UNTIL = NewEdit(body, QStringLiteral("EditGROUP_UNTIL"));
    ComboCD_SERIES = NamedChild<QComboBox>(body, QStringLiteral("ComboCD_SERIES"));
    ComboCD_SERIES->setMinimumWidth(80);
    ComboDS_SERIES = NamedChild<QComboBox>(body, QStringLiteral("ComboDS_SERIES"));
    ComboDS_SERIES->setMinimumWidth(220);
    ComboCD_DOC_STATE = NamedChild<QComboBox>(body, QStringLiteral("ComboCD_DOC_STATE"));
    ComboCD_DOC_STATE->setMinimumWidth(220);
    GroupAdditional = NamedChild<QGroupBox>(body, QStringLiteral("GroupAdditional"));
    GroupAdditional->setTitle(QStringLiteral("Datos Adiccionales"));
    EditPRINT_DATE = NewEdit(GroupAdditional, QStringLiteral("EditPRINT_DATE"));
    auto* additional = new QHBoxLayout(GroupAdditional);
    additional->addWidget(NewLabel(GroupAdditional, QStringLiteral("Fecha Impresión"), EditPRINT_DATE));
    additional->addWidget(EditPRINT_DATE);
    additional->addStretch();
    BtnProcess = NamedChild<QPushButton>(body, QStringLiteral("BtnProcess"));
    BtnProcess->setText(QStringLiteral("Procesar"));
    ImageHelp = NewHelpIcon(body);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Desde"), body), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Hasta"), body), 0, 2);
    grid->addWidget(ImageHelp, 0, 3, Qt::AlignRight);
    grid->addWidget(NewLabel(body, QStringLiteral("Fecha"), EditDATE_SINCE), 1, 0);
    grid->addWidget(EditDATE_SINCE, 1, 1);
    grid->addWidget(EditDATE_UNTIL, 1, 2);
    grid->addWidget(RadioAgents, 2, 0);
    grid->addWidget(EditAGENT_SINCE, 2, 1);
    grid->addWidget(EditAGENT_UNTIL, 2, 2);
    grid->addWidget(RadioGroups, 3, 0);
    grid->addWidget(EditGROUP_SINCE, 3, 1);
    grid->addWidget(EditGROUP_UNTIL, 3, 2);
    auto* series = new QHBoxLayout;
    series->addWidget(ComboCD_SERIES);
    series->addWidget(ComboDS_SERIES, 1);
    grid->addWidget(NewLabel(body, QStringLiteral("Serie"), ComboCD_SERIES), 4, 0);
    grid->addLayout(series, 4, 1, 1, 3);
    grid->addWidget(NewLabel(body, QStringLiteral("Estado (Factura)"), ComboCD_DOC_STATE), 5, 0);
    grid->addWidget(ComboCD_DOC_STATE, 5, 1, 1, 3);
    grid->setColumnStretch(3, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(GroupAdditional, 1);
    bottom->addWidget(BtnProcess, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    layout->addStretch();
}
