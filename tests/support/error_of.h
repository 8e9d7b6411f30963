#pragma once

#include "core/errors.h"

#include <QString>

namespace vexlow::test {

// The message of the VexlowError that `call` throws, or "(no error)".
template <typename Call> QString errorOf(Call call) {
    try {
        call();
    } catch (const VexlowError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace vexlow::test
