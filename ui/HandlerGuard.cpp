#include "HandlerGuard.h"

#include <QAbstractButton>
#include <exception>

#include "MessageLayer.h"

namespace {

// Program-raised clicks in progress, and the error one of them ended with. The error is
// carried across the signal emission instead of being thrown through Qt's frames.
int raisedClickDepth = 0;
std::exception_ptr raisedClickError;

QString MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

}  // namespace

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        if (raisedClickDepth > 0) {
            raisedClickError = std::current_exception();
            return;
        }
        Messages().ShowError(ErrorBoxText(MessageOf(std::current_exception())));
    }
}

void RaiseClick(QAbstractButton& button) {
    ++raisedClickDepth;
    emit button.clicked(false);
    --raisedClickDepth;
    if (raisedClickError) {
        std::exception_ptr error = raisedClickError;
        raisedClickError = nullptr;
        std::rethrow_exception(error);
    }
}
