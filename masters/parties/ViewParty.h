#pragma once

#include "Corvelan.ElidedLabel.h"
#include "FetchingRows.h"
#include "ViewMasterData.h"

#include <QAbstractTableModel>
#include <QFormLayout>
#include <QFrame>
#include <QListWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

// A column of a party list: the field shown, its width, its header's name.
struct TPartyGridColumn {
    QString Field;
    int Width = 100;
};

// A text of a party's card: its name, the text, and the order button it stands on (the
// button's name; empty for none), lit while the list is ordered by that text.
struct TPartyCardText {
    QString Name;
    QString Text;
    QString OrderName = {};
    bool Ordered = false;
};

// The card of the shown party: its texts in their order on three lines, ALines of them on
// each (empty: a third on each), each line cut as TElidedTextsLine cuts it, so that the card
// never widens its window.
class TPartyCard : public QWidget {
    Q_OBJECT

public:
    static constexpr int Lines = 3;
    static constexpr int Margin = 2;
    static constexpr int TextSpacing = 12;

    TPartyCard(const QList<TPartyCardText>& ATexts, const QList<int>& ALines, QWidget* AParent = nullptr);
};

// The rows of a party list, as texts of the shown columns; the list reads them once per search.
class TPartyListModel : public TFetchingRows<QAbstractTableModel> {
    Q_OBJECT

public:
    TPartyListModel(QList<TPartyGridColumn> AColumns, QObject* AParent);

    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation,
                        int ARole = Qt::DisplayRole) const override;

    const QList<TPartyGridColumn>& Columns() const { return FColumns; }
    void SetRows(QList<QStringList> ARows);
    void AppendRows(QList<QStringList> ARows);
    void SetHeaders(const QStringList& AHeaders);
    // The row whose first column is the code; -1 when none.
    int RowOf(const QString& ACode) const;
    QString CodeAt(int ARow) const;

private:
    QList<TPartyGridColumn> FColumns;
    QStringList FHeaders;
    QList<QStringList> FRows;
};

// The one-item card list of the current party; its card drags as a record of the class.
class TPartyCardList : public QListWidget {
    Q_OBJECT

public:
    TPartyCardList(QWidget* AParent, QString AClassName);

    void SetCode(const QString& ACode) { FCode = ACode; }
    const QString& Code() const { return FCode; }

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& AItems) const override;

private:
    QString FClassName;
    QString FCode;
};

// The order pop-over: its radios and its roll-up button; it says when it hides.
class TPartyOrderPopup : public QFrame {
    Q_OBJECT

public:
    explicit TPartyOrderPopup(QWidget* AParent);

    QPushButton* BtnRollupOrderBy = nullptr;
    QList<QRadioButton*> Radios;

    QRadioButton* AddRadio(const QString& AField, const QString& ACaption);

signals:
    void Hidden();

protected:
    void hideEvent(QHideEvent* AEvent) override;
};

// The common form of the party screens: the master-data form with a list of columns,
// the order button and pop-over and the card on the search page, and on the edit page
// the texts repeating the shown party and the data tabs a screen fills.
class TPartyView : public TMasterDataView {
    Q_OBJECT

public:
    TPartyView(QWidget* AOwner, const QString& ACardClass);

    QPushButton* BtnOrderBy = nullptr;
    QLabel* LabelOrderBy = nullptr;
    TPartyOrderPopup* PopupOrderBy = nullptr;
    TPartyCardList* CardList = nullptr;

    TElidedLabel* TextShownCode = nullptr;
    TElidedLabel* TextShownIdFiscal = nullptr;
    TElidedLabel* TextShownName = nullptr;
    QTabWidget* TabData = nullptr;

    // A new data tab whose controls stand in a form layout.
    QFormLayout* AddFormTab(const QString& AName, QWidget** APage = nullptr);
    // A labelled control of a form tab; both get names after the field ("Label<F>").
    template <class T> T* AddField(QFormLayout* ALayout, const QString& APrefix, const QString& AField) {
        auto* control = new T(ALayout->parentWidget());
        control->setObjectName(APrefix + AField);
        AddRow(ALayout, AField, control);
        return control;
    }
    QLabel* Label(const QString& AField) const;
    // A new button named AName to the right of a field of a form layout, in its row.
    QPushButton* AddButtonBeside(QFormLayout* ALayout, QWidget* AField, const QString& AName);
    void OpenOrderPopup();
    // The card's height: its lines of text, and at least the 43 pixels of a card's item.
    int CardHeight() const;

private:
    void AddRow(QFormLayout* ALayout, const QString& AField, QWidget* AControl);
    void BuildSearchPage(const QString& ACardClass);
    void BuildEditPage();
};
