#pragma once

#include "Corvelan.ORMOption.h"

#include <memory>

namespace ProfileFixture {

// A posted option record of the profile "VENTAS" of the invoicing application.
inline std::unique_ptr<TOptionOrm> Option(const char* code, const char* enabled, const char* visible,
                                          const char* parent = "B13599C21516") {
    auto option = std::make_unique<TOptionOrm>(TDisplayFormats());
    option->New();
    option->FAPPLICATION->SetAsString(QStringLiteral("INVOICING"));
    option->FCD_PROFILE->SetAsString(QStringLiteral("VENTAS"));
    option->FCD_OPTION->SetAsString(QString::fromLatin1(code));
    option->FCD_PARENT->SetAsString(QString::fromLatin1(parent));
    option->FDISPOSITION->SetAsInteger(1);
    option->FDS_OPTION->SetAsString(QString::fromLatin1(code));
    option->FIS_ENABLED->SetAsString(QString::fromLatin1(enabled));
    option->FIS_VISIBLE->SetAsString(QString::fromLatin1(visible));
    option->Post();
    return option;
}

} // namespace ProfileFixture
