#include "form/ErrorGuard.h"

#include <exception>

namespace form {

namespace {

// Program-raised clicks in progress, and the error one of them ended with. The error is
// carried across the toolkit's frames instead of being thrown through them.
int raisedClickDepth = 0;
std::exception_ptr raisedClickError;

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace

std::string ErrorBoxText(const std::string& message) {
    if (message.empty()) return message;
    // In UTF-8 the last byte of a character beyond ASCII lies in 0x80..0xBF, above ".", just
    // as the character's own code does; so the last byte decides for every character.
    if (static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
        return message + '.';
    }
    return message;
}

std::string StyleNotFoundMessage(const std::string& name) {
    return "Style '" + name + "' not found";
}

void RunHandler(const std::function<void()>& handler, const ErrorShower& showError) {
    try {
        handler();
    } catch (...) {
        if (raisedClickDepth > 0) {
            raisedClickError = std::current_exception();
            return;
        }
        showError(ErrorBoxText(MessageOf(std::current_exception())));
    }
}

void RunRaisedClick(const std::function<void()>& deliverClick) {
    ++raisedClickDepth;
    deliverClick();
    --raisedClickDepth;
    if (raisedClickError) {
        std::exception_ptr error = raisedClickError;
        raisedClickError = nullptr;
        std::rethrow_exception(error);
    }
}

}  // namespace form
