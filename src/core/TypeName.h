// TypeNameOf<T>(): the readable, namespace-free name of a type ("GameManager"), for the log
// lines of the singleton bases.
#pragma once

#include <string>
#include <typeinfo>

namespace KivvoKit {

// "KivvoKit::SoundKit" reads as "SoundKit".
std::string ReadableTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    return ReadableTypeName(typeid(T));
}

}  // namespace KivvoKit
