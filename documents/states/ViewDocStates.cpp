#include "ViewDocStates.h"

#include <QLabel>
#include <QLineEdit>

TDocStatesView::TDocStatesView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("DocStatesView"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_DOC_STATE = new QLineEdit,
                          QStringLiteral("EditCD_DOC_STATE"));
    LabelName = AddEditor(QStringLiteral("LabelName"), EditDS_DOC_STATE = new QLineEdit,
                          QStringLiteral("EditDS_DOC_STATE"));
}
