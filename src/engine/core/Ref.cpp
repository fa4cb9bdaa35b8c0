/*
 * Builds the exception for using an empty Ref, naming its type.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace playnest {

void throwEmptyRef(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    throw std::logic_error(std::string("used an empty ") + (readable ? readable.get() : type.name()));
}

}  // namespace playnest
