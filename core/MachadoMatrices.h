#pragma once

#include <array>

#include "core/ReadingModel.h"

namespace core {

// How observers of each type see, as matrices on linear sRGB (row-major): Machado, Oliveira &
// Fernandes (2009), one matrix per severity of anomalous trichromacy from 0.1 (a slight shift
// of the anomalous cone) to 1.0 (the dichromat), and their tritanope. The plate generator
// measures the plates through them; the follow-up works out from them what each observer's
// thresholds and brightness balance should be.

using LinearRgbMatrix = std::array<std::array<double, 3>, 3>;
using MatrixLadder = std::array<LinearRgbMatrix, SeverityTenths>;  // [0] is severity 0.1

extern const MatrixLadder ProtanomalyBySeverity;
extern const MatrixLadder DeuteranomalyBySeverity;
// Tritanopia, severity 1.0: the S cones are missing. Invertible, so it compresses yellow-blue
// differences without taking them away.
extern const LinearRgbMatrix TritanopiaMachado;

inline constexpr LinearRgbMatrix IdentityMatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// The observer's matrix: the identity for normal vision, the ladder's row for a protan or deutan
// (throws std::out_of_range for a severity outside 1..SeverityTenths), TritanopiaMachado for
// the tritan.
const LinearRgbMatrix& MachadoMatrixOf(const Observer& observer);

}  // namespace core
