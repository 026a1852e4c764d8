#include "ViewLinBdgSls.h"

#include "IntlLinBdgSls.h"

TLinBdgSlsView::TLinBdgSlsView(QWidget* AOwner) : TDocumentLinesView(AOwner) {
    setObjectName(QStringLiteral("LinBdgSlsView"));
    setWindowTitle(TIntlLinBdgSls::Caption);
}
