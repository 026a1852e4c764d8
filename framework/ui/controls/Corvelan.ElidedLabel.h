#pragma once

#include <QLabel>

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

protected:
    bool event(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    QRect TextArea() const;
};
