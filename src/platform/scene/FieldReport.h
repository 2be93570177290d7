// FieldReport: collects the state fields a component exposes for automation dumps and the
// debug overlay. Components fill it in their Inspect hook.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class FieldReport {
public:
    template <class V>
    void Field(std::string_view key, const V& value) {
        fields[std::string(key)] = value;
    }
    const nlohmann::json& Fields() const { return fields; }

private:
    nlohmann::json fields = nlohmann::json::object();
};

}  // namespace platform
