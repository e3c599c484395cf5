#pragma once

#include <array>

#include "core/MachadoMatrices.h"
#include "core/ReadingModel.h"
#include "tools/plategen/ColourScience.h"

namespace plategen {

// Anomalous trichromacy after Machado, Oliveira & Fernandes (2009): one matrix on linear RGB
// per severity, from 0.1 (a slight shift of the anomalous cone) to 1.0 (the dichromat).
// Severity 0 is normal vision, the identity.

enum class RedGreenType { Protan, Deutan };

// Severities are counted in tenths (ReadingModel.h): 1 stands for 0.1, SeverityTenths for 1.0.
using SeverityLadder = std::array<Mat3, core::SeverityTenths>;  // [0] is severity 0.1

// The matrices have their home in core (core/MachadoMatrices.h); Mat3 is the same type.
inline const SeverityLadder& ProtanomalyBySeverity = core::ProtanomalyBySeverity;
inline const SeverityLadder& DeuteranomalyBySeverity = core::DeuteranomalyBySeverity;
// Tritanopia, severity 1.0: the S cones are missing.
inline const Mat3& TritanopiaMachado = core::TritanopiaMachado;

// Throws std::out_of_range for a severity outside 1..SeverityTenths.
const Mat3& AnomalousMatrix(RedGreenType type, int severityTenths);

// The matrix of a severity between the table's rows (0 to 1, 0 being normal vision), linearly
// interpolated between the two rows around it, as is usual with these tables: it stands for an
// observer the table does not list, such as the middle of an extent band. Throws
// std::out_of_range outside 0 to 1.
Mat3 InterpolatedAnomalousMatrix(RedGreenType type, double severity);

// What an observer with the given matrix perceives, in linear RGB clipped to [0, 1].
Vec3 SeenThrough(const Mat3& observer, const Vec3& linearRgb);

}  // namespace plategen
