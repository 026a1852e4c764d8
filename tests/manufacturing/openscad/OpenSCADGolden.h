#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Golden script texts kept in tests/manufacturing/openscad/golden; with
// CORVELAN_UPDATE_GOLDEN set in the environment the texts are written instead.
void ExpectGolden(const QString& AName, const QStringList& ALines);

// OpenSCAD 2021.01 with our module library: whether it is installed, and whether the
// script (written into AFolder beside its instance files) reads without a warning.
bool OpenSCADAvailable();
// Empty when `openscad -o out.csg --hardwarnings` ends with exit code 0, else its output.
QString OpenSCADFailure(const QString& AFolder, const QStringList& ALines);
// Renders the script to a PNG under xvfb-run; empty when it decodes, else the failure.
QString OpenSCADPictureFailure(const QString& AFolder, const QStringList& ALines);
// The box of the solid OpenSCAD renders from the script (its STL export), or why there is none.
struct TRenderedBox {
    QString Failure;
    std::array<double, 3> Low{};
    std::array<double, 3> High{};
};
TRenderedBox OpenSCADRenderedBox(const QString& AFolder, const QStringList& ALines);

// Whether every brace and bracket outside comments and strings is closed in order.
bool BracesBalance(const QStringList& ALines);
// The script without its comments and string contents.
QString CodeOnly(const QStringList& ALines);
