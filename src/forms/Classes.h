// SPDX-License-Identifier: MIT
// The basic types of the form layer: the root object, shift state, key codes,
// mouse buttons and the method delegates that events are bound to.
#pragma once

#include <cstdint>

namespace forms {

class TObject {
public:
    virtual ~TObject() = default;
};

using Word = std::uint16_t;  // virtual-key codes; letters are their upper-case codes

// Seven flags in one byte, Shift lowest.
enum TShiftFlag : std::uint8_t {
    ssShift = 1 << 0,
    ssAlt = 1 << 1,
    ssCtrl = 1 << 2,
    ssLeft = 1 << 3,
    ssRight = 1 << 4,
    ssMiddle = 1 << 5,
    ssDouble = 1 << 6,
};
using TShiftState = std::uint8_t;

enum TMouseButton : std::uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// A bound method: an object and one of its member functions. Calling a bound
// virtual member dispatches virtually. Copyable, never allocates.
template <class Signature>
class TMethod;

template <class R, class... Args>
class TMethod<R(Args...)> {
public:
    TMethod() = default;

    template <auto Member, class C>
    static TMethod Bind(C* object) {
        TMethod m;
        m.self_ = object;
        m.thunk_ = [](void* self, Args... args) -> R {
            return (static_cast<C*>(self)->*Member)(static_cast<Args&&>(args)...);
        };
        return m;
    }

    explicit operator bool() const { return thunk_ != nullptr; }
    R operator()(Args... args) const { return thunk_(self_, static_cast<Args&&>(args)...); }
    void* Object() const { return self_; }

private:
    void* self_ = nullptr;
    R (*thunk_)(void*, Args...) = nullptr;
};

using TNotifyEvent = TMethod<void(TObject* Sender)>;
using TMouseEvent = TMethod<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TMethod<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = TMethod<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = TMethod<void(TObject* Sender, char& Key)>;
using TThreadMethod = TMethod<void()>;

}  // namespace forms
