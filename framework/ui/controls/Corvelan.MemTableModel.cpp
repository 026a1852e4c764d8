#include "Corvelan.MemTableModel.h"

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Fixed.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <optional>

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

bool IsNumberColumn(const TMemColumn& AColumn) {
    return AColumn.Kind != TMemColumnKind::Text;
}

int ScaleOf(const TMemColumn& AColumn) {
    return AColumn.Kind == TMemColumnKind::Decimal ? AColumn.Size : 0;
}

// A number typed as the user's locale writes it; none when it is no number or has more
// decimals than the column holds. Empty is null.
std::optional<TMemValue> TypedNumber(const QString& AText, int AScale) {
    if (AText.trimmed().isEmpty()) return TMemValue();
    const std::optional<QString> plain = ReadUserNumber(AText);
    if (!plain || SignificantDecimals(*plain) > AScale) return std::nullopt;
    try {
        return TMemValue(ScaledDecimal::Parse(*plain, AScale));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace

// TMemTableModel

TMemTableModel::TMemTableModel(TMemTable& ATable, QObject* AParent)
    : QAbstractTableModel(AParent), FTable(ATable), FPresentation(size_t(ATable.ColumnCount())) {
    FTable.SetObserver(this);
}

TMemTableModel::~TMemTableModel() {
    FTable.SetObserver(nullptr);
}

TMemTableModel::TPresentation& TMemTableModel::Presentation(int AColumn) {
    if (AColumn < 0 || AColumn >= FTable.ColumnCount())
        throw Exception(QStringLiteral("The table has no column %1").arg(AColumn));
    if (FPresentation.size() < size_t(FTable.ColumnCount()))
        FPresentation.resize(size_t(FTable.ColumnCount()));
    return FPresentation[size_t(AColumn)];
}

void TMemTableModel::SetHeaders(const QStringList& AHeaders) {
    FHeaders = AHeaders;
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TMemTableModel::SetDisplayFormat(int AColumn, const QString& AFormat) {
    Presentation(AColumn).DisplayFormat = AFormat;
}

void TMemTableModel::SetDateFormat(int AColumn, const QString& AFormat) {
    Presentation(AColumn).DateFormat = AFormat;
}

void TMemTableModel::SetEditable(int AColumn, bool AEditable) {
    Presentation(AColumn).Editable = AEditable;
}

void TMemTableModel::SetCheckColumn(int AColumn) {
    Presentation(AColumn).Check = true;
}

bool TMemTableModel::IsCheckColumn(int AColumn) const {
    return AColumn >= 0 && size_t(AColumn) < FPresentation.size() && FPresentation[size_t(AColumn)].Check;
}

int TMemTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FTable.RowCount();
}

int TMemTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FTable.ColumnCount();
}

QString TMemTableModel::DisplayText(int ARow, int AColumn) const {
    const TMemColumn& column = FTable.Column(AColumn);
    const std::optional<qint64> number = FTable.Number(ARow, AColumn);
    if (!IsNumberColumn(column) && size_t(AColumn) < FPresentation.size() &&
        !FPresentation[size_t(AColumn)].DateFormat.isEmpty() && !FTable.IsNull(ARow, AColumn))
        return FormatDateTime(FPresentation[size_t(AColumn)].DateFormat,
                              QDateTime::fromString(FTable.Text(ARow, AColumn).left(19),
                                                    QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (!IsNumberColumn(column) || !number) return FTable.Text(ARow, AColumn);
    const QString format =
        size_t(AColumn) < FPresentation.size() ? FPresentation[size_t(AColumn)].DisplayFormat : QString();
    return FormatDecimal(format, *number, ScaleOf(column));
}

QString TMemTableModel::EditText(int ARow, int AColumn) const {
    const TMemColumn& column = FTable.Column(AColumn);
    const std::optional<qint64> number = FTable.Number(ARow, AColumn);
    if (!IsNumberColumn(column) || !number) return FTable.Text(ARow, AColumn);
    return ScaledDecimal::FormatTrimmed(*number, ScaleOf(column))
        .replace(QLatin1Char('.'), DisplayLocale().decimalPoint());
}

QVariant TMemTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= FTable.RowCount() || index.column() >= FTable.ColumnCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    if (IsCheckColumn(column)) {
        if (role == Qt::CheckStateRole) return FTable.IsFlagSet(row, column) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::EditRole) return FTable.Text(row, column);
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(row, column);
    case Qt::EditRole:
        return EditText(row, column);
    case Qt::TextAlignmentRole:
        if (IsNumberColumn(FTable.Column(column)))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

bool TMemTableModel::WriteTyped(int ARow, int AColumn, const QString& AText) {
    const TMemColumn& column = FTable.Column(AColumn);
    std::optional<TMemValue> value;
    if (column.Kind == TMemColumnKind::Text) {
        value = AText.isEmpty() ? TMemValue() : TMemValue(AText);
    } else if (column.Kind == TMemColumnKind::Decimal) {
        value = TypedNumber(AText, column.Size);
    } else {
        value = TypedNumber(AText, 0);
    }
    if (!value) return false;
    return TExceptionGuard::Run(QStringLiteral("TMemTableModel"),
                                [&] { FTable.SetValue(ARow, AColumn, std::move(*value)); });
}

bool TMemTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= FTable.RowCount()) return false;
    const int column = index.column();
    const Qt::ItemFlags allowed = flags(index);
    if (IsCheckColumn(column)) {
        if (!(allowed & Qt::ItemIsUserCheckable) || (role != Qt::CheckStateRole && role != Qt::EditRole))
            return false;
        const bool ticked =
            role == Qt::CheckStateRole ? value.toInt() == Qt::Checked : value.toString() == Yes;
        return TExceptionGuard::Run(QStringLiteral("TMemTableModel"),
                                    [&] { FTable.SetValue(index.row(), column, ticked ? Yes : No); });
    }
    if (!(allowed & Qt::ItemIsEditable) || role != Qt::EditRole) return false;
    return WriteTyped(index.row(), column, value.toString());
}

Qt::ItemFlags TMemTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const size_t column = size_t(index.column());
    if (column >= FPresentation.size() || !FPresentation[column].Editable ||
        FTable.Column(index.column()).ReadOnly)
        return result;
    return result | (FPresentation[column].Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant TMemTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section < FHeaders.size() ? FHeaders.at(section) : QString();
}

void TMemTableModel::UpdateStarted() {
    beginResetModel();
}

void TMemTableModel::UpdateEnded() {
    endResetModel();
}

void TMemTableModel::RowsAboutToBeInserted(int AFirst, int ALast) {
    beginInsertRows({}, AFirst, ALast);
}

void TMemTableModel::RowsInserted() {
    endInsertRows();
}

void TMemTableModel::RowAboutToBeRemoved(int ARow) {
    beginRemoveRows({}, ARow, ARow);
}

void TMemTableModel::RowRemoved() {
    endRemoveRows();
}

void TMemTableModel::ValuesChanged(int ARow, int AFirstColumn, int ALastColumn) {
    emit dataChanged(index(ARow, AFirstColumn), index(ARow, ALastColumn));
}

// TYesNoCheckDelegate

QRect TYesNoCheckDelegate::CheckRect(const QStyleOptionViewItem& option) {
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget));
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect);
}

void TYesNoCheckDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    QStyleOptionButton box;
    box.rect = CheckRect(option);
    box.state = index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    if (index.flags() & Qt::ItemIsUserCheckable) box.state |= QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

bool TYesNoCheckDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option, const QModelIndex& index) {
    const Qt::ItemFlags flags = index.flags();
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled)) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Consumed, so a double click never opens an editor on the flag.
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton ||
            !option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            return false;
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select) return false;
        break;
    }
    default:
        return false;
    }
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void ShowCheckColumns(QAbstractItemView& AView, const TMemTableModel& AModel) {
    auto* delegate = AView.findChild<TYesNoCheckDelegate*>(QString(), Qt::FindDirectChildrenOnly);
    if (!delegate) delegate = new TYesNoCheckDelegate(&AView);
    for (int column = 0; column < AModel.columnCount(); ++column)
        if (AModel.IsCheckColumn(column)) AView.setItemDelegateForColumn(column, delegate);
}
