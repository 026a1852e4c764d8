#include "OpenSCADFrame.h"

#include "OpenSCADText.h"

#include <QtMath>

#include <cmath>

namespace {

using TMatrix = std::array<TOpenSCADPoint, 3>;

// Quarter turns exact, so that a board turned upright keeps whole measures.
std::pair<double, double> CosSin(double ADegrees) {
    const double turns = ADegrees / 90;
    if (turns == std::round(turns)) {
        static constexpr double Cos[] = {1, 0, -1, 0};
        static constexpr double Sin[] = {0, 1, 0, -1};
        const int quarter = ((int(std::round(turns)) % 4) + 4) % 4;
        return {Cos[quarter], Sin[quarter]};
    }
    const double radians = qDegreesToRadians(ADegrees);
    return {std::cos(radians), std::sin(radians)};
}

TMatrix Product(const TMatrix& A, const TMatrix& B) {
    TMatrix result{};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            for (size_t k = 0; k < 3; ++k)
                result[i][j] += A[i][k] * B[k][j];
    return result;
}

// OpenSCAD's rotate([x, y, z]): Rz * Ry * Rx.
TMatrix Rotation(const TOpenSCADPoint& ADegrees) {
    const auto [cx, sx] = CosSin(ADegrees[0]);
    const auto [cy, sy] = CosSin(ADegrees[1]);
    const auto [cz, sz] = CosSin(ADegrees[2]);
    const TMatrix x{{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
    const TMatrix y{{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
    const TMatrix z{{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
    return Product(z, Product(y, x));
}

} // namespace

TOpenSCADPlacement TOpenSCADPlacement::Translated(const TOpenSCADPoint& AOffset) const {
    TOpenSCADPlacement result = *this;
    result.FOrigin = Map(AOffset);
    return result;
}

TOpenSCADPlacement TOpenSCADPlacement::Rotated(const TOpenSCADPoint& ADegrees) const {
    TOpenSCADPlacement result = *this;
    result.FAxes = Product(FAxes, Rotation(ADegrees));
    return result;
}

TOpenSCADPoint TOpenSCADPlacement::Map(const TOpenSCADPoint& APoint) const {
    TOpenSCADPoint result = FOrigin;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            result[i] += FAxes[i][j] * APoint[j];
    return result;
}

void TOpenSCADBox::Add(const TOpenSCADPoint& APoint) {
    for (size_t axis = 0; axis < 3; ++axis) {
        FLow[axis] = FEmpty ? APoint[axis] : std::min(FLow[axis], APoint[axis]);
        FHigh[axis] = FEmpty ? APoint[axis] : std::max(FHigh[axis], APoint[axis]);
    }
    FEmpty = false;
}

void TOpenSCADBox::Add(const TOpenSCADPlacement& APlacement, const TOpenSCADPoint& ALow,
                       const TOpenSCADPoint& AHigh) {
    for (int corner = 0; corner < 8; ++corner)
        Add(APlacement.Map({corner & 1 ? AHigh[0] : ALow[0], corner & 2 ? AHigh[1] : ALow[1],
                            corner & 4 ? AHigh[2] : ALow[2]}));
}

std::optional<TOpenSCADViewport> TOpenSCADBox::ViewAll() const {
    if (FEmpty) return std::nullopt;
    const double radius = std::hypot(FHigh[0] - FLow[0], FHigh[1] - FLow[1], FHigh[2] - FLow[2]) / 2;
    if (radius <= 0) return std::nullopt;
    // OpenSCAD's field of view is 22.5 degrees.
    const double distance = radius / std::sin(qDegreesToRadians(22.5 / 2));
    const auto text = [](double AValue) { return OpenSCADText::Measure(TFixed::FromDouble(AValue)); };
    const auto centre = [&](size_t AAxis) { return text((FLow[AAxis] + FHigh[AAxis]) / 2); };
    return TOpenSCADViewport{QStringLiteral("[ %1, %2, %3 ]").arg(centre(0), centre(1), centre(2)),
                             QStringLiteral("[ 55.00, 0.00, 25.00 ]"), text(distance)};
}
