#pragma once

#include <vector>

namespace plategen {

// Feature vectors of one class of dots; all of the same length (1 to 3 here).
using FeatureRows = std::vector<std::vector<double>>;

// How well a straight cut tells figure dots from ground dots: fits a Fisher linear
// discriminant w = (S_figure + S_ground + eps*I)^-1 (mean_figure - mean_ground), projects every
// dot on w and returns the best threshold's balanced accuracy, folded to [0.5, 1].
double FisherBalancedAccuracy(const FeatureRows& figure, const FeatureRows& ground);

// Balanced accuracy of the best threshold on one number per dot, folded to [0.5, 1].
double BestThresholdBalancedAccuracy(const std::vector<double>& figure,
                                     const std::vector<double>& ground);

std::vector<double> MeanOf(const FeatureRows& rows);

}  // namespace plategen
