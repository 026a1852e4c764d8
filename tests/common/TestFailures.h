#pragma once

#include "Corvelan.Exceptions.h"

#include <QString>

#include <functional>

// The message of the failure an action raises; empty when it raises none.
inline QString MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}
