#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out left to right, wrapping to the next line when the width
// runs out; a line break (AddBreak) ends the line, and a widget wider than the
// layout takes a line of its own.
class TFlowLayout : public QLayout {
public:
    TFlowLayout(QWidget* AParent, int AHorizontalGap, int AVerticalGap);
    ~TFlowLayout() override;

    // Starts a new line after the last widget added.
    void AddBreak();
    // A line of its own as wide as the layout (a heading).
    void AddFullWidthWidget(QWidget* AWidget);

    void addItem(QLayoutItem* AItem) override;
    int count() const override { return static_cast<int>(FItems.size()); }
    QLayoutItem* itemAt(int AIndex) const override;
    QLayoutItem* takeAt(int AIndex) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int AWidth) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& ARect) override;

private:
    int DoLayout(const QRect& ARect, bool AApply) const;

    QList<QLayoutItem*> FItems;
    QList<int> FBreaksAfter; // item indexes that end a line
    QList<QWidget*> FFullWidth;
    int FHorizontalGap;
    int FVerticalGap;
};
