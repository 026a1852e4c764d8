#include "Corvelan.QuerySelectors.h"

#include "Corvelan.Query.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace QuerySelectors {

void Fill(QComboBox* ASelector, TQuery& AQuery, const QString& AValueColumn, const QString& AShownColumn) {
    const QSignalBlocker quiet(ASelector);
    const QString chosen = Value(ASelector);
    ASelector->clear();
    const int value = AQuery.FieldIndex(AValueColumn);
    const int shown = AQuery.FieldIndex(AShownColumn);
    for (; !AQuery.Eof(); AQuery.Next())
        ASelector->addItem(AQuery.Value(shown).toString(), AQuery.Value(value).toString());
    ASelector->setCurrentIndex(ASelector->findData(chosen));
}

void Select(QComboBox* ASelector, const QString& AValue) {
    const QSignalBlocker quiet(ASelector);
    ASelector->setCurrentIndex(AValue.isEmpty() ? -1 : ASelector->findData(AValue));
}

QString Value(const QComboBox* ASelector) {
    return ASelector->currentIndex() < 0 ? QString() : ASelector->currentData().toString();
}

} // namespace QuerySelectors
