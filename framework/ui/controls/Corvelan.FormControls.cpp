#include "Corvelan.FormControls.h"

#include "Corvelan.BindDataSet.h"
#include "Corvelan.Exceptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

#include <optional>

TLinkPropertyToField::TLinkPropertyToField(TBindDataSet* ADataSet, const QString& AFieldName,
                                           QObject* AControl, const QByteArray& APropertyName,
                                           QObject* parent)
    : QObject(parent), FDataSet(ADataSet), FFieldName(AFieldName), FControl(AControl),
      FPropertyName(APropertyName) {
    connect(ADataSet, &QAbstractItemModel::modelReset, this, &TLinkPropertyToField::Refresh);
    connect(ADataSet, &QAbstractItemModel::dataChanged, this, &TLinkPropertyToField::Refresh);
    connect(ADataSet, &QAbstractItemModel::rowsInserted, this, &TLinkPropertyToField::Refresh);
    connect(ADataSet, &QAbstractItemModel::rowsRemoved, this, &TLinkPropertyToField::Refresh);
}

void TLinkPropertyToField::SetActive(bool Value) {
    FActive = Value;
    Refresh();
}

void TLinkPropertyToField::Refresh() {
    if (!FActive || !FDataSet || !FControl) return;
    const int column = FDataSet->ColumnOf(FFieldName);
    QVariant value;
    if (column >= 0 && FDataSet->rowCount() > 0)
        value = FDataSet->data(FDataSet->index(0, column), Qt::DisplayRole);
    FControl->setProperty(FPropertyName.constData(), value.isValid() ? value : QVariant(QString()));
}

TDropTarget::TDropTarget(QWidget* parent) : QFrame(parent) {
    setAcceptDrops(true);
    setFrameShape(QFrame::StyledPanel);
}

// Addresses and texts are taken too: a drop that brings no file is told to the screen,
// which says so, rather than ignored.
void TDropTarget::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText()) event->acceptProposedAction();
}

void TDropTarget::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    event->acceptProposedAction();
    emit FilesDropped(paths);
}

void SetControlTexts(QWidget* AForm, const QList<std::pair<QString, QString>>& ATexts) {
    for (const auto& [name, text] : ATexts) {
        QWidget* control = AForm->findChild<QWidget*>(name);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setTitle(text);
        else
            throw Exception(
                QStringLiteral("%1 has no control %2 to show a text in.").arg(AForm->objectName(), name));
    }
}

QToolButton* NewHelpIcon(QWidget* AParent, const QString& AName) {
    auto* icon = NamedChild<QToolButton>(AParent, AName);
    icon->setIcon(AParent->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    icon->setCursor(Qt::PointingHandCursor);
    icon->setAutoRaise(true);
    return icon;
}

QCheckBox* EmbedCheckBox(QLineEdit* AEdit, const QString& AName) {
    auto* box = NamedChild<QCheckBox>(AEdit, AName);
    box->setFocusPolicy(Qt::NoFocus);
    box->setCursor(Qt::ArrowCursor);
    auto* layout = new QHBoxLayout(AEdit);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->addStretch(1);
    layout->addWidget(box);
    AEdit->setTextMargins(0, 0, box->sizeHint().width() + 4, 0);
    return box;
}

namespace {

QString PlainCaption(QString AText) {
    AText.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    AText = AText.trimmed();
    if (AText.endsWith(u':')) AText.chop(1);
    return AText.trimmed();
}

const QLabel* FormLabelOf(const QWidget* AControl) {
    for (const QWidget* under = AControl; under && !under->isWindow(); under = under->parentWidget()) {
        const QWidget* parent = under->parentWidget();
        auto* form = parent ? qobject_cast<QFormLayout*>(parent->layout()) : nullptr;
        if (!form) continue;
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(under))))
            return label;
    }
    return nullptr;
}

void CollectLaidOut(QWidget* AWidget, QList<QWidget*>& AChain, QSet<QWidget*>& ASeen);

