#pragma once

#include "Corvelan.LanguageLocation.h"
#include "ORMConfigMember.h"

#include <QAbstractItemModel>

#include <memory>
#include <vector>

// The text of a layout and grain orientation: "H-Front", "V-Up"; empty for neither.
QString LayoutText(const QString& ALayout, const QString& AOrientation, TLanguageLocation ALanguage);

// The first field's text when it is not null or blank, else the second's.
QString CoalesceText(const TOrmField& AFirst, const TOrmField& ASecond);

// The deploy tree of the configuration editor: one row per member, the members of the
// configured item at the first level and each member's own members beneath it. The
// model does not own the members; it shows the member list it is given.
class TConfigurationsTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // The row buttons stand right after the text, where they stay whatever the widths.
    enum TColumn {
        colText,
        colButtons,
        colLayout,
        colDimX,
        colDimY,
        colDimZ,
        colPosX,
        colPosY,
        colPosZ,
        colPackage,
        colStation,
        ColumnCount
    };
    enum TRole {
        StyleRole = Qt::UserRole + 1, // "ComponentStyle" at the first level, "DetailStyle" below
        ErrorVisibleRole,             // the member's last evaluation failed
        ErrorTextRole,                // its tag text
        StateImageRole,               // "img_unchanged" ... "img_unknown"
        TagRole                       // the member's number of sub-rows minus one
    };
    static const QString ComponentStyle;
    static const QString DetailStyle;

    explicit TConfigurationsTreeModel(QObject* AParent = nullptr);
    ~TConfigurationsTreeModel() override;

    void SetLanguage(TLanguageLocation ALanguage) { FLanguage = ALanguage; }
    // The column heads, in column order; the tree's own header shows them, so they line
    // up and scroll with the values.
    void SetHeaderTexts(const QStringList& ATexts);
    // Rebuilds every row from the list; none clears the tree.
    void Reset(const TConfigMemberOrm::TMembers* AMembers);
    TConfigMemberOrm* Member(const QModelIndex& AIndex) const;
    // 1 for a row of the configured item's own configuration.
    int Level(const QModelIndex& AIndex) const;
    // The row now stands for AMember: its sub-rows are removed, then AMember's are added.
    void ReplaceMember(const QModelIndex& AIndex, TConfigMemberOrm* AMember);
    // The row shows its member's values again.
    void RefreshRow(const QModelIndex& AIndex);
    // Every row, depth first.
    int TotalRows() const;

    // A first-level row at the end for the member, with its own members beneath it.
    QModelIndex AppendMember(TConfigMemberOrm* AMember);
    // The first-level row AFrom takes the place ATo; the rows between shift by one.
    void MoveFirstLevelRow(int AFrom, int ATo);
    // The first-level row goes with the rows beneath it; its member stays the caller's.
    void RemoveFirstLevelRow(int ARow);

    QModelIndex index(int ARow, int AColumn, const QModelIndex& AParent = {}) const override;
    QModelIndex parent(const QModelIndex& AChild) const override;
    int rowCount(const QModelIndex& AParent = {}) const override;
    int columnCount(const QModelIndex& AParent = {}) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation,
                        int ARole = Qt::DisplayRole) const override;

private:
    struct TNode;
    TNode* NodeOf(const QModelIndex& AIndex) const;
    void AddChildren(TNode& AParent, const TConfigMemberOrm::TMembers& AMembers);
    QString RowText(const TConfigMemberOrm& AMember) const;
    QVariant CellText(const TConfigMemberOrm& AMember, int AColumn) const;

    std::unique_ptr<TNode> FRoot;
    TLanguageLocation FLanguage = TLanguageLocation::en_US;
    QStringList FHeaderTexts;
};
