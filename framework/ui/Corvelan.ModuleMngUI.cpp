#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.ModuleMng.h"

#include <QListWidget>

QString TModuleMng::GetSelected(const QListWidget& AListBox) {
    const QListWidgetItem* item = AListBox.currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void TModuleMng::SetSelected(QListWidget& AListBox, const QString& AText) {
    const QList<QListWidgetItem*> found = AListBox.findItems(AText, Qt::MatchExactly);
    if (found.isEmpty()) {
        AListBox.setCurrentRow(-1);
        AListBox.clearSelection();
    } else {
        AListBox.setCurrentItem(found.first());
    }
}

void TModuleMng::SetCheckeds(QListWidget& AListBox, const QString& Values) {
    QStringList pieces = Values.split(u',');
    for (QString& piece : pieces)
        piece = piece.trimmed();
    for (int row = 0; row < AListBox.count(); ++row) {
        QListWidgetItem* item = AListBox.item(row);
        if (pieces.contains(item->text())) item->setCheckState(Qt::Checked);
    }
}

QString TModuleMng::GetCSVWithListBoxCheckeds(const QListWidget& AListBox, bool Cuoted) {
    return TfwTools::GetCSVWithListBoxCheckeds(AListBox, Cuoted);
}
