#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <string>
#include <utility>

namespace parlour {

class Object;
class TypeInfo;
template <class T, class Base = void>
class TypeBuilder;

/// What references point at. It outlives a destroyed object, which is how they can tell.
struct Anchor {
  Object* object;
  std::atomic<int> references = 0;
  std::atomic<bool> alive = true;

  void Retain() { references.fetch_add(1, std::memory_order_relaxed); }
  void Release();
  Object* Get() const { return alive.load(std::memory_order_relaxed) ? object : nullptr; }
};

/// The base of everything that scripts and templates can refer to. Made with New<T>() and held by Ref<T>.
///
/// An object ends when its last Ref goes, on any thread, or earlier when it is destroyed explicitly. Either way it is
/// deleted only by Collect, on the main thread between frames. So `this`, and any pointer or reference to an object,
/// stays usable to the end of the frame whatever a callback does; only a Ref may be kept longer.
class Object {
 public:
  using Self = Object;
  using Base = void;
  static constexpr const char* kTypeName = "Standard.Object";
  static void Describe(TypeBuilder<Object>& type);
  virtual const TypeInfo& Type() const;

  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsDestroyed() const { return !_anchor->Get(); }
  virtual std::string ToString() const;
  Anchor& GetAnchor() const { return *_anchor; }

  /// Deletes the objects that have ended. No object's code may be on the stack.
  static void Collect();
  /// How many objects have not been deleted yet.
  static size_t Count();

 protected:
  /// Destroys the object explicitly: from now on every Ref to it is empty. Main thread only.
  void Retire();

 private:
  Anchor* const _anchor;
};

[[noreturn]] void ThrowMissingObject();

/// A counted reference. It is empty when it was never set and when its object has been destroyed; going through an
/// empty one throws. Copies may live on different threads.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : _anchor(Retained(object ? &object->GetAnchor() : nullptr)) {}
  Ref(const Ref& other) : _anchor(Retained(other._anchor)) {}
  Ref(Ref&& other) noexcept : _anchor(std::exchange(other._anchor, nullptr)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(Ref<U> other)
      : _anchor(std::exchange(other._anchor, nullptr)) {}
  ~Ref() {
    if (_anchor) _anchor->Release();
  }
  Ref& operator=(Ref other) noexcept {
    std::swap(_anchor, other._anchor);
    return *this;
  }

  /// The anchor must be that of a T.
  static Ref FromAnchor(Anchor* anchor) {
    Ref ref;
    ref._anchor = Retained(anchor);
    return ref;
  }

  T* Get() const { return _anchor ? static_cast<T*>(_anchor->Get()) : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) ThrowMissingObject();
    return *object;
  }
  explicit operator bool() const { return Live(); }
  bool WasDestroyed() const { return _anchor && !Live(); }

  bool operator==(const Ref& other) const { return Live() == other.Live(); }
  bool operator==(const Object* object) const { return Live() == object; }
  bool operator==(std::nullptr_t) const { return !Live(); }

 private:
  template <class>
  friend class Ref;

  static Anchor* Retained(Anchor* anchor) {
    if (anchor) anchor->Retain();
    return anchor;
  }
  Object* Live() const { return _anchor ? _anchor->Get() : nullptr; }

  Anchor* _anchor = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T, class... Args>
Ref<T> New(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace parlour
