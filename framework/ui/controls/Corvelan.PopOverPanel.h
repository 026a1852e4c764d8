#pragma once

#include <QFrame>

class QPushButton;
class QVBoxLayout;

// A panel that pops over the form below its master button and tells when it hides,
// however it closed: its close button, Esc, or a click elsewhere.
class TPopOverPanel : public QFrame {
    Q_OBJECT

public:
    // ACloseName names the close button in the lower right corner.
    TPopOverPanel(QWidget* AParent, const QString& AName, const QString& ACloseName);

    QPushButton* BtnClose = nullptr;
    // The panel's own controls go here, above the close button.
    QVBoxLayout* Body() const { return FBody; }

    // Shows the panel under the button, its left edge on the button's.
    void PopUnder(const QWidget* AButton);

signals:
    void Hidden();

protected:
    void hideEvent(QHideEvent* AEvent) override;

private:
    QVBoxLayout* FBody = nullptr;
};
