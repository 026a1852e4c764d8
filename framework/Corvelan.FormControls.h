#pragma once

#include <QFrame>
#include <QPointer>
#include <QStringList>

class TBindDataSet;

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

// An area that takes files dropped from the desktop.
class TDropTarget : public QFrame {
    Q_OBJECT

public:
    explicit TDropTarget(QWidget* parent = nullptr);

signals:
    // Local paths of the dropped files.
    void FilesDropped(const QStringList& Paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
