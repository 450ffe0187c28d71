#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Drovik {

/// The namespace-qualified C++ name of a type ("Drovik::UIGroup"), for keys and log lines.
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

}  // namespace Drovik
