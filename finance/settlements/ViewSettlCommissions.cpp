#include "ViewSettlCommissions.h"

TSettlCommissionsView::TSettlCommissionsView(QWidget* AOwner) : TDocumentView(AOwner) {
    setObjectName(QStringLiteral("SettlCommissionsView"));
}
