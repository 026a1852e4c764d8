#pragma once

#include "ViewMasterData.h"

#include <QAbstractProxyModel>
#include <QList>
#include <QMap>
#include <QTreeWidget>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QVBoxLayout;
class TAttachmentsPanel;
class TItemPricesTree;

// The item list's columns the grid shows, in its order, under titles of their own; the
// list keeps every column of its query.
class TItemsGridColumns : public QAbstractProxyModel {
    Q_OBJECT

public:
    TItemsGridColumns(QAbstractItemModel* AList, const QStringList& AMembers, QObject* AParent);

    int Member(int AColumn) const;
    QModelIndex index(int ARow, int AColumn, const QModelIndex& AParent = {}) const override;
    QModelIndex parent(const QModelIndex& AChild) const override;
    int rowCount(const QModelIndex& AParent = {}) const override;
    int columnCount(const QModelIndex& AParent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& AProxy) const override;
    QModelIndex mapFromSource(const QModelIndex& ASource) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation,
                        int ARole = Qt::DisplayRole) const override;
    bool setHeaderData(int ASection, Qt::Orientation AOrientation, const QVariant& AValue,
                       int ARole = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& AParent) const override;

    // While frozen the grid keeps the rows it shows and reads none: the list's changes
    // wait for Thaw, which shows the list as it is then.
    void Freeze();
    void Thaw();
    bool Frozen() const { return FFrozen; }

private:
    void MapColumns();
    // Runs the forwarding of a change of the list, or notes it for Thaw while frozen.
    void Forward(const std::function<void()>& AForward);

    QStringList FMembers;
    QList<int> FSource;
    QMap<int, QString> FTitles;
    bool FFrozen = false;
    bool FMissed = false;
    int FFrozenRows = 0;
};

// The one node of the shown item ("ItemStyle"): dragged onto other screens it carries
// the item's record class and code.
class TItemDragTree : public QTreeWidget {
    Q_OBJECT

public:
    static inline const QString RecordClass = QStringLiteral("TItemOrm");

    explicit TItemDragTree(QWidget* AParent);

    // The node's labels ("textCD_ITEM", "EffectCD_FAMILY"…), by name; empty before the first item.
    QWidget* Node() const;
    QString Code() const { return FCode; }
    // One node with the texts by label name; AHighlight names the Effect… label that glows.
    void ShowItem(const QString& ACode, const QList<QPair<QString, QString>>& ATexts,
                  const QString& AHighlight);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& AItems) const override;

private:
    QString FCode;
};

// The item screen's form: on the search page the grid, the shown item's node and picture
// and the panels' buttons; on the edit page the header of the bound item and the data
// tabs: General (codes, lookups, measures, prices, the properties' place), Specific Draw,
// Free Fields, Images and Documents.
class TItemsView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TItemsView(QWidget* AOwner = nullptr);

    TItemDragTree* DragTreeView = nullptr;
    QLabel* ImageIMG_DRAW_1 = nullptr;

    QLabel* TextShownCode = nullptr;
    QLabel* TextShownDescription = nullptr;
    QLabel* TextShownFamily = nullptr;
    QLabel* TextShownItemType = nullptr;
    QCheckBox* SwitchLinkConfigs = nullptr;
    QCheckBox* SwitchAutoDrawing = nullptr;
    QGroupBox* GroupBoxClone = nullptr;
    QCheckBox* CheckBoxCloneConfiguration = nullptr;
    QCheckBox* CheckBoxClonePrices = nullptr;
    QCheckBox* CheckBoxCloneProperties = nullptr;
    QCheckBox* CheckBoxCloneImages = nullptr;
    QCheckBox* CheckBoxCloneDocuments = nullptr;

    QTabWidget* TabControlData = nullptr;
    QWidget* TabGeneral = nullptr;
    QWidget* TabSpecificDraw = nullptr;
    QWidget* TabStatistics = nullptr;
    QWidget* TabDescriptions = nullptr;
    QWidget* TabVarious = nullptr;
    QWidget* TabFreeFields = nullptr;
    TAttachmentsPanel* TabImages = nullptr;
    TAttachmentsPanel* TabDocuments = nullptr;

    // The General tab's edits by field (EditCD_ITEM, EditDIM_X, EditCD_MEASURE_UNIT…).
    QMap<QString, QLineEdit*> Edits;
    QCheckBox* CheckACTIVE = nullptr;
    QFormLayout* LookupsLayout = nullptr;
    TItemPricesTree* TreeViewPrices = nullptr;
    // Where the item's property table goes.
    QGroupBox* GroupBoxItemProperties = nullptr;
    QPlainTextEdit* MemoScriptDrawing = nullptr;
    // Purchase fields 1 to 5, then sales fields 1 to 5.
    QList<QLabel*> FreeFieldLabels;
    QList<QLineEdit*> FreeFieldEdits;

    QLabel* Label(const QString& AName) const;

private:
    void BuildSearchPage();
    void BuildHeader();
    void BuildGeneral();
    void BuildFreeFields();
    QLineEdit* AddEdit(QFormLayout* ALayout, const QString& AField, bool AReadOnly);
};
