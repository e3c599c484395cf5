#include "form/ErrorGuard.h"

#include <exception>
#include <utility>

namespace form {

namespace {

// Counts one raised click in progress for as long as it lives, whether delivery returns or
// throws.
class RaisedClickInProgress {
  public:
    explicit RaisedClickInProgress(int& depth) : depth_(depth) { ++depth_; }
    ~RaisedClickInProgress() { --depth_; }
    RaisedClickInProgress(const RaisedClickInProgress&) = delete;
    RaisedClickInProgress& operator=(const RaisedClickInProgress&) = delete;

  private:
    int& depth_;
};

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

void ErrorGuard::Run(const std::function<void()>& handler, const ErrorShower& showError) {
    try {
        handler();
    } catch (...) {
        if (raisedClickDepth_ > 0) {
            raisedClickError_ = std::current_exception();
            return;
        }
        // The outermost handler ends here, with whatever it raised: an error a raised click
        // left behind belongs to it and goes with it.
        raisedClickError_ = nullptr;
        showError(ErrorBoxText(MessageOf(std::current_exception())));
    }
}

void ErrorGuard::RunRaisedClick(const std::function<void()>& deliverClick) {
    {
        const RaisedClickInProgress inProgress(raisedClickDepth_);
        deliverClick();
    }
    if (raisedClickError_) std::rethrow_exception(std::exchange(raisedClickError_, nullptr));
}

}  // namespace form
