#include "core/ReadingModel.h"

#include <algorithm>
#include <stdexcept>

namespace core {

double SeenProbability(double contrast) {
    return std::clamp((contrast - VanishesBelow) / (ReadableFrom - VanishesBelow), 0.0, 1.0);
}

double PartContrasts::For(const Observer& observer) const {
    const int tenths = observer.severityTenths;
    switch (observer.type) {
        case ObserverType::Normal:
            if (tenths == 0) return normal;
            break;
        case ObserverType::Protan:
        case ObserverType::Deutan:
            if (tenths >= 1 && tenths <= SeverityTenths) {
                const auto& ladder = observer.type == ObserverType::Protan ? protan : deutan;
                return ladder[static_cast<std::size_t>(tenths - 1)];
            }
            break;
        case ObserverType::Tritan:
            if (tenths == SeverityTenths) return tritan;
            break;
    }
    throw std::out_of_range("no such observer severity");
}

std::string ReadingOfParts(const std::string& answer, const std::vector<FigurePart>& parts,
                           unsigned seen) {
    unsigned characters = 0;
    for (std::size_t j = 0; j < parts.size(); ++j) {
        if (seen & (1u << j)) characters |= parts[j].characters;
    }
    if (characters == WholeAnswer) return answer;
    std::string reading;
    for (std::size_t i = 0; i < answer.size() && i < 32; ++i) {
        if (characters & (1u << i)) reading += answer[i];
    }
    return reading;
}

std::array<double, 3> OptionProbabilities(const std::vector<FigurePart>& parts,
                                          const std::string& answer, const Options& options,
                                          const Observer& observer) {
    std::array<double, 3> chosen{};
    const unsigned subsets = 1u << parts.size();
    for (unsigned seen = 0; seen < subsets; ++seen) {
        double probability = 1.0;
        for (std::size_t j = 0; j < parts.size(); ++j) {
            const double p = SeenProbability(parts[j].contrast.For(observer));
            probability *= (seen & (1u << j)) ? p : 1.0 - p;
        }
        if (probability == 0.0) continue;
        const std::string reading = seen == 0 ? "" : ReadingOfParts(answer, parts, seen);
        const auto match = std::find(options.begin(), options.end(), reading);
        if (match != options.end()) {
            chosen[static_cast<std::size_t>(match - options.begin())] += probability;
        } else {
            // Nothing he sees spells a reading on offer: he guesses.
            for (double& p : chosen) p += probability / 3.0;
        }
    }
    for (double& p : chosen) p = (1.0 - LapseRate) * p + LapseRate / 3.0;
    return chosen;
}

}  // namespace core
