#include "Corvelan.ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <numeric>

TElidedLabel::TElidedLabel(QWidget* AParent) : QLabel(AParent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
}

QSize TElidedLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

QRect TElidedLabel::TextArea() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString TElidedLabel::ShownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, TextArea().width());
}

int TElidedLabel::WholeWidth() const {
    if (text().isEmpty()) return 0;
    const QMargins around = contentsMargins();
    // One pixel more: the advance of a text is rounded where the cut measures it exactly.
    return fontMetrics().horizontalAdvance(text()) + around.left() + around.right() + 2 * margin() + 1;
}

bool TElidedLabel::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(AEvent);
        if (IsElided())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(AEvent);
}

void TElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, TextArea(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), ShownText(), foregroundRole());
}

// TElidedTextsLine

TElidedTextsLine::TElidedTextsLine(QWidget* AParent, TCutOrder AOrder) : QWidget(AParent), FOrder(AOrder) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

TElidedLabel* TElidedTextsLine::AddText(const QString& AName, QWidget* AHolder) {
    if (AHolder) {
        AHolder->setParent(this);
        // The text's width changes reach the holder, which has no layout of its own.
        AHolder->installEventFilter(this);
    }
    auto* text = new TElidedLabel(AHolder ? AHolder : this);
    text->setObjectName(AName);
    if (AHolder) text->setAttribute(Qt::WA_TransparentForMouseEvents);
    FItems.push_back({text, AHolder ? AHolder : text});
    return text;
}

int TElidedTextsLine::Spacing() const {
    if (FSpacing >= 0) return FSpacing;
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    return spacing < 0 ? 6 : spacing;
}

void TElidedTextsLine::SetSpacing(int AValue) {
    FSpacing = AValue;
    Place();
    updateGeometry();
}

std::vector<int> TElidedTextsLine::Wanted() const {
    std::vector<int> wanted;
    for (const TItem& item : FItems) {
        int width = item.Text->WholeWidth();
        if (width > 0 && item.Placed != item.Text) {
            const QMargins around = item.Placed->contentsMargins();
            width += around.left() + around.right();
        }
        wanted.push_back(width);
    }
    return wanted;
}

QSize TElidedTextsLine::sizeHint() const {
    const std::vector<int> wanted = Wanted();
    const auto shown = std::count_if(wanted.begin(), wanted.end(), [](int AWidth) { return AWidth > 0; });
    int height = 0;
    for (const TItem& item : FItems)
        height = std::max(height, item.Text->sizeHint().height());
    return {std::accumulate(wanted.begin(), wanted.end(), 0) +
                Spacing() * static_cast<int>(std::max<qsizetype>(shown - 1, 0)),
            height};
}

QSize TElidedTextsLine::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

std::vector<int> TElidedTextsLine::Widths(const std::vector<int>& AWanted, int AWidth, int ASpacing,
                                          TCutOrder AOrder, int ADots) {
    const auto shown = std::count_if(AWanted.begin(), AWanted.end(), [](int AValue) { return AValue > 0; });
    if (shown == 0) return AWanted;
    const int room = std::max(AWidth - ASpacing * static_cast<int>(shown - 1), 0);
    if (std::accumulate(AWanted.begin(), AWanted.end(), 0) <= room) return AWanted;
    return AOrder == TCutOrder::coWidestFirst ? WidestFirst(AWanted, room) : LastFirst(AWanted, room, ADots);
}

std::vector<int> TElidedTextsLine::WidestFirst(const std::vector<int>& AWanted, int ARoom) {
    std::vector<int> shown;
    for (int wanted : AWanted)
        if (wanted > 0) shown.push_back(wanted);
    // The narrow ones keep their widths while the others share what is left alike.
    std::sort(shown.begin(), shown.end());
    int room = ARoom;
    int sharing = static_cast<int>(shown.size());
    for (int wanted : shown) {
        if (wanted * sharing > room) break;
        room -= wanted;
        --sharing;
    }
    const int common = room / sharing;
    int spare = room % sharing;
    std::vector<int> widths;
    for (int wanted : AWanted) {
        if (wanted <= common) {
            widths.push_back(wanted);
            continue;
        }
        widths.push_back(common + (spare > 0 ? 1 : 0));
        if (spare > 0) --spare;
    }
    return widths;
}

std::vector<int> TElidedTextsLine::LastFirst(const std::vector<int>& AWanted, int ARoom, int ADots) {
    std::vector<int> widths = AWanted;
    const auto excess = [&] { return std::accumulate(widths.begin(), widths.end(), 0) - ARoom; };
    for (auto i = static_cast<int>(widths.size()) - 1; i >= 0 && excess() > 0; --i)
        for (const int keep : {std::min(ADots, widths[i]), 0})
            widths[i] -= std::clamp(excess(), 0, widths[i] - keep);
    return widths;
}

void TElidedTextsLine::Place() {
    const int dots = fontMetrics().horizontalAdvance(QStringLiteral("…")) + 1;
    const std::vector<int> widths = Widths(Wanted(), width(), Spacing(), FOrder, dots);
    int left = 0;
    for (size_t i = 0; i < FItems.size(); ++i) {
        const TItem& item = FItems[i];
        const bool shown = !item.Text->text().isEmpty();
        item.Placed->setVisible(shown);
        if (!shown) continue;
        item.Placed->setGeometry(left, 0, widths[i], height());
        if (item.Placed != item.Text) item.Text->setGeometry(item.Placed->contentsRect());
        left += widths[i] + Spacing();
    }
}

bool TElidedTextsLine::event(QEvent* AEvent) {
    // A text changed its width.
    if (AEvent->type() == QEvent::LayoutRequest) {
        Place();
        updateGeometry();
    }
    // A text on a holder takes no mouse: the line shows its tooltip.
    if (AEvent->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(AEvent);
        for (const TItem& item : FItems) {
            if (item.Placed == item.Text || !item.Placed->isVisible() ||
                !item.Placed->geometry().contains(help->pos()) || !item.Text->toolTip().isEmpty())
                continue;
            if (item.Text->IsElided())
                QToolTip::showText(help->globalPos(), item.Text->text(), this, item.Placed->geometry());
            else
                QToolTip::hideText();
            return true;
        }
    }
    return QWidget::event(AEvent);
}

bool TElidedTextsLine::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() == QEvent::LayoutRequest) {
        Place();
        updateGeometry();
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

void TElidedTextsLine::resizeEvent(QResizeEvent*) {
    Place();
}
