#include "ConfigurationsTreeModel.h"

#include "Corvelan.IntlCommon.h"

#include <algorithm>

const QString TConfigurationsTreeModel::ComponentStyle = QStringLiteral("ComponentStyle");
const QString TConfigurationsTreeModel::DetailStyle = QStringLiteral("DetailStyle");

QString LayoutText(const QString& ALayout, const QString& AOrientation, TLanguageLocation ALanguage) {
    const TIntlCommon texts(ALanguage);
    QString text;
    const QString orientation = AOrientation.trimmed();
    if (orientation == QLatin1String("H"))
        text += texts.RadioHorizontal.left(1) + u'-';
    else if (orientation == QLatin1String("V"))
        text += texts.RadioVertical.left(1) + u'-';
    const QString layout = ALayout.trimmed();
    if (layout.isEmpty()) return text;
    const QList<QPair<QChar, const QString*>> names{{u'B', &texts.RadioBack},  {u'D', &texts.RadioDown},
                                                    {u'F', &texts.RadioFront}, {u'L', &texts.RadioLeft},
                                                    {u'R', &texts.RadioRight}, {u'U', &texts.RadioUp}};
    for (const auto& [letter, name] : names)
        if (layout.at(0) == letter) return text + *name;
    return text;
}

QString CoalesceText(const TOrmField& AFirst, const TOrmField& ASecond) {
    return !AFirst.IsNull() && !AFirst.AsString().trimmed().isEmpty() ? AFirst.AsString()
                                                                      : ASecond.AsString();
}

struct TConfigurationsTreeModel::TNode {
    TConfigMemberOrm* Member = nullptr;
    TNode* Parent = nullptr;
    int Row = 0;
    int Level = 0;
    std::vector<std::unique_ptr<TNode>> Children;
};

TConfigurationsTreeModel::TConfigurationsTreeModel(QObject* AParent)
    : QAbstractItemModel(AParent), FRoot(std::make_unique<TNode>()) {}

TConfigurationsTreeModel::~TConfigurationsTreeModel() = default;

void TConfigurationsTreeModel::Reset(const TConfigMemberOrm::TMembers* AMembers) {
    beginResetModel();
    FRoot = std::make_unique<TNode>();
    if (AMembers) AddChildren(*FRoot, *AMembers);
    endResetModel();
}

void TConfigurationsTreeModel::AddChildren(TNode& AParent, const TConfigMemberOrm::TMembers& AMembers) {
    AParent.Children.reserve(AMembers.size());
    for (const auto& member : AMembers) {
        auto node = std::make_unique<TNode>();
        node->Member = member.get();
        node->Parent = &AParent;
        node->Row = static_cast<int>(AParent.Children.size());
        node->Level = AParent.Level + 1;
        member->InViewIndex = node->Row;
        if (!member->Configuration().empty()) AddChildren(*node, member->Configuration());
        AParent.Children.push_back(std::move(node));
    }
}

TConfigurationsTreeModel::TNode* TConfigurationsTreeModel::NodeOf(const QModelIndex& AIndex) const {
    return AIndex.isValid() ? static_cast<TNode*>(AIndex.internalPointer()) : FRoot.get();
}

TConfigMemberOrm* TConfigurationsTreeModel::Member(const QModelIndex& AIndex) const {
    return AIndex.isValid() ? NodeOf(AIndex)->Member : nullptr;
}

int TConfigurationsTreeModel::Level(const QModelIndex& AIndex) const {
    return NodeOf(AIndex)->Level;
}

void TConfigurationsTreeModel::ReplaceMember(const QModelIndex& AIndex, TConfigMemberOrm* AMember) {
    TNode* node = NodeOf(AIndex);
    if (!AIndex.isValid() || !AMember) return;
    const QModelIndex first = AIndex.siblingAtColumn(0);
    if (!node->Children.empty()) {
        beginRemoveRows(first, 0, static_cast<int>(node->Children.size()) - 1);
        node->Children.clear();
        endRemoveRows();
    }
    node->Member = AMember;
    AMember->InViewIndex = node->Row;
    if (!AMember->Configuration().empty()) {
        beginInsertRows(first, 0, static_cast<int>(AMember->Configuration().size()) - 1);
        AddChildren(*node, AMember->Configuration());
        endInsertRows();
    }
    RefreshRow(first);
}

void TConfigurationsTreeModel::RefreshRow(const QModelIndex& AIndex) {
    if (!AIndex.isValid()) return;
    emit dataChanged(AIndex.siblingAtColumn(0), AIndex.siblingAtColumn(ColumnCount - 1));
}

int TConfigurationsTreeModel::TotalRows() const {
    int count = 0;
    std::vector<const TNode*> pending{FRoot.get()};
    while (!pending.empty()) {
        const TNode* node = pending.back();
        pending.pop_back();
        count += static_cast<int>(node->Children.size());
        for (const auto& child : node->Children)
            pending.push_back(child.get());
    }
    return count;
}

QModelIndex TConfigurationsTreeModel::AppendMember(TConfigMemberOrm* AMember) {
    const int row = static_cast<int>(FRoot->Children.size());
    beginInsertRows({}, row, row);
    auto node = std::make_unique<TNode>();
    node->Member = AMember;
    node->Parent = FRoot.get();
    node->Row = row;
    node->Level = 1;
    AMember->InViewIndex = row;
    if (!AMember->Configuration().empty()) AddChildren(*node, AMember->Configuration());
    FRoot->Children.push_back(std::move(node));
    endInsertRows();
    return index(row, 0);
}

