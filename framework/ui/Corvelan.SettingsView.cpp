#include "Corvelan.SettingsView.h"

#include "Corvelan.FormControls.h"
#include "Corvelan.RecordMime.h"

#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDragEnterEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormSettingsView::TFormSettingsView(QWidget* AOwner) : TFormCustomView(AOwner) {
    Tabs = NamedChild<QTabWidget>(Body(), QStringLiteral("Tabs"));
    ImageHelp = NamedChild<QToolButton>(Body(), QStringLiteral("ImageHelp"));
    ImageHelp->setText(QStringLiteral("?"));
    BtnModify = NamedChild<QPushButton>(Body(), QStringLiteral("BtnModify"));
    BtnAccept = NamedChild<QPushButton>(Body(), QStringLiteral("BtnAccept"));
    BtnCancel = NamedChild<QPushButton>(Body(), QStringLiteral("BtnCancel"));
    Mapper = new QDataWidgetMapper(this);
    Mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImageHelp);
    buttons->addStretch(1);
    for (QPushButton* button : {BtnModify, BtnCancel, BtnAccept})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(Tabs, 1);
    layout->addLayout(buttons);
    BindKey(TFormKey::fkModify, BtnModify);
    BindKey(TFormKey::fkAccept, BtnAccept);
    BindKey(TFormKey::fkCancel, BtnCancel);
    resize(640, 420);
}

QFormLayout* TFormSettingsView::AddPage(const QString& AName, bool AScrolled) {
    if (!AScrolled) {
        auto* page = NamedChild<QWidget>(Tabs, AName);
        Tabs->addTab(page, QString());
        return new QFormLayout(page);
    }
    auto* scroll = NamedChild<QScrollArea>(Tabs, AName + QStringLiteral("Scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = NamedChild<QWidget>(scroll, AName);
    auto* layout = new QFormLayout(page);
    scroll->setWidget(page);
    Tabs->addTab(scroll, QString());
    return layout;
}

QString TFlagCheckBox::Flag() const {
    return isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
}

void TFlagCheckBox::SetFlag(const QString& AValue) {
    setChecked(AValue == QLatin1String("Y"));
}

TComboPair::TComboPair(QWidget* AParent, const QString& AName) : QWidget(AParent) {
    setObjectName(AName);
    Codes = NamedChild<QComboBox>(this, AName + QStringLiteral("Codes"));
    Descriptions = NamedChild<QComboBox>(this, AName + QStringLiteral("Descriptions"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Codes, 1);
    layout->addWidget(Descriptions, 3);
    for (QComboBox* list : {Codes, Descriptions}) {
        list->installEventFilter(this);
        connect(list, &QComboBox::activated, this, &TComboPair::Choose);
    }
}

void TComboPair::SetRows(const TRows& ARows) {
    const QSignalBlocker codes(Codes);
    const QSignalBlocker descriptions(Descriptions);
    Codes->clear();
    Descriptions->clear();
    for (const auto& [code, description] : ARows) {
        Codes->addItem(code);
        Descriptions->addItem(description);
    }
    ShowCode();
}

void TComboPair::SetCode(const QString& AValue) {
    FCode = AValue;
    ShowCode();
}

void TComboPair::ShowCode() {
    const int index =
        FCode.isEmpty() ? -1 : Codes->findText(FCode, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    const QSignalBlocker codes(Codes);
    const QSignalBlocker descriptions(Descriptions);
    Codes->setCurrentIndex(index);
    Descriptions->setCurrentIndex(index);
}

void TComboPair::Choose(int AIndex) {
    FCode = AIndex < 0 ? QString() : Codes->itemText(AIndex);
    ShowCode();
}

bool TComboPair::eventFilter(QObject*, QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete)
        emit DeletePressed();
    return false;
}

void TComboPair::SetDropClass(const QString& AClassName) {
    FDropClass = AClassName;
    setAcceptDrops(!AClassName.isEmpty());
}

bool TComboPair::AcceptsDrop(const QMimeData* AData, QString* AKey) const {
    QString className;
    QString key;
    if (!Codes->isEnabled() || !RecordMime::Read(AData, className, key) || className != FDropClass)
        return false;
    if (AKey) *AKey = key;
    return true;
}

void TComboPair::dragEnterEvent(QDragEnterEvent* AEvent) {
    if (AcceptsDrop(AEvent->mimeData()))
        AEvent->acceptProposedAction();
    else
        AEvent->ignore();
}

void TComboPair::dragMoveEvent(QDragMoveEvent* AEvent) {
    if (AcceptsDrop(AEvent->mimeData()))
        AEvent->acceptProposedAction();
    else
        AEvent->ignore();
}

void TComboPair::dropEvent(QDropEvent* AEvent) {
    QString key;
    if (!AcceptsDrop(AEvent->mimeData(), &key)) {
        AEvent->ignore();
        return;
    }
    AEvent->acceptProposedAction();
    emit RecordDropped(key);
}
