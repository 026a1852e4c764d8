#pragma once

#include <QLabel>

#include <vector>

// A label of data in a row or a card (a name, a description): it asks the window for no
// width of its own, shows as much of its text as fits, cut with "…", and the whole text
// as its tooltip while it is cut. Its size policy is Ignored across, so that labels of
// equal stretch in rows one above the other stand in equal columns.
class TElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit TElidedLabel(QWidget* AParent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as it is painted now.
    QString ShownText() const;
    bool IsElided() const { return ShownText() != text(); }
    // The width that shows the whole text.
    int WholeWidth() const;

protected:
    bool event(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    QRect TextArea() const;
};

// Texts side by side on one line that never widens its window: while the line has room
// each shows whole; with too little room texts are cut with "…" (whole in their tooltips)
// in the line's cut order. An empty text takes no room. A text may stand on a holder of
// its own (a button behind it), which the line places instead of the text; the mouse
// passes through both, and the line shows the cut text's tooltip.
class TElidedTextsLine : public QWidget {
    Q_OBJECT

public:
    enum class TCutOrder {
        // The widest are cut first, down to the width of the others, so that short texts
        // (a code, a phone) stay whole longest and every long one shows its start.
        coWidestFirst,
        // The last is cut first, down to its "…" and then away, before the one before it:
        // the first texts matter most.
        coLastFirst
    };

    explicit TElidedTextsLine(QWidget* AParent = nullptr, TCutOrder AOrder = TCutOrder::coWidestFirst);

    // The next text, after those added before, named AName; on AHolder when given (the
    // text then fills the holder, inside its margins).
    TElidedLabel* AddText(const QString& AName, QWidget* AHolder = nullptr);
    int Spacing() const;
    // The room between two texts; the style's by default.
    void SetSpacing(int AValue);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The widths each text gets in a room of AWidth: the wanted widths where they fit,
    // otherwise cut in the order (ASpacing between any two shown texts; ADots the width of
    // a text cut down to its "…").
    static std::vector<int> Widths(const std::vector<int>& AWanted, int AWidth, int ASpacing,
                                   TCutOrder AOrder = TCutOrder::coWidestFirst, int ADots = 0);

protected:
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    struct TItem {
        TElidedLabel* Text;
        QWidget* Placed; // the text, or its holder
    };
    std::vector<int> Wanted() const;
    void Place();
    static std::vector<int> WidestFirst(const std::vector<int>& AWanted, int ARoom);
    static std::vector<int> LastFirst(const std::vector<int>& AWanted, int ARoom, int ADots);

    TCutOrder FOrder;
    int FSpacing = -1;
    std::vector<TItem> FItems;
};
