#include "ErrorBoxText.h"

std::string ErrorBoxText(const std::string& message) {
    if (message.empty()) return message;
    // In UTF-8 the last byte of a character beyond ASCII lies in 0x80..0xBF, above ".", just
    // as the character's own code does; so the last byte decides for every character.
    if (static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
        return message + '.';
    }
    return message;
}
