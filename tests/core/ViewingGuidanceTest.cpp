#include "core/ViewingGuidance.h"

#include <gtest/gtest.h>

namespace core {

namespace {

// Everything on a screen or in the room that changes what the plates show is asked for before
// the test: in the short request, and again with its reason in the details.
TEST(ViewingGuidance, AsksForEverySettingThatChangesThePlatesColours) {
    const ViewingGuidance& guidance = ViewingGuidanceText();
    std::string details;
    for (const std::string& paragraph : guidance.details) details += paragraph;
    for (const char* asked : {"夜间模式", "护眼模式", "灰度", "颜色滤镜", "亮度", "明亮", "一臂"}) {
        EXPECT_NE(guidance.request.find(asked), std::string::npos) << asked;
        EXPECT_NE(details.find(asked), std::string::npos) << asked;
    }
    EXPECT_NE(details.find("深色模式"), std::string::npos);
    EXPECT_FALSE(guidance.detailsLabel.empty());
}

}  // namespace

}  // namespace core
