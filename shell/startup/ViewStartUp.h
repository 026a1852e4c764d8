#pragma once

#include "Corvelan.CustomView.h"

class QLabel;
class QProgressBar;

// The start-up window: a borderless 468 x 321 window centred on the screen with the product's
// title and logo, one line of message and a progress bar.
class TFormStartUpView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TFormStartUpView(QWidget* AOwner = nullptr);

    QLabel* TextTitle = nullptr;
    QLabel* ImageLogo = nullptr;
    QLabel* TextPoweredBy = nullptr;
    QLabel* TextMessage = nullptr;
    QProgressBar* ProgressBar = nullptr;
};
