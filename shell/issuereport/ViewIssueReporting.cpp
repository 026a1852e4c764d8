#include "ViewIssueReporting.h"

#include "Corvelan.FormControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPlainTextEdit* NewMemo(QWidget* AParent, const QString& AName, bool AReadOnly) {
    auto* memo = NamedChild<QPlainTextEdit>(AParent, AName);
    memo->setReadOnly(AReadOnly);
    return memo;
}

QPushButton* NewButton(QWidget* AParent, const QString& AName, const QString& ACaption) {
    auto* button = NamedChild<QPushButton>(AParent, AName);
    button->setText(ACaption);
    return button;
}

void AddCaptioned(QVBoxLayout* ALayout, const QString& ACaption, QWidget* AControl) {
    ALayout->addWidget(new QLabel(ACaption, AControl->parentWidget()));
    ALayout->addWidget(AControl);
}

} // namespace

TIssueReportingView::TIssueReportingView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("IssueReportingView"));
    LayoutRoot = NamedChild<QWidget>(Body(), QStringLiteral("LayoutRoot"));
    LabelHeading = new QLabel(QStringLiteral("Parece que existe un problema."), LayoutRoot);
    LabelHeading->setObjectName(QStringLiteral("LabelHeading"));
    LabelHeading->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
    EditDESCRIPTION = NewMemo(LayoutRoot, QStringLiteral("EditDESCRIPTION"), false);
    EditDESCRIPTION->setMaximumHeight(80);
    EditEMAIL = NamedChild<QLineEdit>(LayoutRoot, QStringLiteral("EditEMAIL"));
    EditEMAIL->setPlaceholderText(QStringLiteral("Escriba aquí su dirección de email para una respuesta"));
    MemoIssueText = NewMemo(LayoutRoot, QStringLiteral("MemoIssueText"), true);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPointSizeF(12.01);
    MemoIssueText->setFont(fixed);
    MemoIssueText->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2 = NewMemo(LayoutRoot, QStringLiteral("Memo2"), true);
    Memo1 = NewMemo(LayoutRoot, QStringLiteral("Memo1"), true);
    for (QPlainTextEdit* memo : {Memo1, Memo2})
        memo->setMaximumHeight(60);
    BtnNotify = NewButton(LayoutRoot, QStringLiteral("BtnNotify"), QStringLiteral("Notificar"));
    BtnContinue = NewButton(LayoutRoot, QStringLiteral("BtnContinue"), QStringLiteral("Continuar"));
    BtnConfigEmail = NewButton(LayoutRoot, QStringLiteral("BtnConfigEmail"), QStringLiteral("Configurar"));
    ImageHelpEdit = NewButton(LayoutRoot, QStringLiteral("ImageHelpEdit"), QString());
    ImageHelpEdit->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    ImageHelpEdit->setFlat(true);

    auto* root = new QVBoxLayout(LayoutRoot);
    root->addWidget(LabelHeading);
    AddCaptioned(root, QStringLiteral("Descripción"), EditDESCRIPTION);
    AddCaptioned(root, QStringLiteral("Remitente (email)"), EditEMAIL);
    AddCaptioned(root, QStringLiteral("Información automática sobre la incidencia"), MemoIssueText);
    AddCaptioned(root, QStringLiteral("Pasos a seguir para reproducir la incidencia"), Memo2);
    AddCaptioned(root, QStringLiteral("Información adicional"), Memo1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImageHelpEdit);
    buttons->addStretch(1);
    buttons->addWidget(BtnConfigEmail);
    buttons->addWidget(BtnNotify);
    buttons->addWidget(BtnContinue);
    root->addLayout(buttons);
    auto* body = new QVBoxLayout(Body());
    body->addWidget(LayoutRoot);
    resize(760, 680);
}
