#include "ViewOldAccConnection.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

template <class T> T* Named(QWidget* AParent, const QString& AName) {
    auto* widget = new T(AParent);
    widget->setObjectName(AName);
    return widget;
}

// A control with its button beside it, in one row of the page.
QWidget* WithButton(QWidget* AParent, QWidget* AControl, QPushButton* AButton) {
    auto* row = new QWidget(AParent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    AControl->setParent(row);
    AButton->setParent(row);
    layout->addWidget(AControl, 1);
    layout->addWidget(AButton);
    return row;
}

} // namespace

TOldAccConnectionView::TOldAccConnectionView(QWidget* AOwner) : TFormSettingsView(AOwner) {
    setObjectName(QStringLiteral("OldAccConnectionView"));
    QFormLayout* page = AddPage(QStringLiteral("TabEnterpriseData"));
    QWidget* tab = page->parentWidget();
    Tabs->setTabText(0, QStringLiteral("Datos de la Empresa"));

    LabelINI_ADDRESS = Named<QLabel>(tab, QStringLiteral("LabelINI_ADDRESS"));
    LabelINI_ADDRESS->setText(QStringLiteral("Directorio Corvelan.INI"));
    EditINI_ADDRESS = Named<QLineEdit>(tab, QStringLiteral("EditINI_ADDRESS"));
    BtnSelectFile = Named<QPushButton>(tab, QStringLiteral("BtnSelectFile"));
    BtnSelectFile->setText(QStringLiteral("Elegir Fichero"));
    page->addRow(LabelINI_ADDRESS, WithButton(tab, EditINI_ADDRESS, BtnSelectFile));

    LabelSERVERNAME = Named<QLabel>(tab, QStringLiteral("LabelSERVERNAME"));
    LabelSERVERNAME->setText(QStringLiteral("Server Name"));
    EditSERVERNAME = Named<QLineEdit>(tab, QStringLiteral("EditSERVERNAME"));
    page->addRow(LabelSERVERNAME, EditSERVERNAME);
    LabelDATA_FOLDER = Named<QLabel>(tab, QStringLiteral("LabelDATA_FOLDER"));
    LabelDATA_FOLDER->setText(QStringLiteral("Data Folder"));
    EditDATA_FOLDER = Named<QLineEdit>(tab, QStringLiteral("EditDATA_FOLDER"));
    page->addRow(LabelDATA_FOLDER, EditDATA_FOLDER);

    for (int db = 0; db < 3; ++db) {
        const QString number = QString::number(db);
        LabelsACC_DB_NAME[db] = Named<QLabel>(tab, QStringLiteral("LabelACC_DB_%1_NAME").arg(number));
        LabelsACC_DB_NAME[db]->setText(QStringLiteral("File for DB %1").arg(number));
        ComboBoxesACC_DB_NAME[db] =
            Named<QComboBox>(tab, QStringLiteral("ComboBoxACC_DB_%1_NAME").arg(number));
        // A file name may be typed: the list of the control database can be empty.
        ComboBoxesACC_DB_NAME[db]->setEditable(true);
        ComboBoxesACC_DB_NAME[db]->setInsertPolicy(QComboBox::NoInsert);
        BtnsSyncronizeCustomers[db] =
            Named<QPushButton>(tab, QStringLiteral("BtnSyncronizeCustomers%1").arg(db + 1));
        BtnsSyncronizeCustomers[db]->setText(QStringLiteral("Sincronizar Clientes"));
        page->addRow(LabelsACC_DB_NAME[db],
                     WithButton(tab, ComboBoxesACC_DB_NAME[db], BtnsSyncronizeCustomers[db]));
    }

    ProgressBar = Named<QProgressBar>(tab, QStringLiteral("ProgressBar"));
    ProgressBar->setOrientation(Qt::Horizontal);
    ProgressBar->hide();
    page->addRow(ProgressBar);
    resize(640, 330);
}
