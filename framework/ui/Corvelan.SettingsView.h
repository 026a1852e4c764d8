#pragma once

#include "Corvelan.CustomView.h"

#include <QCheckBox>

#include <functional>

class QComboBox;
class QDataWidgetMapper;
class QMimeData;
class QFormLayout;
class QPushButton;
class QTabWidget;
class QToolButton;

// A one-record settings screen: the record's controls on tab pages above a help
// button and Modify (F3, while viewing), Accept (F9) and Cancel (Esc, while
// editing). Its controls show the record through Mapper, which only writes back
// when the screen submits it.
class TFormSettingsView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TFormSettingsView(QWidget* AOwner = nullptr);

    QTabWidget* Tabs = nullptr;
    QToolButton* ImageHelp = nullptr;
    QPushButton* BtnModify = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
    QDataWidgetMapper* Mapper = nullptr;

    // A new tab page named AName whose controls stand in a form layout; a long
    // page scrolls inside its tab.
    QFormLayout* AddPage(const QString& AName, bool AScrolled = false);
};

// A check box for a one-character flag column: checked for "Y"; unchecking
// gives "N". Bound through its "flag" property.
class TFlagCheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString flag READ Flag WRITE SetFlag)

public:
    using QCheckBox::QCheckBox;

    QString Flag() const;
    void SetFlag(const QString& AValue);
};

// A code column shown as two drop-down lists of the same rows, the codes and the
// descriptions: choosing in either stores that row's code and shows the row in the
// other; a code not among the rows leaves both without a selection. Bound through
// its "code" property. Delete in either list is announced (and not consumed);
// records of the accepted class dropped on it while its lists are enabled are
// announced with their key. The lists are named after the pair ("<name>Codes").
class TComboPair : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString code READ Code WRITE SetCode USER true)

public:
    using TRows = QList<QPair<QString, QString>>;

    TComboPair(QWidget* AParent, const QString& AName);

    QComboBox* Codes = nullptr;
    QComboBox* Descriptions = nullptr;

    // The code kept stays, shown again among the new rows.
    void SetRows(const TRows& ARows);
    QString Code() const { return FCode; }
    void SetCode(const QString& AValue);
    // The record class whose drops are taken; none by default.
    void SetDropClass(const QString& AClassName);

signals:
    void DeletePressed();
    void RecordDropped(const QString& AKey);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void dragEnterEvent(QDragEnterEvent* AEvent) override;
    void dragMoveEvent(QDragMoveEvent* AEvent) override;
    void dropEvent(QDropEvent* AEvent) override;

private:
    void Choose(int AIndex);
    void ShowCode();
    bool AcceptsDrop(const QMimeData* AData, QString* AKey = nullptr) const;

    QString FCode;
    QString FDropClass;
};
