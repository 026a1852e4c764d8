#include "ViewCatalogues.h"

#include <QLabel>
#include <QLineEdit>

TCataloguesView::TCataloguesView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("CataloguesView"));
    setWindowTitle(QStringLiteral("Catalogues"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_CATALOGUE = new QLineEdit,
                          QStringLiteral("EditCD_CATALOGUE"));
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_CATALOGUE = new QLineEdit,
                                 QStringLiteral("EditDS_CATALOGUE"));
    resize(494, 490);
}
