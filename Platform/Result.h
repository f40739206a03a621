/*
 * Hands a caller either a value or the error that replaced it. A function returns a plain value or
 * fail(error), and both convert implicitly to its Result. The caller tests ok() before reading
 * value() or error(), since each accessor asserts that its own side is present.
 */
#pragma once

#include <cassert>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Platform {

// The failing side of a Result, built with fail(error).
template <class E> struct Failure {
    E error;
};

// Decays the argument, so fail("x") makes a Failure<const char*>, which does not convert to a
// Result whose E is std::string.
template <class E> Failure<std::decay_t<E>> fail(E&& error) { return {std::forward<E>(error)}; }

// A value or the error that prevented it. Errors a user must see travel as values, never exceptions.
template <class T, class E> class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    // Picks the alternative by index, so T and E may be the same type.
    Result(Failure<E> failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { assert(ok()); return std::get<0>(state_); }
    T& value() & { assert(ok()); return std::get<0>(state_); }
    T&& value() && { assert(ok()); return std::get<0>(std::move(state_)); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }

    const E& error() const { assert(!ok()); return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

template <class E> class Result<void, E> {
public:
    // An empty error means success, so a default-built Result<void, E> is ok.
    Result() = default;
    Result(Failure<E> failure) : error_(std::move(failure.error)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const E& error() const { assert(!ok()); return *error_; }

private:
    std::optional<E> error_;
};

} // namespace Platform
