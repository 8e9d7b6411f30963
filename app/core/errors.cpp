#include "core/errors.h"

namespace vexlow {

QString errorMessage(const std::exception& error) {
    if (const auto* own = dynamic_cast<const VexlowError*>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

} // namespace vexlow
