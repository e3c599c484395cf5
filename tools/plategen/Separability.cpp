/*
 * Scores how well figure and ground dots can be told apart by a single straight cut through their
 * features. FisherBalancedAccuracy finds the direction that best parts the class means relative to
 * the spread within the classes, projects each dot onto it and passes the scores to the threshold
 * sweep. The cut is judged on the same dots it was fitted to. The result runs from 0.5, no better
 * than chance, to 1.0, fully separated.
 */
#include "tools/plategen/Separability.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace plategen {

namespace {

using Matrix = std::vector<std::vector<double>>;

// Sum over rows of (row - mean)(row - mean)^T, added into `scatter`.
void AddScatter(const FeatureRows& rows, const std::vector<double>& mean, Matrix& scatter) {
    const std::size_t n = mean.size();
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                // Adds to what is there, so calls for both classes build up one shared
                // within-class matrix, each class measured from its own mean.
                scatter[i][j] += (row[i] - mean[i]) * (row[j] - mean[j]);
            }
        }
    }
}

// Solves a x = b by Gaussian elimination with partial pivoting; a is small and regularised.
std::vector<double> Solve(Matrix a, std::vector<double> b) {
    // Both arguments are copies, so the elimination may overwrite them.
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        // Taking the largest entry left in the column as divisor avoids dividing by a zero or tiny
        // one and keeps rounding errors small.
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row) {
            if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
        }
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (std::size_t row = col + 1; row < n; ++row) {
            const double factor = a[row][col] / a[col][col];
            // Starts at col because the entries to its left are already eliminated.
            for (std::size_t k = col; k < n; ++k) a[row][k] -= factor * a[col][k];
            b[row] -= factor * b[col];
        }
    }
    std::vector<double> x(n);
    // Back substitution from the last row up. The test comes before the decrement takes effect, so
    // the unsigned index runs from n - 1 to 0 and the loop ends without using a wrapped value.
    for (std::size_t i = n; i-- > 0;) {
        double sum = b[i];
        for (std::size_t k = i + 1; k < n; ++k) sum -= a[i][k] * x[k];
        x[i] = sum / a[i][i];
    }
    return x;
}

std::vector<double> Project(const FeatureRows& rows, const std::vector<double>& w) {
    std::vector<double> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        double sum = 0;
        for (std::size_t i = 0; i < w.size(); ++i) sum += row[i] * w[i];
        out.push_back(sum);
    }
    return out;
}

}  // namespace

std::vector<double> MeanOf(const FeatureRows& rows) {
    if (rows.empty()) throw std::invalid_argument("no rows to average");
    // The first row sets the width; each other row must have at least as many values.
    std::vector<double> mean(rows.front().size(), 0.0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < mean.size(); ++i) mean[i] += row[i];
    }
    for (double& m : mean) m /= static_cast<double>(rows.size());
    return mean;
}

double FisherBalancedAccuracy(const FeatureRows& figure, const FeatureRows& ground) {
    const std::vector<double> meanFigure = MeanOf(figure);
    const std::vector<double> meanGround = MeanOf(ground);
    const std::size_t n = meanFigure.size();
    Matrix scatter(n, std::vector<double>(n, 0.0));
    AddScatter(figure, meanFigure, scatter);
    AddScatter(ground, meanGround, scatter);
    // Scatter sums grow with the number of dots; scale them to covariances first so that
    // the regularisation means the same on every plate.
    const double count = static_cast<double>(figure.size() + ground.size());
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) scatter[i][j] /= count;
        // A feature that is the same for all dots of each class gives a row and column of zeros,
        // and Solve would divide by zero. This small addition keeps the pivot above zero.
        scatter[i][i] += 1e-6;
    }
    std::vector<double> difference(n);
    for (std::size_t i = 0; i < n; ++i) difference[i] = meanFigure[i] - meanGround[i];
    // With one feature, a variance of 4 and means 2 apart, the weight is about 2 / 4 = 0.5: widely
    // scattered features count for less. The difference is figure minus ground, so figure dots
    // tend to score higher.
    const std::vector<double> w = Solve(scatter, difference);
    return BestThresholdBalancedAccuracy(Project(figure, w), Project(ground, w));
}

// Balanced accuracy is the mean of the two classes' hit rates, so a plate with far more ground
// dots than figure dots gains nothing by calling everything ground.
double BestThresholdBalancedAccuracy(const std::vector<double>& figure,
                                     const std::vector<double>& ground) {
    if (figure.empty() || ground.empty()) throw std::invalid_argument("a class has no dots");
    // Sweep the threshold upward through all values; below it lie `figureBelow` figure dots.
    std::vector<std::pair<double, bool>> all;
    for (double v : figure) all.emplace_back(v, true);
    for (double v : ground) all.emplace_back(v, false);
    std::sort(all.begin(), all.end());
    const double figureCount = static_cast<double>(figure.size());
    const double groundCount = static_cast<double>(ground.size());
    double figureBelow = 0;
    double groundBelow = 0;
    // A cut with all dots on one side gets one class fully right and the other fully wrong, so 0.5
    // is always within reach.
    double best = 0.5;
    for (std::size_t i = 0; i < all.size(); ++i) {
        (all[i].second ? figureBelow : groundBelow) += 1;
        // Only cut between distinct values: equal values cannot be told apart.
        if (i + 1 < all.size() && all[i + 1].first == all[i].first) continue;
        const double accuracy =
            0.5 * ((figureCount - figureBelow) / figureCount + groundBelow / groundCount);
        // 1 - accuracy is the score of the same cut with the figure taken to lie below it.
        best = std::max({best, accuracy, 1.0 - accuracy});
    }
    return best;
}

}  // namespace plategen
