#include "Corvelan.LoadWhenShown.h"

#include <QEvent>

void TLoadWhenShown::Add(QWidget* AWidget, std::function<void()> ALoad) {
    AWidget->installEventFilter(this);
    FEntries.push_back({AWidget, std::move(ALoad), true});
}

void TLoadWhenShown::Changed() {
    for (TEntry& entry : FEntries) {
        entry.Pending = true;
        if (entry.Widget && entry.Widget->isVisible()) Load(entry);
    }
}

void TLoadWhenShown::Load(TEntry& AEntry) {
    // Cleared first: a load that fails is not retried at every show.
    AEntry.Pending = false;
    AEntry.Load();
}

bool TLoadWhenShown::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() == QEvent::Show)
        for (TEntry& entry : FEntries)
            if (entry.Pending && entry.Widget == AWatched) Load(entry);
    return QObject::eventFilter(AWatched, AEvent);
}