void CollectLayout(QLayout* ALayout, QList<QWidget*>& AChain, QSet<QWidget*>& ASeen) {
    QList<QLayoutItem*> items;
    if (auto* grid = qobject_cast<QGridLayout*>(ALayout)) {
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                if (QLayoutItem* item = grid->itemAtPosition(row, column); item && !items.contains(item))
                    items << item;
    } else if (auto* form = qobject_cast<QFormLayout*>(ALayout)) {
        for (int row = 0; row < form->rowCount(); ++row)
            for (const auto role :
                 {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
                if (QLayoutItem* item = form->itemAt(row, role)) items << item;
    } else {
        for (int i = 0; i < ALayout->count(); ++i)
            items << ALayout->itemAt(i);
    }
    for (QLayoutItem* item : items) {
        if (QWidget* widget = item->widget())
            CollectLaidOut(widget, AChain, ASeen);
        else if (QLayout* inner = item->layout())
            CollectLayout(inner, AChain, ASeen);
    }
}

void CollectChildren(QWidget* AWidget, QList<QWidget*>& AChain, QSet<QWidget*>& ASeen) {
    if (QLayout* layout = AWidget->layout()) CollectLayout(layout, AChain, ASeen);
    // Children outside any layout, in the order they were made.
    for (QWidget* child : AWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) CollectLaidOut(child, AChain, ASeen);
}

void CollectLaidOut(QWidget* AWidget, QList<QWidget*>& AChain, QSet<QWidget*>& ASeen) {
    if (ASeen.contains(AWidget)) return;
    ASeen.insert(AWidget);
    if (auto* tabs = qobject_cast<QTabWidget*>(AWidget)) {
        // Its bar takes its place: the widget itself, standing elsewhere in the chain as
        // the bar's stand-in, would lead Tab there out of turn (its policy passes to the
        // bar while the bar is its focus proxy).
        tabs->setFocusProxy(nullptr);
        tabs->setFocusPolicy(Qt::NoFocus);
        CollectLaidOut(tabs->tabBar(), AChain, ASeen);
        for (int i = 0; i < tabs->count(); ++i)
            CollectLaidOut(tabs->widget(i), AChain, ASeen);
        return;
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(AWidget)) {
        for (int i = 0; i < stack->count(); ++i)
            CollectLaidOut(stack->widget(i), AChain, ASeen);
        return;
    }
    const bool takesFocus = (AWidget->focusPolicy() & Qt::TabFocus) != 0 && !AWidget->focusProxy();
    if (takesFocus) AChain << AWidget;
    if (auto* scroll = qobject_cast<QScrollArea*>(AWidget); scroll && !takesFocus) {
        if (scroll->widget()) CollectLaidOut(scroll->widget(), AChain, ASeen);
        return;
    }
    // A focusable control keeps its inner parts to itself; a group box's check takes the
    // focus before the controls inside it.
    if (takesFocus && !qobject_cast<QGroupBox*>(AWidget)) return;
    CollectChildren(AWidget, AChain, ASeen);
}

} // namespace

QString CaptionOf(const QWidget* AControl) {
    if (!AControl) return {};
    for (const QLabel* label : AControl->window()->findChildren<QLabel*>())
        if (label->buddy() == AControl && !label->text().isEmpty()) return PlainCaption(label->text());
    if (const QLabel* label = FormLabelOf(AControl); label && !label->text().isEmpty())
        return PlainCaption(label->text());
    return PlainCaption(AControl->accessibleName());
}

QString ShownCaption(const QString& ACaption) {
    QString shown;
    shown.reserve(ACaption.size());
    for (qsizetype i = 0; i < ACaption.size(); ++i) {
        if (ACaption[i] == u'&' && ++i == ACaption.size()) break;
        shown += ACaption[i];
    }
    return shown;
}

void SetTabOrderAsLaidOut(QWidget* ARoot) {
    QList<QWidget*> chain;
    QSet<QWidget*> seen{ARoot};
    CollectChildren(ARoot, chain, seen);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void SetUnavailable(QWidget* AControl, const QString& AReason) {
    if (!AControl) return;
    AControl->setEnabled(AReason.isEmpty());
    AControl->setToolTip(AReason);
}

namespace {

// The whole part of "12", "12.9" or "12,9"; none for any other text.
std::optional<int> WholePart(const QString& AText) {
    static const QRegularExpression number(QStringLiteral("^\\s*(-?\\d+)([.,]\\d*)?\\s*$"));
    const QRegularExpressionMatch match = number.match(AText);
    if (!match.hasMatch()) return std::nullopt;
    bool ok = false;
    const int whole = match.captured(1).toInt(&ok);
    return ok ? std::optional<int>(whole) : std::nullopt;
}

} // namespace

QValidator::State TWholeNumberSpinBox::validate(QString& AText, int& APos) const {
    Q_UNUSED(APos)
    static const QRegularExpression partial(QStringLiteral("^\\s*-?\\d*([.,]\\d*)?\\s*$"));
    if (!partial.match(AText).hasMatch()) return QValidator::Invalid;
    const std::optional<int> whole = WholePart(AText);
    return whole && *whole >= minimum() && *whole <= maximum() ? QValidator::Acceptable
                                                               : QValidator::Intermediate;
}

int TWholeNumberSpinBox::valueFromText(const QString& AText) const {
    return WholePart(AText).value_or(value());
}

void TWholeNumberSpinBox::fixup(QString& AText) const {
    if (const std::optional<int> whole = WholePart(AText))
        AText = QString::number(qBound(minimum(), *whole, maximum()));
}
