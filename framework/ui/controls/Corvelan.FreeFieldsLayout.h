#pragma once

#include "Corvelan.Modes.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

// One free field of an entity screen: its label and its box, and what the enterprise
// configured for it (shown when its label holds more than blanks).
struct TFreeFieldSlot {
    QLabel* Label = nullptr;
    QWidget* Box = nullptr;
    bool Exists = false;
    QString Caption;
};

// Stacks the configured free fields one under the other from the first label's
// position, in the order given, without gaps (label at Y, box 15 below, the next 36
// below); the others are hidden. ARegister gets each box with the mode it takes:
// fmEdit for a shown field, fmFixed for a hidden one.
void PlaceFreeFields(QList<TFreeFieldSlot>& ASlots, const std::function<void(QWidget*, TMode)>& ARegister);
