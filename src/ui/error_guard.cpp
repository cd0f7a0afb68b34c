/*
 * Appends a full stop when the last byte sorts above '.', so "Done!" stays unchanged.
 */
#include "ui/error_guard.h"

namespace ui {

std::string ErrorText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

} // namespace ui
