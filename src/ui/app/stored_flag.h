#pragma once
// A flag of the per-user store: "-1", "0" or another number, "true" or
// "false"; nothing when it is none of these.

#include <optional>

#include "ui/base/settings_store.h"

namespace zelto {

inline std::optional<bool> stored_flag(const char* key) {
    const QString text = stored_position(key, "0");
    bool numeric = false;
    const int number = text.toInt(&numeric);
    if (numeric) return number != 0;
    if (text.compare("true", Qt::CaseInsensitive) == 0) return true;
    if (text.compare("false", Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

} // namespace zelto
