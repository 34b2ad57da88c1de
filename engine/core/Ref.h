#pragma once

#include <utility>

namespace gameplay {

/// An object that is deleted when its last reference is released. It is born with one. Hold it with a `RefPtr`.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void addRef() { ++refCount_; }
    void release() {
        if (--refCount_ == 0)
            delete this;
    }
    unsigned getRefCount() const { return refCount_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    unsigned refCount_ = 1;
};

/// Holds one reference to a `Ref`, or is null.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;

    /// Takes a reference of its own.
    RefPtr(T* object) : object_(object) {
        if (object_)
            object_->addRef();
    }

    /// Takes over the reference that a new object is born with.
    static RefPtr adopt(T* object) {
        RefPtr pointer;
        pointer.object_ = object;
        return pointer;
    }

    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr() {
        if (object_)
            object_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr&) const = default;

private:
    T* object_ = nullptr;
};

} // namespace gameplay
