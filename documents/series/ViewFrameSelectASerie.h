#pragma once

#include <QFrame>

class QLabel;
class QPropertyAnimation;
class QPushButton;
class QTableView;

// The panel a document screen lays over its form to choose the document's series:
// a title, the list of series (code, description, manual) and the accept and cancel
// buttons. It holds no logic; TSelectASerie drives it.
class TFrameSelectASerieView : public QFrame {
    Q_OBJECT

public:
    static constexpr int DesignWidth = 380;
    static constexpr int DesignHeight = 217;

    explicit TFrameSelectASerieView(QWidget* AParent = nullptr);

    QFrame* Rectangle = nullptr;
    QLabel* Text1 = nullptr;
    QTableView* TreeView = nullptr;
    QPushButton* BtnCancelSerie = nullptr;
    QPushButton* BtnAcceptSerie = nullptr;

protected:
    // Each showing unfolds the frame from the left.
    void showEvent(QShowEvent* AEvent) override;

private:
    QPropertyAnimation* FloatAnimationVisibleTrue = nullptr;
};
