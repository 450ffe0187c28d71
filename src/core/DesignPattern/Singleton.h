#pragma once
#include "core/WorldStatic.h"

namespace Drovik::Base::DesignPattern {

/// A plain object that exists once per running world, made with T's default constructor on
/// first access.
template <class T>
class Singleton {
public:
    static T& Instance() { return WorldStatic<T>(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace Drovik::Base::DesignPattern
