// Object: the common base class of everything that is handed around as "any object".

#pragma once

// The root of the toolkit's object classes. Operations that take "any object" take an
// Object and ask its class at run time (controls, timers, pictures, dictionaries and the
// program's own helper objects all derive from it).
class Object {
  public:
    Object() = default;
    Object(const Object&) = default;
    Object(Object&&) = default;
    Object& operator=(const Object&) = default;
    Object& operator=(Object&&) = default;
    virtual ~Object() = default;
};
