#pragma once

#include "Corvelan.Exceptions.h"

// A property was loaded into an item or configuration record that is not being edited.
class EcvAItemAttributeShouldBeInAEditState : public Exception {
public:
    explicit EcvAItemAttributeShouldBeInAEditState(
        QString message = QStringLiteral("LoadProperty not correctly called"))
        : Exception(std::move(message)) {}
};

// A configuration component would contain itself.
class EcvRecursiveCompositionNotAllowed : public Exception {
public:
    explicit EcvRecursiveCompositionNotAllowed(
        QString message = QStringLiteral("Recursive Composition Not Allowed"))
        : Exception(std::move(message)) {}
};
