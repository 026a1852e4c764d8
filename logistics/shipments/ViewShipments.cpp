#include "ViewShipments.h"

#include "Corvelan.FormControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TShipmentsView::TShipmentsView(QWidget* AOwner) : TOrderGroupsView(QStringLiteral("ShipmentsView"), AOwner) {
    EditNM_SHIPMENT = LabelledEdit(HeaderFields, 0, 0, QStringLiteral("NM_SHIPMENT"));
    EditDTE_OUTPUT = LabelledEdit(HeaderFields, 0, 2, QStringLiteral("DTE_OUTPUT"));
    auto* carrierLabel = NamedChild<QLabel>(PanelHeader, QStringLiteral("LabelCD_TRANSPORT"));
    EditCD_TRANSPORT = NamedChild<QLineEdit>(PanelHeader, QStringLiteral("EditCD_TRANSPORT"));
    EditCD_TRANSPORT->setMaximumWidth(90);
    BtnListTransports = NamedChild<QPushButton>(PanelHeader, QStringLiteral("BtnListTransports"));
    BtnListTransports->setText(QStringLiteral("..."));
    BtnListTransports->setMaximumWidth(30);
    EditDS_TRANSPORT = NamedChild<QLineEdit>(PanelHeader, QStringLiteral("EditDS_TRANSPORT"));
    AddLabel(carrierLabel, EditCD_TRANSPORT);
    auto* carrier = new QHBoxLayout;
    carrier->addWidget(EditCD_TRANSPORT);
    carrier->addWidget(BtnListTransports);
    carrier->addWidget(EditDS_TRANSPORT, 1);
    HeaderFields->addWidget(carrierLabel, 1, 0);
    HeaderFields->addLayout(carrier, 1, 1);
    EditDESTINY = LabelledEdit(HeaderFields, 1, 2, QStringLiteral("DESTINY"));
    EditDS_SHIPMENT = LabelledEdit(HeaderFields, 2, 0, QStringLiteral("DS_SHIPMENT"));
    EditDTE_CLOSE = LabelledEdit(HeaderFields, 2, 2, QStringLiteral("DTE_CLOSE"));
    EditIMP_RAW = FigureEdit(0, QStringLiteral("IMP_RAW"));
    EditQTY_PIECES = FigureEdit(2, QStringLiteral("QTY_PIECES"));
    EditQTY_ITEMS = FigureEdit(4, QStringLiteral("QTY_ITEMS"));
    EditQTY_PACKAGES = FigureEdit(6, QStringLiteral("QTY_PACKAGES"));
    FinishHeader(3, 4, 8);
}
