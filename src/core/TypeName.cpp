/*
 * Demangles a type's runtime name and keeps what follows the last "::".
 */
#include "core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace KivvoKit {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler mallocs its result, so free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw mangled name is used.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace KivvoKit
