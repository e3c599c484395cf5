/*
 * Appends to whatever base it gets, so the base must bring its own closing slash.
 */
#include "WebAddresses.h"

#include "ProgramTexts.h"

std::string UpdateAddress(const std::string& base, const std::string& appId,
                          const std::string& version) {
    return base + "?v=" + appId + version;
}

std::string OnlineTestAddress(const std::string& base) {
    return base + ProgramTexts::OnlineTestPath;
}
