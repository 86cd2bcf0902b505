// The one way an expected failure is reported: a value, or the reason in
// Polish that the user reads. Exceptions are kept for what cannot be handled
// where it happens.
#pragma once

#include <QString>
#include <cerrno>
#include <utility>
#include <variant>

namespace korvena {

/// Why something failed: the whole text for the user, and the system's error
/// number where the failure came from the system (0 otherwise), so that a
/// caller can word a missing file its own way.
struct Failure {
    QString message;
    int systemError = 0;

    /// The name led to nothing (ENOENT).
    bool missing() const { return systemError == ENOENT; }
};

/// A value of T, or the failure that took its place. A failure that tells
/// more than its text (which field, what was read before it) is a type of
/// its own with a `message`.
template <class T, class E = Failure> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(E failure) : m_state(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    /// The value; only when ok().
    T &operator*() & { return std::get<0>(m_state); }
    const T &operator*() const & { return std::get<0>(m_state); }
    T &&operator*() && { return std::get<0>(std::move(m_state)); }
    T *operator->() { return &std::get<0>(m_state); }
    const T *operator->() const { return &std::get<0>(m_state); }

    /// The failure; only when !ok().
    const E &failure() const { return std::get<1>(m_state); }
    /// The failure's text; only when !ok().
    const QString &error() const { return failure().message; }

private:
    std::variant<T, E> m_state;
};

/// Success without a value, or the failure.
template <> class [[nodiscard]] Result<void, Failure> {
public:
    Result() = default;
    Result(Failure failure) : m_failure(std::move(failure)), m_ok(false) {}

    bool ok() const { return m_ok; }
    explicit operator bool() const { return ok(); }

    const Failure &failure() const { return m_failure; }
    const QString &error() const { return m_failure.message; }

private:
    Failure m_failure;
    bool m_ok = true;
};

using Status = Result<void>;

/// A failure with only a text: `return Fail(texts::kSomething);`.
inline Failure Fail(QString message, int systemError = 0)
{
    return Failure{std::move(message), systemError};
}

}  // namespace korvena
