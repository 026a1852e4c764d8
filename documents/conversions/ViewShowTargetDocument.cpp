#include "ViewShowTargetDocument.h"

#include "Corvelan.ElidedLabel.h"
#include "Corvelan.FormControls.h"
#include "IdDocument.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

template <class TLabel = QLabel>
QLabel* NewElement(QWidget* ARow, const QString& AName, const QString& AText) {
    auto* label = NamedChild<TLabel>(ARow, AName);
    label->setText(AText);
    return label;
}

QString ShowDocumentTip(TLanguageLocation ALanguage) {
    return IsSpanishLanguage(ALanguage) ? QStringLiteral("Abrir el documento (Mayús: en una ventana nueva)")
                                        : QStringLiteral("Open the document (Shift: in a new window)");
}

} // namespace

TShowTargetDocumentView::TShowTargetDocumentView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("ShowTargetDocumentView"));
    SetPosition(TFormPosition::poScreenCenter);
    QWidget* body = Body();
    auto* info = NamedChild<QLabel>(body, QStringLiteral("ImageInfo"));
    info->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    TextTitle = NamedChild<QLabel>(body, QStringLiteral("TextTitle"));
    TextTitle->setText(QStringLiteral("Documentos Recién Creados"));
    ImageHelp = NewHelpIcon(body);
    TreeViewShow = NamedChild<QTreeWidget>(body, QStringLiteral("TreeViewShow"));
    TreeViewShow->setHeaderHidden(true);
    TreeViewShow->setRootIsDecorated(false);
    TreeViewShow->setColumnCount(1);
    BtnAccept = NamedChild<QPushButton>(body, QStringLiteral("BtnAccept"));
    BtnAccept->setText(QStringLiteral("Aceptar"));
    BtnAccept->setDefault(true);
    CloseWithEscAndEnter(BtnAccept);

    auto* header = new QHBoxLayout;
    header->addWidget(info);
    header->addWidget(TextTitle, 1);
    header->addWidget(ImageHelp, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnAccept);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(header);
    layout->addWidget(TreeViewShow, 1);
    layout->addLayout(buttons);
    resize(620, 400);
}

QTreeWidgetItem* TShowTargetDocumentView::AddRow(const TIdDocument& ADocument) {
    auto* item = new QTreeWidgetItem(TreeViewShow, {ADocument.DS_DOCUMENT});
    item->setSizeHint(0, QSize(0, RowHeight));
    auto* row = NamedChild<QWidget>(TreeViewShow, QStringLiteral("ShowTargetLineStyle"));
    // It covers the row's own text, which the list would paint beneath it.
    row->setAutoFillBackground(true);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(0);
    grid->addWidget(
        NewElement(row, QStringLiteral("text_ORIGIN"), ADocument.TYPE_ORIGIN + QStringLiteral(" de ")), 0, 0);
    grid->addWidget(NewElement<TElidedLabel>(row, QStringLiteral("textDS_DOCUMENT"), ADocument.DS_DOCUMENT),
                    0, 1);
    grid->addWidget(NewElement(row, QStringLiteral("textB_TEXT_ORIGIN"), ADocument.TEXT_ORIGIN), 0, 2);
    grid->addWidget(NewElement(row, QStringLiteral("textC_TYPE_TARGET"),
                               QStringLiteral("Convertido en ") + ADocument.TYPE_TARGET),
                    1, 0);
    grid->addWidget(NewElement(row, QStringLiteral("textD_TEXT_TARGET"), ADocument.TEXT_TARGET), 1, 2);
    NamedChild<QLabel>(row, QStringLiteral("fileimage"))->hide();
    auto* show = NamedChild<QPushButton>(row, QStringLiteral("BtnShowDocument"));
    show->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    show->setToolTip(ShowDocumentTip(Language()));
    grid->addWidget(show, 0, 3, 2, 1);
    grid->setColumnStretch(1, 1);
    connect(show, &QPushButton::clicked, this, [this, item] {
        TreeViewShow->setCurrentItem(item);
        emit ShowDocumentClicked();
    });
    TreeViewShow->setItemWidget(item, 0, row);
    return item;
}

void TShowTargetDocumentView::SetToolTipsLanguage(TLanguageLocation ALanguage) {
    SetLanguage(ALanguage);
    ImageHelp->setToolTip(IsSpanishLanguage(ALanguage) ? QStringLiteral("Ayuda (F1)")
                                                       : QStringLiteral("Help (F1)"));
    for (QPushButton* show : TreeViewShow->findChildren<QPushButton*>(QStringLiteral("BtnShowDocument")))
        show->setToolTip(ShowDocumentTip(ALanguage));
}
