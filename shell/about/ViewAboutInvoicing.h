#pragma once

#include "Corvelan.CustomView.h"

class QLabel;
class QPushButton;
class QToolButton;
class QVariantAnimation;

// A thin golden block turning back and forth about its vertical axis (4 seconds
// each way, endlessly) with the product word before it; red while the mouse is over it.
class TAboutEmblem : public QWidget {
    Q_OBJECT

public:
    explicit TAboutEmblem(QWidget* AParent = nullptr);

    bool Hovered() const { return FHovered; }
    QVariantAnimation* Rotation() const { return FRotation; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation* FRotation = nullptr;
    bool FHovered = false;
};

// The about window: title, the emblem, the maker's postal address and the links
// to the web site and to the support page.
class TAboutInvoicingView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TAboutInvoicingView(QWidget* AOwner = nullptr);

    QLabel* LabelTitle = nullptr;
    TAboutEmblem* Emblem = nullptr;
    QLabel* LabelAddress = nullptr;
    QLabel* LabelCity = nullptr;
    QLabel* LabelPhone = nullptr;
    QLabel* LabelCountry = nullptr;
    QPushButton* LabelWeb = nullptr;
    QPushButton* LabelSupport = nullptr;
    QPushButton* BtnClose = nullptr;
    QToolButton* ImageHelp = nullptr;
};
