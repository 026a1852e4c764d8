#include "ViewEventTypes.h"

#include <QLabel>
#include <QLineEdit>

TEventTypesView::TEventTypesView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("EventTypesView"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_EVENT_TYPE = new QLineEdit,
                          QStringLiteral("EditCD_EVENT_TYPE"));
    EditCD_EVENT_TYPE->setMaximumWidth(160);
    resize(480, 420);
}
