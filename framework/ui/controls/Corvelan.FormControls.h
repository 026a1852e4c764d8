#pragma once

#include <QFrame>
#include <QPointer>
#include <QSpinBox>
#include <QStringList>

#include <utility>

class QCheckBox;
class QLineEdit;
class QToolButton;
class TBindDataSet;

// A new child widget with the object name screens and tests find it by.
template <class T> T* NamedChild(QWidget* AParent, const QString& AName) {
    auto* widget = new T(AParent);
    widget->setObjectName(AName);
    return widget;
}

// A control that cannot act for now: disabled, with the reason as its tooltip. An empty
// reason enables it again and takes the tooltip away.
void SetUnavailable(QWidget* AControl, const QString& AReason);

// Each text onto the control of that name under AForm: a button's or a label's text, a
// group box's title. A name no control has raises.
void SetControlTexts(QWidget* AForm, const QList<std::pair<QString, QString>>& ATexts);

// The question-mark icon that opens the window's help page (hand cursor, flat).
QToolButton* NewHelpIcon(QWidget* AParent, const QString& AName = QStringLiteral("ImageHelp"));

// A check box standing inside the edit, at its right end (a list's order box); it takes
// no focus, and the edit's text stops short of it.
QCheckBox* EmbedCheckBox(QLineEdit* AEdit, const QString& AName);

// The caption a user knows a control by: the text of the label it is the buddy of, or
// of its label in a form layout, else its accessible name; without '&' and a final ':'.
QString CaptionOf(const QWidget* AControl);

// A caption written for a menu or a button ("Items && Tools") as a window title or a
// plain label shows it: "&&" is one '&', a single '&' marks a mnemonic and goes.
QString ShownCaption(const QString& ACaption);

// Tab walks the controls under ARoot in the order they are laid out: each layout's items
// in order (a grid by rows, a form row by row), a tab widget's bar then its pages, a
// scroll area's contents. Controls that take the focus themselves are not entered.
void SetTabOrderAsLaidOut(QWidget* ARoot);

// Shows one field of a screen's dataset in one property of a control (a
// description label, a picture) while it is active.
class TLinkPropertyToField : public QObject {
    Q_OBJECT

public:
    TLinkPropertyToField(TBindDataSet* ADataSet, const QString& AFieldName, QObject* AControl,
                         const QByteArray& APropertyName, QObject* parent = nullptr);

    bool Active() const { return FActive; }
    // Activating shows the field's current value at once.
    void SetActive(bool Value);
    const QString& FieldName() const { return FFieldName; }
    QObject* Control() const { return FControl; }

private:
    void Refresh();

    QPointer<TBindDataSet> FDataSet;
    QString FFieldName;
    QPointer<QObject> FControl;
    QByteArray FPropertyName;
    bool FActive = false;
};

// A spin box of whole numbers that also takes a number typed with decimals and keeps its
// whole part: "2.9" (or "2,9") is 2, not 29.
class TWholeNumberSpinBox : public QSpinBox {
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& AText, int& APos) const override;
    int valueFromText(const QString& AText) const override;
    void fixup(QString& AText) const override;
};

// An area that takes files dropped from the desktop.
class TDropTarget : public QFrame {
    Q_OBJECT

public:
    explicit TDropTarget(QWidget* parent = nullptr);

signals:
    // Local paths of the dropped files; none for a drop that brought no file.
    void FilesDropped(const QStringList& Paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
