// MovableControl: the position and size of any control that the splitter bar moves.
#pragma once

#include <QPointer>
#include <cstdint>

#include "platform/base/Object.h"

class QObject;

// One control or container seen through its position and size, whatever branch of the
// toolkit's control classes it belongs to. Every read asks the object and every write goes
// straight to it; nothing is cached, clamped or repainted. An object of no control or
// container class reads 0 everywhere and ignores writes, as does a control that has been
// destroyed since it was wrapped.
class MovableControl : public Object {
  public:
    // A wrapper is made by converting any object to it; the object is not tested.
    MovableControl(Object* item);  // NOLINT(google-explicit-constructor): a conversion

    std::int64_t Left() const;
    std::int64_t Top() const;
    std::int64_t Width() const;
    std::int64_t Height() const;
    void SetLeft(std::int64_t value);
    void SetTop(std::int64_t value);
    void SetWidth(std::int64_t value);
    void SetHeight(std::int64_t value);

    // The wrapped object, or nothing once a wrapped control has been destroyed.
    Object* Item() const;

    enum class Member { Left, Top, Width, Height };

  private:
    std::int64_t get(Member member) const;
    void set(Member member, std::int64_t value);

    Object* mControl = nullptr;
    // Toolkit controls belong to their window, not to the wrapper: the wrapper watches
    // them so that it never reaches one that is gone.
    QPointer<QObject> watched_;
    bool isWatched_ = false;
};