void TConfigurationsTreeModel::MoveFirstLevelRow(int AFrom, int ATo) {
    auto& rows = FRoot->Children;
    const int count = static_cast<int>(rows.size());
    if (AFrom == ATo || AFrom < 0 || ATo < 0 || AFrom >= count || ATo >= count) return;
    // Qt counts the destination before the move: one past it when moving down.
    beginMoveRows({}, AFrom, AFrom, {}, ATo > AFrom ? ATo + 1 : ATo);
    auto node = std::move(rows[static_cast<size_t>(AFrom)]);
    rows.erase(rows.begin() + AFrom);
    rows.insert(rows.begin() + ATo, std::move(node));
    for (int row = std::min(AFrom, ATo); row <= std::max(AFrom, ATo); ++row) {
        TNode& moved = *rows[static_cast<size_t>(row)];
        moved.Row = row;
        moved.Member->InViewIndex = row;
    }
    endMoveRows();
}

void TConfigurationsTreeModel::RemoveFirstLevelRow(int ARow) {
    auto& rows = FRoot->Children;
    if (ARow < 0 || ARow >= static_cast<int>(rows.size())) return;
    beginRemoveRows({}, ARow, ARow);
    rows.erase(rows.begin() + ARow);
    for (int row = ARow; row < static_cast<int>(rows.size()); ++row) {
        TNode& following = *rows[static_cast<size_t>(row)];
        following.Row = row;
        following.Member->InViewIndex = row;
    }
    endRemoveRows();
}

QModelIndex TConfigurationsTreeModel::index(int ARow, int AColumn, const QModelIndex& AParent) const {
    const TNode* parent = NodeOf(AParent);
    if (ARow < 0 || AColumn < 0 || AColumn >= ColumnCount ||
        ARow >= static_cast<int>(parent->Children.size()))
        return {};
    return createIndex(ARow, AColumn, parent->Children[static_cast<size_t>(ARow)].get());
}

QModelIndex TConfigurationsTreeModel::parent(const QModelIndex& AChild) const {
    if (!AChild.isValid()) return {};
    const TNode* parent = NodeOf(AChild)->Parent;
    if (!parent || parent == FRoot.get()) return {};
    return createIndex(parent->Row, 0, const_cast<TNode*>(parent));
}

int TConfigurationsTreeModel::rowCount(const QModelIndex& AParent) const {
    if (AParent.isValid() && AParent.column() != 0) return 0;
    return static_cast<int>(NodeOf(AParent)->Children.size());
}

int TConfigurationsTreeModel::columnCount(const QModelIndex&) const {
    return ColumnCount;
}

QString TConfigurationsTreeModel::RowText(const TConfigMemberOrm& AMember) const {
    const QString description = CoalesceText(AMember.Field(QStringLiteral("DS_PIECE")),
                                             AMember.Field(QStringLiteral("DS_COMPONENT")));
    return AMember.Field(QStringLiteral("QTY_QUANTITY")).DisplayText() + QStringLiteral(" - ") +
           AMember.Field(QStringLiteral("CD_COMPONENT")).AsString() + QStringLiteral(" - ") + description;
}

QVariant TConfigurationsTreeModel::CellText(const TConfigMemberOrm& AMember, int AColumn) const {
    static const char* const Fields[] = {nullptr,   nullptr,   nullptr,   "DIM_X",   "DIM_Y",         "DIM_Z",
                                         "POS_X_1", "POS_Y_1", "POS_Z_1", "PACKAGE", "CD_MNF_STATION"};
    switch (AColumn) {
    case colText:
        return RowText(AMember);
    case colLayout:
        return LayoutText(AMember.Field(QStringLiteral("LAYOUT")).AsString(),
                          AMember.Field(QStringLiteral("ORIENTATION")).AsString(), FLanguage);
    case colButtons:
        return {};
    default:
        return AMember.Field(QLatin1String(Fields[AColumn])).DisplayText();
    }
}

QVariant TConfigurationsTreeModel::data(const QModelIndex& AIndex, int ARole) const {
    static const char* const StateImages[] = {"img_unchanged", "img_modified", "img_new",
                                              "img_deleted",   "img_unknown",  "img_modified"};
    if (!AIndex.isValid()) return {};
    const TNode* node = NodeOf(AIndex);
    const TConfigMemberOrm& member = *node->Member;
    switch (ARole) {
    case Qt::DisplayRole:
        return CellText(member, AIndex.column());
    case Qt::TextAlignmentRole:
        return AIndex.column() == colText ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case StyleRole:
        return node->Level == 1 ? ComponentStyle : DetailStyle;
    case ErrorVisibleRole:
        return !member.TagString.isEmpty() && member.TagString != QLatin1String("S");
    case ErrorTextRole:
        return member.TagString;
    case StateImageRole:
        return QLatin1String(StateImages[member.LineState]);
    case TagRole:
        return static_cast<int>(member.Configuration().size()) - 1;
    default:
        return {};
    }
}

void TConfigurationsTreeModel::SetHeaderTexts(const QStringList& ATexts) {
    FHeaderTexts = ATexts;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

QVariant TConfigurationsTreeModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (AOrientation != Qt::Horizontal || ASection < 0 || ASection >= ColumnCount) return {};
    if (ARole == Qt::DisplayRole) return FHeaderTexts.value(ASection);
    if (ARole == Qt::TextAlignmentRole)
        return ASection == colText ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}
