#include "ConfigurationFormRules.h"

#include "Corvelan.ORMClasses.h"

#include <QList>
#include <QPair>

namespace ConfigurationForm {

QChar Letter(const TOrmField& AField) {
    const QString text = AField.IsNull() ? QString() : AField.AsString();
    return text.trimmed().isEmpty() ? u'#' : text.at(0);
}

QStringList SlotAxes(QChar ALayout, QChar AOrientation) {
    const bool horizontal = AOrientation == u'H';
    if (!horizontal && AOrientation != u'V') return {};
    switch (ALayout.unicode()) {
    case 'U':
    case 'D':
        return horizontal ? QStringList{"X", "Y", "Z"} : QStringList{"Y", "X", "Z"};
    case 'F':
    case 'B':
        return horizontal ? QStringList{"X", "Z", "Y"} : QStringList{"Y", "Z", "X"};
    case 'L':
    case 'R':
        return horizontal ? QStringList{"Z", "X", "Y"} : QStringList{"Z", "Y", "X"};
    default:
        return {};
    }
}

QStringList WizardAxes(QChar ALayout, QChar AOrientation) {
    const bool horizontal = AOrientation == u'H';
    if (!horizontal && AOrientation != u'V') return {};
    switch (ALayout.unicode()) {
    case 'U':
    case 'D':
        return horizontal ? QStringList{"DIM_X", "DIM_Y"} : QStringList{"DIM_Y", "DIM_X"};
    case 'F':
    case 'B':
        return horizontal ? QStringList{"DIM_X", "DIM_Z"} : QStringList{"DIM_Z", "DIM_X"};
    case 'L':
    case 'R':
        return horizontal ? QStringList{"DIM_Y", "DIM_Z"} : QStringList{"DIM_Z", "DIM_Y"};
    default:
        return {};
    }
}

TInapplicable InapplicableOf(TCSGObject AKind) {
    switch (AKind) {
    case TCSGObject::csgProfile:
    case TCSGObject::csgCaged:
        return {true, false, true, true};
    case TCSGObject::csgSpecificDrawing:
    case TCSGObject::csgOtherOp:
    case TCSGObject::csgReduction:
    case TCSGObject::csgChannel:
    case TCSGObject::csgCleavage:
        return {false, true, false, false};
    case TCSGObject::csgCountersunk:
    case TCSGObject::csgMark:
    case TCSGObject::csgMitreJointA:
    case TCSGObject::csgMitreJointB:
    case TCSGObject::csgMitreJointC:
    case TCSGObject::csgMitreJointD:
    case TCSGObject::csgMitreJointE:
    case TCSGObject::csgMitreJointF:
    case TCSGObject::csgMitreJointG:
    case TCSGObject::csgMitreJointH:
        return {true, false, false, false};
    case TCSGObject::csgOpenwork:
    case TCSGObject::csgPerforation:
        return {false, true, false, true};
    default:
        return {};
    }
}

std::optional<TAppModule> LayoutHelpPage(const QString& ALayout, QChar AOrientation) {
    static const QList<QPair<QString, QPair<TAppModule, TAppModule>>> pages{
        {QStringLiteral("L"), {TAppModule::amLayoutLFH, TAppModule::amLayoutLFV}},
        {QStringLiteral("R"), {TAppModule::amLayoutRTH, TAppModule::amLayoutRTV}},
        {QStringLiteral("D"), {TAppModule::amLayoutDWH, TAppModule::amLayoutDWV}},
        {QStringLiteral("U"), {TAppModule::amLayoutUPH, TAppModule::amLayoutUPV}},
        {QStringLiteral("B"), {TAppModule::amLayoutBKH, TAppModule::amLayoutBKV}},
        {QStringLiteral("F"), {TAppModule::amLayoutFTH, TAppModule::amLayoutFTV}}};
    for (const auto& [letter, modules] : pages) {
        if (letter != ALayout) continue;
        if (AOrientation == u'H') return modules.first;
        if (AOrientation == u'V') return modules.second;
        return std::nullopt;
    }
    return TAppModule::amLayouts;
}

} // namespace ConfigurationForm
