// The measures the follow-up's result shows agree with its finding: seeded simulated users on
// an sRGB screen, after the plates, who look at every trial's picture as the follow-up's
// simulation has them do (FollowUpSimulation.h, FollowUpObserver.h). After a finding of normal
// vision nearly every run shows every measure inside its band; after a protan or deutan
// finding its direction lies outside. docs/follow-up.md shows the table.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "core/FollowUp.h"
#include "core/MachadoMatrices.h"
#include "tests/core/SimulatedObserver.h"
#include "tests/tools/DocsTable.h"
#include "tests/tools/FollowUpSimulation.h"

namespace plategen {

namespace {

using core::FollowUpFinding;
using core::LikelyType;
using core::ObserverType;

constexpr int NormalRuns = 200;
constexpr int AnomalousRuns = 100;
// How users differ, as in the follow-up's simulation's modelled family: the balance of their
// red-green against their yellow-blue sensitivity, their red against green brightness, their
// lapses.
constexpr double BalanceSpread = 0.15;
constexpr double RedGainSpread = 0.08;
constexpr double SimulatedLapses = 0.02;

// One user, drawn as the follow-up's simulation draws its modelled family: his overall
// sensitivity 1 to 3 times a young normal's, his own balance and brightness.
core::FollowUpViewer ViewerOf(const core::Observer& observer, core::ViewerDraws& draws) {
    core::FollowUpViewer viewer;
    viewer.eye.matrix = viewer.eye.otherSide = core::MachadoMatrixOf(observer);
    viewer.threshold *= std::exp(std::log(3.0) * draws.Uniform());
    const double balance = BalanceSpread * draws.Normal() / 2;
    viewer.redGreenWeight *= std::exp(balance);
    viewer.yellowBlueWeight *= std::exp(-balance);
    viewer.redGain = std::exp(RedGainSpread * draws.Normal());
    viewer.lapses = SimulatedLapses;
    viewer.cannotSeeShare = draws.Uniform();
    return viewer;
}

std::vector<FollowUpFinding> FindingsOf(const core::Observer& observer, int runs) {
    const std::uint64_t seed = 0x3ea5u + 977u * static_cast<std::uint64_t>(observer.type) +
                               static_cast<std::uint64_t>(observer.severityTenths);
    const core::ScreenLight screen = core::SrgbScreen();
    const core::PlateChances chances = core::ChancesOfEveryPlate({observer});
    std::mt19937 plateEngine(static_cast<unsigned>(seed));
    std::vector<FollowUpFinding> findings;
    for (int run = 0; run < runs; ++run) {
        core::ViewerDraws draws(seed + 7919u * static_cast<std::uint64_t>(run));
        const core::FollowUpViewer viewer = ViewerOf(observer, draws);
        core::FollowUp followUp(seed ^ static_cast<std::uint64_t>(run), SimulationPictureSize);
        followUp.CombineWithPlates(core::SimulatedReadings(chances, plateEngine));
        while (!followUp.Finished()) {
            const core::FollowUpTrial trial = followUp.Next();
            followUp.Answer(core::AnswerOf(trial, screen, viewer, draws));
        }
        findings.push_back(followUp.Finding());
    }
    return findings;
}

bool AllInBand(const core::FollowUpMeasures& m) {
    return m.protan.InBand() && m.deutan.InBand() && m.brightness.InBand();
}

// The measure of the direction a protan or deutan finding names.
const core::FollowUpMeasure& DirectionOf(const FollowUpFinding& finding) {
    return finding.type == LikelyType::Protan ? finding.measures.protan : finding.measures.deutan;
}

struct Row {
    std::string name;
    int runs = 0;
    int normalFindings = 0, normalAllInBand = 0;
    int typedFindings = 0, typedDirectionOutside = 0, typedUnbanded = 0;
};

Row RowOf(const core::Observer& observer) {
    const bool normal = observer.type == ObserverType::Normal;
    const std::vector<FollowUpFinding> findings =
        FindingsOf(observer, normal ? NormalRuns : AnomalousRuns);
    char name[32];
    std::snprintf(name, sizeof name, "%s %.1f",
                  observer.type == ObserverType::Protan ? "protan" : "deutan",
                  observer.severityTenths / 10.0);
    Row row{normal ? "normal" : name, static_cast<int>(findings.size())};
    for (const FollowUpFinding& f : findings) {
        if (f.type == LikelyType::None) {
            ++row.normalFindings;
            row.normalAllInBand += AllInBand(f.measures) ? 1 : 0;
        } else if (f.type == LikelyType::Protan || f.type == LikelyType::Deutan) {
            ++row.typedFindings;
            row.typedDirectionOutside += DirectionOf(f).InBand() ? 0 : 1;
            row.typedUnbanded += DirectionOf(f).banded ? 0 : 1;
        }
    }
    return row;
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> all{RowOf({ObserverType::Normal, 0})};
        for (ObserverType type : {ObserverType::Protan, ObserverType::Deutan}) {
            for (int tenths : {2, 3, 5, 8}) all.push_back(RowOf({type, tenths}));
        }
        return all;
    }();
    return rows;
}

std::string Share(int part, int whole) {
    if (whole == 0) return "-";
    char cell[32];
    std::snprintf(cell, sizeof cell, "%d/%d (%.1f%%)", part, whole, 100.0 * part / whole);
    return cell;
}

std::string MeasuresTable() {
    std::string table =
        "observer     runs  normal: all in band       protan/deutan: its direction outside  "
        "(no band)\n";
    for (const Row& row : Rows()) {
        char line[256];
        std::snprintf(line, sizeof line, "%-11s %5d  %-24s  %-36s  %s\n", row.name.c_str(),
                      row.runs, Share(row.normalAllInBand, row.normalFindings).c_str(),
                      Share(row.typedDirectionOutside, row.typedFindings).c_str(),
                      Share(row.typedUnbanded, row.typedFindings).c_str());
        table += line;
    }
    return table;
}

// After a finding of normal vision, at least 98 % of a normal eye's runs show every measure in
// its band; after a protan or deutan finding, every run shows the named direction outside its
// band. (Mild weaknesses found normal may show a measure beyond normal eyes' band: the table
// gives how often.)
TEST(FollowUpMeasures, AgreeWithTheFinding) {
    for (const Row& row : Rows()) {
        EXPECT_EQ(row.typedDirectionOutside, row.typedFindings) << row.name;
        // From 0.5 on most runs are typed (a few are left unclear, where the type rests on the
        // brightness balance alone): the check above holds for most of them.
        if (!row.name.ends_with("0.2") && !row.name.ends_with("0.3") && row.name != "normal") {
            EXPECT_GE(row.typedFindings, AnomalousRuns * 0.85) << row.name;
        }
    }
    const Row& normal = Rows().front();
    ASSERT_GT(normal.normalFindings, NormalRuns * 0.95);
    EXPECT_GE(normal.normalAllInBand, 0.98 * normal.normalFindings);
}

// A normal eye's bands hold normal eyes' values: 1 lies inside each, and the brightness band,
// which a run pins down more closely than the thresholds, is the narrower.
TEST(FollowUpMeasures, NormalBandsHoldWhatNormalEyesGive) {
    for (const FollowUpFinding& f : FindingsOf({ObserverType::Normal, 0}, 20)) {
        if (f.type != LikelyType::None) continue;
        for (const core::FollowUpMeasure* m :
             {&f.measures.protan, &f.measures.deutan, &f.measures.brightness}) {
            EXPECT_TRUE(m->banded);
            EXPECT_LT(m->normalLow, 1);
            EXPECT_GT(m->normalHigh, 1);
        }
        EXPECT_LT(f.measures.brightness.normalHigh / f.measures.brightness.normalLow,
                  f.measures.protan.normalHigh / f.measures.protan.normalLow);
        EXPECT_TRUE(f.measures.brightnessPinnedDown);
        EXPECT_GT(f.measures.tritanReference, 0);
    }
}

// docs/follow-up.md shows the table between two marker lines.
TEST(FollowUpMeasures, DocsShowTheTable) {
    const std::string table = MeasuresTable();
    std::cout << table;
    EXPECT_EQ(DocsTableAfter(FOLLOW_UP_DOCS, "<!-- follow-up measures table -->",
                             "<!-- end of the measures table -->"),
              table)
        << "renew the table in docs/follow-up.md with the one printed above";
}

}  // namespace

}  // namespace plategen
