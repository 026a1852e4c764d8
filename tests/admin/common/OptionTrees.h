#pragma once

#include "Corvelan.ORMOption.h"

#include <QMap>
#include <QStringList>

// Option trees written and read compactly in the profile tests.

// A posted option of the profile PRUEBA (application INVOICING).
std::unique_ptr<TOptionOrm> Option(const QString& ACode, const QString& AParent, int ADisposition,
                                   const QString& AFlags = QStringLiteral("YY"),
                                   const QString& ACaption = QStringLiteral("caption"));
// A flat profile of the options, each enabled and visible but for the flags given
// ("NY", ...; an empty text leaves the option out).
TOptionList FlatProfile(const QStringList& AOptions, const QMap<QString, QString>& AFlags = {});
// Each option depth-first as "<indent>CODE#DISPOSITION=EV" (two blanks per level).
QStringList Outline(const TOptionList& AOptions);
