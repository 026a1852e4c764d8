#pragma once

#include "ViewDocumentLines.h"

// The line window of a sales quote: the priced line of every document, under the
// quote's caption.
class TLinBdgSlsView : public TDocumentLinesView {
    Q_OBJECT

public:
    explicit TLinBdgSlsView(QWidget* AOwner = nullptr);
};
