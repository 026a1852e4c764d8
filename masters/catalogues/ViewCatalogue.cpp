#include "ViewCatalogue.h"

#include <QLabel>
#include <QLineEdit>

TCatalogueView::TCatalogueView(const TCatalogueMember& AMember, QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(AMember.Name + QStringLiteral("View"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCode = new QLineEdit,
                          QStringLiteral("Edit") + AMember.KeyField);
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDescription = new QLineEdit,
                                 QStringLiteral("Edit") + AMember.DescriptionField);
    resize(AMember.DesignSize);
}
