#include "ViewWizardBrenolit.h"

#include "ViewWizardTools.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QSize FlagSize(48, 32);

QIcon SpanishFlag() {
    QPixmap flag(FlagSize);
    QPainter painter(&flag);
    const int h = FlagSize.height();
    painter.fillRect(flag.rect(), QColor(170, 21, 27));
    painter.fillRect(0, h / 4, FlagSize.width(), h / 2, QColor(241, 191, 0));
    return QIcon(flag);
}

QIcon BritishFlag() {
    QPixmap flag(FlagSize);
    QPainter painter(&flag);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = FlagSize.width();
    const int h = FlagSize.height();
    const QColor red(200, 16, 46);
    painter.fillRect(flag.rect(), QColor(1, 33, 105));
    const auto diagonals = [&](const QColor& colour, int width) {
        painter.setPen(QPen(colour, width));
        painter.drawLine(0, 0, w, h);
        painter.drawLine(0, h, w, 0);
    };
    diagonals(Qt::white, h / 5);
    diagonals(red, h / 15);
    painter.fillRect(w / 2 - h / 6, 0, h / 3, h, Qt::white);
    painter.fillRect(0, h / 3, w, h / 3, Qt::white);
    painter.fillRect(w / 2 - h / 10, 0, h / 5, h, red);
    painter.fillRect(0, h / 2 - h / 10, w, h / 5, red);
    return QIcon(flag);
}

QPushButton* LanguageButton(QWidget* page, const char* name, const QString& caption, const QIcon& icon) {
    auto* button = new QPushButton(icon, caption, page);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setIconSize(FlagSize);
    button->setMinimumHeight(FlagSize.height() + 16);
    return button;
}

} // namespace

TFormWizardBrenolit::TFormWizardBrenolit(QWidget* AParent) : TFormWizardFrame(AParent) {
    BuildLanguagePage(AddStep(QStringLiteral("RBtnLanguage"), QStringLiteral("TabItemLanguage")));
    BuildPresentationPage(AddStep(QStringLiteral("RBtnPresentation"), QStringLiteral("TabItemPresentation")));
    BuildConfirmationPage(AddStep(QStringLiteral("RBtnConfirmation"), QStringLiteral("TabItemConfirmation")));
    RBtnLanguage = StepButton(0);
    RBtnPresentation = StepButton(1);
    RBtnConfirmation = StepButton(2);
}

void TFormWizardBrenolit::BuildLanguagePage(QWidget* APage) {
    BtnEnglish = LanguageButton(APage, "BtnEnglish", QStringLiteral("English"), BritishFlag());
    BtnSpanish = LanguageButton(APage, "BtnSpanish", QStringLiteral("Castellano"), SpanishFlag());
    auto* group = new QButtonGroup(APage);
    group->addButton(BtnEnglish);
    group->addButton(BtnSpanish);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnEnglish);
    buttons->addWidget(BtnSpanish);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(APage);
    layout->addStretch();
    layout->addWidget(WizardLabel(APage, "LabelSelectALanguage", QStringLiteral("Select a Language")), 0,
                      Qt::AlignHCenter);
    layout->addLayout(buttons);
    layout->addStretch();
}

void TFormWizardBrenolit::BuildPresentationPage(QWidget* APage) {
    LabelMemoTitle = WizardLabel(APage, "LabelMemoTitle");
    MemoExplanation = new QPlainTextEdit(APage);
    MemoExplanation->setObjectName(QStringLiteral("MemoExplanation"));
    MemoExplanation->setReadOnly(true);
    MemoExplanation->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(LabelMemoTitle);
    layout->addWidget(MemoExplanation, 1);
}

void TFormWizardBrenolit::BuildConfirmationPage(QWidget* APage) {
    LabelLanguageSelected = WizardLabel(APage, "LabelLanguageSelected");
    LabelFinalLanguageSelected = WizardLabel(APage, "LabelFinalLanguageSelected");
    LabelDBTypeSelected = WizardLabel(APage, "LabelDBTypeSelected");
    LabelAdviseManufacturing = WizardLabel(APage, "LabelAdviseManufacturing");
    RBtnEngineEmbedded = new QRadioButton(APage);
    RBtnEngineEmbedded->setObjectName(QStringLiteral("RBtnEngineEmbedded"));
    RBtnEngineEmbedded->setChecked(true);
    RBtnEngineServer = new QRadioButton(APage);
    RBtnEngineServer->setObjectName(QStringLiteral("RBtnEngineServer"));
    auto* engines = new QButtonGroup(APage);
    engines->addButton(RBtnEngineEmbedded);
    engines->addButton(RBtnEngineServer);
    auto* language = new QHBoxLayout;
    language->addWidget(LabelLanguageSelected);
    language->addWidget(LabelFinalLanguageSelected, 1);
    auto* layout = new QVBoxLayout(APage);
    layout->addLayout(language);
    layout->addWidget(LabelDBTypeSelected);
    layout->addWidget(RBtnEngineEmbedded);
    layout->addWidget(RBtnEngineServer);
    layout->addWidget(LabelAdviseManufacturing);
    layout->addStretch();
    layout->addWidget(PressFinishLabel(APage));
}
