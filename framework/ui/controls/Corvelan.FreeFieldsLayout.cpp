#include "Corvelan.FreeFieldsLayout.h"

#include <QLabel>

void PlaceFreeFields(QList<TFreeFieldSlot>& ASlots, const std::function<void(QWidget*, TMode)>& ARegister) {
    if (ASlots.isEmpty()) return;
    constexpr int BoxOffset = 15;
    constexpr int Step = 36;
    int y = ASlots.first().Label->y();
    for (TFreeFieldSlot& slot : ASlots) {
        const bool shown = slot.Exists && !slot.Caption.trimmed().isEmpty();
        slot.Label->setVisible(shown);
        slot.Box->setVisible(shown);
        if (shown) {
            slot.Label->setText(slot.Caption);
            slot.Label->move(slot.Label->x(), y);
            slot.Box->move(slot.Box->x(), y + BoxOffset);
            y += Step;
        }
        if (ARegister) ARegister(slot.Box, shown ? TMode::fmEdit : TMode::fmFixed);
    }
}
